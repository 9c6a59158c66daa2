/*
 * Sets up one playable run without a screen and keeps it going until it is destroyed. The
 * constructor starts the engine on a virtual host, fills the profile, adds the controllers to one
 * scene node, links them to each other and only then initialises them. After that, RunFrame moves
 * virtual time on and callers act on the controllers through the accessors. Two small adapters
 * take in what the items and the defences announce, and the shield and rocket queries read their
 * flags. The store, the achievements and the game state are process-wide singletons, so runs in
 * one process share them.
 */
#include "RulesRun.h"

#include <unistd.h>
#include <atomic>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "economy/boxes/BoxController.h"
#include "economy/crafting/ItemsCreateConfig.h"
#include "economy/dailybonus/DailyRewardManager.h"
#include "economy/items/IItemEffects.h"
#include "economy/items/ItemsController.h"
#include "economy/rewards/RewardController.h"
#include "economy/wheel/FortuneWheelController.h"
#include "engine/files/Config.h"
#include "planet/defense/DefenseListeners.h"
#include "planet/defense/DefensePlanetController.h"
#include "planet/weapons/GunController.h"
#include "services/achievements/AchievementsController.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "simulation/clock/ClickerController.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/events/EventController.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

/// What items switch beyond the model, with no planet view: the blocks are kept here for the players.
class RulesItemEffects final : public IItemEffects {
 public:
  RulesItemEffects(GunController& gun, EventController& events) : gun(gun), events(events) {}

  void BlockShield(bool isBlock) override { shieldBlocked = isBlock; }
  void BlockRocket(bool isBlock) override { rocketBlocked = isBlock; }
  void UnlimitedShoot(bool isUnlimited) override { gun.UnlimitedShoot(isUnlimited); }
  // A null level info is the answer "no"; the pointer itself goes no further.
  bool HasEventLevel(EventPlayerType eventType) override {
    return events.GetInfoLevelEvent(eventType) != nullptr;
  }
  bool IsActiveEvent(EventPlayerType eventType) override { return events.IsActiveEvent(eventType); }
  void ActivateEvent(EventPlayerType eventType, int level) override {
    events.ActivateEvent(eventType, level);
  }

  // Both flags start false, so nothing is blocked until an item says so.
  bool shieldBlocked = false;
  bool rocketBlocked = false;

 private:
  GunController& gun;
  EventController& events;
};

/// Whether today lies in a shield window: a shot or an event laser then meets the shield, not the planet.
class RulesShield final : public IShieldStateListener {
 public:
  void StartShield(bool /*isActivate*/) override {}
  // The one callback whose news is kept; the others are there because the interface demands them.
  void ActivateShield(bool isActivate) override { isUp = isActivate; }
  void SetStartShield(float /*value*/) override {}
  void SetStartShield(int /*value*/) override {}

  bool isUp = false;
};

namespace {

/// A memory-backed folder where there is one, so that the many profile writes of a run cost no disk syncs.
std::filesystem::path NewFolder() {
  // The process id parts processes and the counter parts runs within one, as in
  // "verdant-rules-4711-0" and then "verdant-rules-4711-1". It is atomic, so two threads cannot
  // draw the same number.
  static std::atomic<int> count = 0;
  std::error_code error;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
  auto folder = base / ("verdant-rules-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  // Process ids come round again, so a folder of this name may remain from an earlier process; its
  // profile must not leak into a fresh run.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

RulesRun::RulesRun(ModeGame modeGame, uint64_t seed) : folder(NewFolder()) {
  host = std::make_unique<playtest::VirtualHost>(folder, seed);
  engine = std::make_unique<engine::Engine>(*host);
  auto& store = DataManager::Instance();
  store.Init(std::string(DataManager::kDefaultProfileName), false, DefaultProfile::Load(), "EN");
  AchievementsController::Instance().Init(LoadConfig<AchievementConfig>("config/achievements.json"));
  host->RunFrame(*engine);

  mode = LoadModeInfo(modeGame);
  auto& game = GameManager::Instance();
  game.CurrentModeGame = modeGame;
  game.CurrentNamePlanet = NamePlanet::Earth;
  // Loaded ahead of the defences' own setup, because the stage of its first entry belongs in the
  // start parameters saved below. front() needs at least one entry in the list.
  auto defenceConfig = LoadConfig<DefensePlanetConfig>(mode.DefensePlanetConfig);
  RunStartInfo start = mode.ToRunStart();
  start.firstDefenseStage = defenceConfig.defenseConfigs.front()->StateDefense;
  store.SaveStartParameters(NamePlanet::Earth, start);

  // The node holds the controllers; this class keeps plain pointers and never deletes them.
  auto& root = engine::Scenes().Root().AddChild("game");
  model = &root.Add<VerdantController>();
  events = &root.Add<EventController>();
  clicker = &root.Add<ClickerController>();
  rewards = &root.Add<RewardController>();
  modificators = &root.Add<ModificatorsController>();
  bonuses = &root.Add<BonusStatisticsController>();
  gun = &root.Add<GunController>();
  defences = &root.Add<DefensePlanetController>();
  items = &root.Add<ItemsController>();
  boxes = &root.Add<BoxController>();
  wheel = &root.Add<FortuneWheelController>();
  daily = &root.Add<DailyRewardManager>();
  // Built only now, as it holds references to the gun and the events, which must exist first.
  itemEffects = std::make_unique<RulesItemEffects>(*gun, *events);

  // Links between controllers come before the Init calls, so that an Init that turns to a
  // neighbour already finds it.
  clicker->SetModel(*model);
  clicker->SetIncome(*rewards);
  clicker->SetGun(*gun);
  events->SetModel(*model);
  events->Hooks()->bonuses = bonuses;
  gun->SetRules(*clicker, *bonuses);
  rewards->SetBonuses(*bonuses);
  daily->SetRewards(*rewards);
  boxes->SetTargets(*items, *rewards);
  wheel->SetTargets(*items, *boxes, *rewards);

  // Comes before events->Init, which takes its configs from mode, and after the hooks were given
  // the bonuses.
  AddModeEvents(mode, LoadConfig<EventsConfig>(kEventsConfigFile), events->Hooks());
  model->Init(mode);
  clicker->Init(mode.timeWaitForNewDay, 1);
  rewards->Init(LoadConfig<RewardConfig>("config/rewards.json"), mode.koefAddMoney, mode.addHardMoney);
  modificators->Init(mode.BaseModificatorConfigs);
  events->Init(mode.EventPlayerConfigs);
  daily->Init(LoadConfig<DailyBonusConfig>(kDailyBonusConfigFile));
  gun->Init(LoadConfig<GunInfoConfig>(kGunsConfigFile));
  bonuses->Init(LoadConfig<BonusStaticsConfig>("config/bonuses.json"));
  bonuses->CreateBonuses();
  defences->SetPlanet(nullptr);
  shield = std::make_unique<RulesShield>();
  // Registered before Init, so that a shield change announced during Init would reach it too.
  defences->AddShieldListener(*shield);
  // The config is moved away here, so nothing below may read it.
  defences->Init(std::move(defenceConfig));
  items->SetTargets(*model, *rewards);
  items->SetEffects(itemEffects.get());
  items->Init(LoadConfig<ItemsMainConfig>(kItemsConfigFile),
              LoadConfig<ItemsCreateConfig>(kRecipesConfigFile));
  boxes->Init(LoadConfig<BoxInfoConfig>(kBoxesConfigFile));
  wheel->Init(LoadConfig<LuckyWheelConfig>(kWheelConfigFile));
  // Until one of these signals fires, outcome stays empty. The lambdas hold this; the class can be
  // neither copied nor moved, so that address stays right.
  clicker->onRunWon.Connect(*clicker, [this] { outcome = true; });
  clicker->onRunLost.Connect(*clicker, [this] { outcome = false; });
  game.SetStateGame(StateGameEnum::Game);
}

RulesRun::~RulesRun() {
  // The engine goes first, while the effects and the listener its controllers point to still live.
  // Left to member order, both would be destroyed before it.
  engine.reset();
  shield.reset();
  std::error_code ignored;
  // The overload with an error code does not throw on a file system error, which in a destructor
  // would end the process.
  std::filesystem::remove_all(folder, ignored);
}

void RulesRun::RunFrame(double seconds) { host->RunFrame(*engine, seconds); }

DataManager& RulesRun::Store() const { return DataManager::Instance(); }

AchievementsController& RulesRun::Achievements() const { return AchievementsController::Instance(); }

// The two flags stay apart: with a window open and an item blocking, this is false, and when the
// item lets go within the same window it is true again without a new announcement.
bool RulesRun::IsShieldUp() const { return shield->isUp && !itemEffects->shieldBlocked; }

bool RulesRun::IsRocketBlocked() const { return itemEffects->rocketBlocked; }

}  // namespace verdantOrb
