// The root of the game scene: it holds the scene's controllers and configurations, through which the rest
// of the scene reaches them, and wires them up in a fixed order when the scene starts.
#pragma once

#include <memory>

#include "core/game/IGame.h"
#include "core/helpers/Singleton.h"
#include "economy/boxes/BoxController.h"
#include "economy/dailybonus/DailyRewardManager.h"
#include "economy/items/ItemsController.h"
#include "economy/rewards/RewardController.h"
#include "economy/wheel/FortuneWheelController.h"
#include "engine/ui/Widget.h"
#include "game/AchievementsDisplayController.h"
#include "game/ItemEffects.h"
#include "game/RateController.h"
#include "planet/defense/DefensePlanetController.h"
#include "planet/view/Planet3D.h"
#include "planet/weapons/GunController.h"
#include "planet/weapons/WeaponsRig.h"
#include "services/ads/AdsPacing.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "simulation/clock/ClickerController.h"
#include "simulation/ecology/ModeInfo.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/events/EventController.h"
#include "simulation/modificators/ModificatorsController.h"
#include "simulation/news/NewsController.h"
#include "simulation/statistics/StatisticsController.h"

namespace verdantOrb {

class VerdantGame : public Singleton<VerdantGame>, public IGame {
 public:
  VerdantGame();

  /// Wires the scene's controllers in their fixed order, then the screens.
  void StartGame() override;
  /// The pacing hook of every closing popup: an interstitial or the rate-us window, once the popup has faded.
  void Ads();
  void UpdateCountAds() { adsPacing.UpdateCountAds(); }
  /// Fades the slider panel out over 1.5 s, in place of its running fades.
  void HideSlide();
  /// Opens the rate-us window for the state `Game`.
  void DisplayPopup();
  /// The device's review flow, or the rate-us window where it fails.
  void ShowRateUsGoogle();

  /// The planet the loading view made; from the start of the game on, a tap on it makes a day.
  void SetPlanet(Planet3D* planet) { this->planet = planet; }
  /// The scene's weapons, which the gun reaches; with the planet, before the game starts.
  void SetWeapons(const WeaponsRig& rig);
  /// The pool of the coins and crystals that fly to the top bar's counters.
  void SetPool(ObjectsPool& pool) { objectsPool = &pool; }

  verdantOrb::ClickerController& ClickerController() const { return clickerController; }
  verdantOrb::GunController& GunController() const { return gunController; }
  verdantOrb::VerdantController& VerdantController() const { return verdantController; }
  verdantOrb::ModificatorsController& ModificatorsController() const { return modificatorsController; }
  verdantOrb::EventController& EventController() const { return eventController; }
  verdantOrb::RewardController& RewardController() const { return rewardController; }
  verdantOrb::BonusStatisticsController& BonusStatisticsController() const {
    return bonusStatisticsController;
  }
  verdantOrb::RateController& RateController() const { return rateController; }
  verdantOrb::DailyRewardManager& DailyRewardManager() const { return dailyRewardManager; }
  verdantOrb::ItemsController& ItemsController() const { return itemsController; }
  verdantOrb::BoxController& BoxController() const { return boxController; }
  verdantOrb::FortuneWheelController& FortuneWheelController() const { return fortuneWheelController; }
  verdantOrb::AchievementsDisplayController& AchievementsDisplayController() const {
    return achievementsDisplayController;
  }
  verdantOrb::DefensePlanetController& DefensePlanetController() const { return defensePlanetController; }
  verdantOrb::NewsController& NewsController() const { return newsController; }
  verdantOrb::StatisticsController& StatisticsController() const { return statisticsController; }
  /// The planet of the scene, when the loading view made one.
  Planet3D* PlanetController() const { return planet; }
  /// The pool of the reward flights, once the scene has one.
  ObjectsPool* Pool() const { return objectsPool.Get(); }
  /// The run's mode, read when the game starts.
  const verdantOrb::ModeInfo& ModeInfo() const { return *modeInfo; }
  bool IsStarted() const { return modeInfo != nullptr; }

  AdsPacing adsPacing;
  /// What the game's weapons show now; the bottom bar's tabs set it.
  verdantOrb::ShooterMode ShooterMode = verdantOrb::ShooterMode::Default;
  /// The slider panel that fades in with the game and out when the run is left; optional.
  Widget* panelSlider = nullptr;
  /// Steps 19 to 21 of the start: the game screen and the bars set themselves up.
  Signal<> onInitScreens;
  /// The game service's list of the player's achievements has been taken in; the awards screen reads it.
  Signal<> onServiceAchievementsChecked;

 protected:
  void OnDestroy() override;

 private:
  /// The run of the chosen planet and mode starts afresh unless the saved one is of them.
  void StartRunIfNew(StateDefenseEnum firstDefenseStage);
  void FadeSlide(float alpha, float seconds);
  /// Reports the days at their interval and the end of the run.
  void ReportRuns();
  /// When signed in, what the game service holds as earned counts as earned here too.
  void CheckServiceAchievements();
  Routine AdsOncePopupsHaveFaded();

  verdantOrb::ClickerController& clickerController;
  verdantOrb::VerdantController& verdantController;
  verdantOrb::ModificatorsController& modificatorsController;
  verdantOrb::EventController& eventController;
  verdantOrb::RewardController& rewardController;
  verdantOrb::BonusStatisticsController& bonusStatisticsController;
  verdantOrb::RateController& rateController;
  verdantOrb::DailyRewardManager& dailyRewardManager;
  verdantOrb::ItemsController& itemsController;
  verdantOrb::BoxController& boxController;
  verdantOrb::FortuneWheelController& fortuneWheelController;
  verdantOrb::AchievementsDisplayController& achievementsDisplayController;
  verdantOrb::DefensePlanetController& defensePlanetController;
  verdantOrb::NewsController& newsController;
  verdantOrb::StatisticsController& statisticsController;
  verdantOrb::GunController& gunController;
  std::unique_ptr<verdantOrb::ModeInfo> modeInfo;
  Planet3D* planet = nullptr;
  Handle<ObjectsPool> objectsPool;
  verdantOrb::ItemEffects itemEffects{gunController, eventController};
  RoutineHandle pendingAds;
};

}  // namespace verdantOrb
