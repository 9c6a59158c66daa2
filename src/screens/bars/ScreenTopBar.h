// The strip at the top of the game: money and crystals, the planet's values, the date, the fail-level
// slider and the settings; reward flights land on its counters.
#pragma once

#include "core/data/DataListeners.h"
#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "screens/bars/MoneyViewer.h"
#include "screens/bars/ParameterViewer.h"
#include "screens/defense/DefenseWidgets.h"

namespace verdantOrb {

class PlanetView;
class ScreenBottomBar;
class ViewerLuckyWheel;

class ScreenTopBar : public GUIScreen, public IDateListener {
 public:
  ScreenTopBar();

  /// At game start; `mainSliderImage` is a second fail-level indicator, optional.
  void Init(Ring* mainSliderImage = nullptr);
  /// The flicker-in.
  void InitDisplay();
  /// The slider from the loss line to the win line, which fades in with the run.
  Slider& FailLevelSlider() { return failLevelSlider; }
  void DisableDisplay();
  void DisplayReward();
  void OnDateChange(DateTime newDate) override;

  void ActivateMultiplierDeath(float countX);
  void DeactivateMultiplierDeath();
  void UpdateTimerMultiplier(float percent) { timerImage.fill = percent; }

  /// The bar whose shop tab the shop buttons select, and the view whose planet the flights start from.
  void Bind(ScreenBottomBar& bar, PlanetView& planetView);

  /// One coin or crystal from `startPos` to `endPos`, canvas units.
  void PlayAnimation(Vec2 startPos, Vec2 endPos, bool isHard);
  Vec2 GetPosMoney() const;
  Vec2 GetPosHardMoney() const;

  void OpenSetting();
  void OpenShop();
  void OpenInfoDefense();
  /// The tip that hands the game over to the player, and those of the first shield and plant protection.
  void ShowTips() override;

  /// main ÷ (win − lose), which is not the distance from the lose threshold.
  float FailFraction() const;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Routine Flicker();
  void UpdateSlider();

  Label& moneyText;
  Label& hardMoneyText;
  MoneyViewer moneyViewer;
  MoneyViewer moneyHardViewer;
  ParameterViewerFloat populationViewer;
  ParameterViewerFloat fertilityViewer;
  ParameterViewerFloat mortalityViewer;
  ParameterViewerFloat averageViewer;
  Label& dateText;
  Slider& failLevelSlider;
  Widget& multiplierDeathTransform;
  Ring& timerImage;
  Label& multiKoefText;
  Widget& panelDisplayInfo;
  Button& menuButton;
  Button& infoDefenseButton;
  DefenseProgressViewer defenseProgressViewer;
  ShieldInfoUI shieldInfoUi;
  PlantProtectionInfoUI plantProtectionInfoUi;
  RocketInfoUI rocketInfoUi;
  std::vector<Button*> shopButtons;
  ViewerLuckyWheel& viewerLucky;
  float failParameter = 0;
  float winParameter = 0;
  Ring* failLevelSecondSlider = nullptr;
  Handle<ScreenBottomBar> bottomBar;
  Handle<PlanetView> planetView;
  bool isInit = false;
};

}  // namespace verdantOrb
