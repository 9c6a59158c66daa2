/*
 * Builds the game scene's controllers, joins them and sets them going. The constructor creates
 * them and makes the links that need no configuration; SetPlanet and then SetWeapons supply the
 * view; StartGame loads the mode, settles which run is played and initialises each controller from
 * its configuration before the screens are told. While the game runs, each closing popup leads
 * through Ads to one delayed call of the pacing. OnDestroy undoes the links that reach beyond the
 * scene.
 */
#include "game/VerdantGame.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "economy/crafting/ItemsCreateConfig.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/files/Config.h"
#include "planet/view/PlanetEvents.h"
#include "planet/view/PlanetsConfig.h"
#include "planet/weapons/WeaponsLook.h"
#include "services/achievements/AchievementsController.h"
#include "services/analytics/GameAnalytics.h"
#include "services/gameservice/GameServiceManager.h"
#include "services/rateus/InAppReview.h"
#include "services/rateus/RateUsManager.h"

namespace verdantOrb {
namespace {

constexpr float kSlideInSeconds = 2;
constexpr float kSlideOutSeconds = 1.5f;

// T cannot be deduced from the arguments, so each call names it. The component sits on a child
// node of its own, and the scene keeps a reference to it.
template <class T>
T& AddController(Node& root, const char* name) {
  return root.AddChild(name).Add<T>();
}

}  // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// That is why itemEffects, declared after the controllers, can bind to gunController and
// eventController. Nothing here may read modeInfo, which stays null until StartGame.
VerdantGame::VerdantGame()
    : clickerController(AddController<verdantOrb::ClickerController>(node, "clickerController")),
      verdantController(AddController<verdantOrb::VerdantController>(node, "verdantController")),
      modificatorsController(
          AddController<verdantOrb::ModificatorsController>(node, "modificatorsController")),
      eventController(AddController<verdantOrb::EventController>(node, "eventController")),
      rewardController(AddController<verdantOrb::RewardController>(node, "rewardController")),
      bonusStatisticsController(
          AddController<verdantOrb::BonusStatisticsController>(node, "bonusStatisticsController")),
      rateController(AddController<verdantOrb::RateController>(node, "rateController")),
      dailyRewardManager(AddController<verdantOrb::DailyRewardManager>(node, "dailyRewardManager")),
      itemsController(AddController<verdantOrb::ItemsController>(node, "itemsController")),
      boxController(AddController<verdantOrb::BoxController>(node, "boxController")),
      fortuneWheelController(
          AddController<verdantOrb::FortuneWheelController>(node, "fortuneWheelController")),
      achievementsDisplayController(
          AddController<verdantOrb::AchievementsDisplayController>(node, "achievementsDisplayController")),
      defensePlanetController(
          AddController<verdantOrb::DefensePlanetController>(node, "defensePlanetController")),
      newsController(AddController<verdantOrb::NewsController>(node, "newsController")),
      statisticsController(AddController<verdantOrb::StatisticsController>(node, "statisticsController")),
      gunController(AddController<verdantOrb::GunController>(node, "gunController")) {
  BecomeInstance();
  // Connected from construction on, so popups closed before StartGame reach Ads too.
  onPopupClosed.Connect(*this, [this] { Ads(); });
  ReportRuns();
  clickerController.SetModel(verdantController);
  clickerController.SetIncome(rewardController);
  eventController.SetModel(verdantController);
  eventController.Hooks()->bonuses = &bonusStatisticsController;
  clickerController.SetGun(gunController);
  eventController.SetLaser([this](Color color, std::function<void(bool)> isCanStart) {
    gunController.ShootLaser(color, std::move(isCanStart));
  });
  // A callback rather than a value: the bottom bar's tabs change ShooterMode during the game, and
  // a copy taken here would stay at Default.
  gunController.currentShooterMode = [this] { return ShooterMode; };
  rewardController.SetBonuses(bonusStatisticsController);
  dailyRewardManager.SetRewards(rewardController);
  boxController.SetTargets(itemsController, rewardController);
  fortuneWheelController.SetTargets(itemsController, boxController, rewardController);
}

void VerdantGame::ReportRuns() {
  verdantController.onDayReport.Connect(*this, [](const DayReport& report) {
    GameAnalytics::InfoLastDay(report.day, report.mainParameter, report.delta, report.money,
                               report.hardMoney);
  });
  // Winning and losing report the same four values, so one lambda picks the function by its flag.
  // Planet, mode, day and crystals are read when the run ends, not when the signals are connected.
  const auto end = [](bool won) {
    const GameManager& game = GameManager::Instance();
    const DataManager& store = DataManager::Instance();
    (won ? GameAnalytics::WinGame : GameAnalytics::LoseGame)(game.CurrentNamePlanet, game.CurrentModeGame,
                                                             store.LastDay(), store.HardMoney());
  };
  clickerController.onRunWon.Connect(*this, [end] { end(true); });
  clickerController.onRunLost.Connect(*this, [end] { end(false); });
}

// Dereferences modeInfo, so it may run only after StartGame has loaded the mode. A saved run goes
// on only if both planet and mode match; a difference in either one saves new start parameters.
void VerdantGame::StartRunIfNew(StateDefenseEnum firstDefenseStage) {
  const auto run = DataManager::Instance().VerdantOrbData();
  const GameManager& game = GameManager::Instance();
  // Against the mode played: a mode the planet lacks plays Default, and that run goes on next time.
  if (run->NamePlanet == game.CurrentNamePlanet && run->ModeGame == modeInfo->ModeGame) return;
  RunStartInfo start = modeInfo->ToRunStart();
  // The first stage comes from the defence configuration, not from the mode, so it is put into the
  // start parameters separately.
  start.firstDefenseStage = firstDefenseStage;
  DataManager::Instance().SaveStartParameters(game.CurrentNamePlanet, start);
}

void VerdantGame::SetWeapons(const WeaponsRig& rig) {
  const WeaponsLook& look = *WeaponsLook::Shared();
  rig.scene.targets.bonuses = bonusStatisticsController;
  // Without a planet the gun gets its mounts but no targets. A planet set after this call does not
  // reach the gun until SetWeapons is called again.
  if (planet) gunController.SetTargets(*planet, clickerController, bonusStatisticsController, rig.pool);
  gunController.SetMounts(rig.gunMount, look.gunAwayPoint, rig.laserGun, look.laserAwayPoint);
}

void VerdantGame::StartGame() {
  ShooterMode = verdantOrb::ShooterMode::Default;
  const GameManager& game = GameManager::Instance();
  // From this assignment on IsStarted() is true, although the controllers below are not
  // initialised yet. ModeInfo() dereferences the pointer and must not be called earlier.
  modeInfo = std::make_unique<verdantOrb::ModeInfo>(
      LoadModeInfo(PlanetsConfig::Shared()->ModeOf(game.CurrentNamePlanet, game.CurrentModeGame)));
  auto defenseConfig = LoadConfig<DefensePlanetConfig>(modeInfo->DefensePlanetConfig);
  // Must come before anything that reads the saved run, such as LastDayInfo() just below;
  // otherwise the planet would be set up from the previous run. front() relies on the rule in
  // DefensePlanetConfig::Validate that a mode has at least one stage.
  StartRunIfNew(defenseConfig.defenseConfigs.front()->StateDefense);
  if (planet) {
    planet->Init(DataManager::Instance().LastDayInfo()->InfoLayerPlanet);
    planet->onDayClick.Connect(*this, [this] { clickerController.Click(); });
    ShowEventEffects(*planet, *eventController.Hooks());
    planet->onBlockEvents.Connect(*this, [this](int days) { eventController.StartBlockEvents(days); });
  }
  AddModeEvents(*modeInfo, LoadConfig<EventsConfig>(kEventsConfigFile), eventController.Hooks());
  verdantController.Init(*modeInfo);
  clickerController.Init(modeInfo->timeWaitForNewDay, 1);
  rewardController.Init(LoadConfig<RewardConfig>("config/rewards.json"), modeInfo->koefAddMoney,
                        modeInfo->addHardMoney);
  statisticsController.Init(LoadConfig<StatisticsInfoConfig>(StatisticsInfoConfig::kResource));
  modificatorsController.Init(modeInfo->BaseModificatorConfigs);
  eventController.Init(modeInfo->EventPlayerConfigs);
  newsController.Init(LoadConfig<NewsInfoConfig>(modeInfo->NewsInfoConfig));
  dailyRewardManager.Init(LoadConfig<DailyBonusConfig>(kDailyBonusConfigFile));
  gunController.Init(LoadConfig<GunInfoConfig>(kGunsConfigFile));
  rateController.Init(LoadConfig<RateConfig>(modeInfo->RateConfig));
  // From here on an award earned while the scene is set up pops up.
  achievementsDisplayController.Init();
  bonusStatisticsController.Init(LoadConfig<BonusStaticsConfig>(kBonusesConfigFile));
  bonusStatisticsController.CreateBonuses();
  defensePlanetController.SetPlanet(planet);
  // The configuration is moved away here, so its first stage had to be read before this point.
  defensePlanetController.Init(std::move(defenseConfig));
  itemsController.SetTargets(verdantController, rewardController);
  itemEffects.SetPlanet(planet);
  itemsController.SetEffects(&itemEffects);
  itemsController.Init(LoadConfig<ItemsMainConfig>(kItemsConfigFile),
                       LoadConfig<ItemsCreateConfig>(kRecipesConfigFile));
  boxController.Init(LoadConfig<BoxInfoConfig>(kBoxesConfigFile));
  fortuneWheelController.Init(LoadConfig<LuckyWheelConfig>(kWheelConfigFile));
  // The catalogue receives plain pointers to controllers of this scene; OnDestroy takes them back.
  ShopCatalog::Instance().SetTargets(&boxController, &fortuneWheelController);
  FadeSlide(1, kSlideInSeconds);
  // Raised after the controllers' Init calls, so handlers can read configured controllers and the
  // mode. Setting up a screen any earlier would meet controllers without their tables.
  onInitScreens();
  adsPacing.Start(*this);
  CheckServiceAchievements();
  Log::Info("The game scene has started");
}

// If the check flag is already set, or the service is absent or not signed in, nothing is
// requested and onServiceAchievementsChecked is not raised. A listener must not wait for that
// signal as if it were certain.
void VerdantGame::CheckServiceAchievements() {
  using GameServices::GameServiceManager;
  if (GameManager::Instance().isCheckAchievement || !GameServiceManager::IsAwake() ||
      !GameServiceManager::Instance().IsAutheticated())
    return;
  // The answer may come after the scene has gone.
  GameServiceManager::Instance().GetListAchievements(
      [game = Handle<VerdantGame>(*this)](const GameServices::PlatformAchievements& list) {
        // The earned list goes to the achievements controller even when the scene has gone; just
        // the signal needs the scene, hence the two separate checks.
        if (AchievementsController::IsAwake()) AchievementsController::Instance().CheckGetAchievement(list);
        if (game) game->onServiceAchievementsChecked();
      });
}

void VerdantGame::OnDestroy() {
  // Pairs with adsPacing.Start in StartGame.
  adsPacing.Stop(*this);
  // The catalogue outlives the scene, whose box and wheel controllers go with it.
  if (ShopCatalog::IsAwake()) ShopCatalog::Instance().SetTargets(nullptr, nullptr);
}

void VerdantGame::FadeSlide(float alpha, float seconds) {
  // The panel is optional; with none set, both the fade in and the fade out do nothing.
  if (panelSlider) Reanimate(*panelSlider).To(panelSlider->alpha, alpha, seconds);
}

void VerdantGame::HideSlide() { FadeSlide(0, kSlideOutSeconds); }

void VerdantGame::Ads() {
  // One waiting routine serves all popups that close meanwhile: if two close while it waits, the
  // pacing is asked once, not twice.
  if (!pendingAds.IsRunning()) pendingAds = StartRoutine(AdsOncePopupsHaveFaded());
}

Routine VerdantGame::AdsOncePopupsHaveFaded() {
  // What the pacing shows stops the game's clock, on which the closing popup fades: shown at once, it would
  // leave the popup standing half gone round it. The popup is hidden after it calls this.
  co_await NextFrame();
  // A missing GUI controller also ends the wait, so the routine cannot hang on a popup that nobody
  // will finish closing.
  co_await Until([] { return !GUIController::IsAwake() || !GUIController::Instance().IsPopupGoing(); });
  // A popup that came up meanwhile, an award waiting for the one that closed, keeps the screen: the pacing
  // is asked again as it closes.
  if (GUIController::IsAwake() && GUIController::Instance().IsPopupShown()) co_return;
  // The mode is read after the wait, and the argument is false just for GodMode.
  adsPacing.Ads(GameManager::Instance().CurrentModeGame != ModeGame::GodMode);
}

void VerdantGame::DisplayPopup() { RateUsManager::ShowRateUsWindows(StateGameEnum::Game); }

void VerdantGame::ShowRateUsGoogle() {
  if (InAppReview* review = InAppReview::Current()) {
    review->ShowRateUsGoogle();
  } else {
    DisplayPopup();
  }
}

}  // namespace verdantOrb
