// The defence widgets of the top bar: the progress of the current stage's parts toward the next stage, the
// shield and plant-protection windows, and the count of defence rockets the gun may shoot down. Each is a
// part of the top bar's layout, bound by name; they only show what the defences tell them.
#pragma once

#include <string>
#include <vector>

#include "core/Common.h"
#include "core/localization/ILanguageListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "planet/defense/DefensePlanetController.h"

namespace verdantOrb {

/// A widget of a layout that may be left out.
template <class T>
T* OptionalPart(const engine::Widget& root, std::string_view name) {
  return dynamic_cast<T*>(root.TryFind(name));
}

/// One part of a stage as a bar: "progressSlider", with a cap at either end, each optional, that lights
/// once the part is reached.
class DefensePartBar {
 public:
  DefensePartBar(engine::Widget& part, std::string_view startCap, std::string_view endCap);

  /// The start cap lit when `isOnStart`, the end cap when `isCompleted`, and the bar at `value`.
  void SetCompleted(bool isCompleted, bool isOnStart, float value);
  void SetCaps(bool hasStart, bool hasEnd);
  bool IsActive() const { return part.IsActiveSelf(); }
  void SetActive(bool isActive) { part.SetActive(isActive); }

  engine::Slider& progressSlider;
  /// Colours of the theme for a reached and an unreached cap.
  std::string completedSprite = "crystal";
  std::string nonCompletedSprite = "edge";

 protected:
  engine::Image* startCap;
  engine::Image* endCap;

 private:
  engine::Widget& part;
};

/// One segment of the top bar's progress.
class PartDefenseProgressUI : public DefensePartBar {
 public:
  explicit PartDefenseProgressUI(engine::Widget& segment)
      : DefensePartBar(segment, "startCompletedImage", "endCompletedImage") {}

  void SetCompleted(bool isCompleted, bool isOnStart) {
    DefensePartBar::SetCompleted(isCompleted, isOnStart, isCompleted ? 1 : 0);
  }
  void SetValue(float value) { progressSlider.SetValue(value); }
};

class DefenseProgressViewer : public IProgressDefenseListener, public ILanguageListener {
 public:
  explicit DefenseProgressViewer(engine::Widget& root);

  void Init(DefensePlanetController& controller);
  /// Unregisters, while the controller and the store still exist.
  void Release(bool isControllerAlive);
  void GetInformation();
  void OnProgressChange(PartDefenseEnum part, float value, int countDay) override;
  void OnNewProgress() override { GetInformation(); }
  void OnLanguageChange(TypeLanguageEnum /*newLanguage*/) override { ShowDays(); }

  engine::Widget& defaultPanel;
  engine::Widget& hidePanel;
  engine::Widget& startPanel;
  engine::Image& startImage;
  engine::Widget& endPanel;
  engine::Image& endImage;
  engine::Label& countDayText;
  std::string keyLowDay = "day_low";
  std::vector<PartDefenseProgressUI> partUiList;

  int countPart = 0;
  int indexCurrentPart = 0;
  PartDefenseEnum currentPart = PartDefenseEnum::None;
  bool isEndUpdate = false;
  int countDay = 0;

 private:
  void UpdateSliders();
  void ShowDays();

  DefensePlanetController* controller = nullptr;
};

/// What the shield and the plant-protection widgets share: shown from the first day their stage runs, the
/// share of the window still ahead and its days left while it runs, and the wait for the next one between.
class DefenseWindowInfoUI {
 public:
  explicit DefenseWindowInfoUI(engine::Widget& panel);

  void Enable(bool isEnabled) { PanelTransform.SetActive(isEnabled); }
  void Activate(bool isActivate);
  void SetValue(float value);
  void SetDayToEnd(int days);

  engine::Widget& PanelTransform;
  engine::Image* decorImage;
  engine::Slider& slider;
  engine::Label& valueText;
  std::string activateDecorColor = "crystal";
  std::string deactivateDecorColor = "quiet";
  std::string activateTextColor = "crystal";
  std::string deactivateTextColor = "quiet";
  /// The unit after the days left while the window runs.
  std::string keyLowDay = "day_low";
  bool isActivate = false;
};

class ShieldInfoUI : public DefenseWindowInfoUI, public IShieldStateListener {
 public:
  using DefenseWindowInfoUI::DefenseWindowInfoUI;

  void Init(DefensePlanetController& controller);
  void Release(DefensePlanetController& controller) { controller.RemoveShieldListener(*this); }
  void StartShield(bool isActivate) override { Enable(isActivate); }
  void ActivateShield(bool isActivate) override { Activate(isActivate); }
  void SetStartShield(float value) override { SetValue(value); }
  void SetStartShield(int value) override { SetDayToEnd(value); }
};

class PlantProtectionInfoUI : public DefenseWindowInfoUI, public IPlantProtectionState {
 public:
  using DefenseWindowInfoUI::DefenseWindowInfoUI;

  void Init(DefensePlanetController& controller);
  void Release(DefensePlanetController& controller) { controller.RemovePlanProtectionListener(*this); }
  void StartPlantProtection(bool isActivate) override { Enable(isActivate); }
  void ActivateProtection(bool isActivate) override { Activate(isActivate); }
  void SetStartProtection(float value) override { SetValue(value); }
  void SetStartProtection(int value) override { SetDayToEnd(value); }
};

/// The defence rockets in range of the gun: shown with their count, pulsing as each one comes in.
class RocketInfoUI : public IRocketState {
 public:
  explicit RocketInfoUI(engine::Widget& panel);

  void Init(DefensePlanetController& controller);
  void Release(DefensePlanetController& controller) { controller.RemoveRocketListener(*this); }
  void CreateRocket(int count) override;
  void DestroyRocket(int count) override;
  void Enable(bool isEnabled);

  engine::Widget& PanelTransform;
  engine::Label& valueText;
  std::string activateTextColor = "fire";
  std::string deactivateTextColor = "text";
};

/// A colony's chip: its name with the days to its end while it grows, or its name alone while it stands.
/// Bound to a widget with "slider" and "valueText".
class DomeInfoUI : public Component {
 public:
  DomeInfoUI();

  void Init(int id, std::string nameKey);
  void Enable(bool isEnabled) { PanelTransform.SetActive(isEnabled); }
  void SetHealth();
  void SetProgress();
  void SetValue(float value, int dayEnd);
  /// After Init: the name again in the current language.
  void SetLocalization();
  int Id() const { return id; }

  engine::Widget& PanelTransform;
  engine::Slider& slider;
  engine::Label& valueText;
  std::string progressTextColor = "crystal";
  std::string healthTextColor = "go";
  bool isHealth = false;
  std::string keyName;
  std::string nameColony;
  int day = 0;
  bool IsInit = false;

 private:
  void ShowText();
  void SetLook(bool health);

  int id = 0;
};

}  // namespace verdantOrb
