#include "RulesRun.h"

#include <unistd.h>
#include <atomic>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "economy/rewards/RewardController.h"
#include "simulation/clock/ClickerController.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/events/EventController.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

namespace {

std::filesystem::path NewFolder() {
  static std::atomic<int> count = 0;
  auto folder = std::filesystem::temp_directory_path() /
                ("verdant-rules-" + std::to_string(getpid()) + "-" + std::to_string(count++));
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
  host->RunFrame(*engine);

  mode = LoadModeInfo(modeGame);
  auto& game = GameManager::Instance();
  game.CurrentModeGame = modeGame;
  game.CurrentNamePlanet = NamePlanet::Earth;
  store.SaveStartParameters(NamePlanet::Earth, mode.ToRunStart());

  auto& root = engine::Scenes().Root().AddChild("game");
  model = &root.Add<VerdantController>();
  events = &root.Add<EventController>();
  AddModeEvents(mode, LoadConfig<EventsConfig>(kEventsConfigFile), events->Hooks());
  clicker = &root.Add<ClickerController>();
  rewards = &root.Add<RewardController>();
  modificators = &root.Add<ModificatorsController>();
  model->Init(mode);
  clicker->SetModel(*model);
  clicker->SetIncome(*rewards);
  clicker->Init(mode.timeWaitForNewDay, 1);
  rewards->Init({}, mode.koefAddMoney, mode.addHardMoney);
  modificators->Init(mode.BaseModificatorConfigs);
  events->SetModel(*model);
  events->Init(mode.EventPlayerConfigs);
  clicker->onRunWon.Connect(*clicker, [this] { outcome = true; });
  clicker->onRunLost.Connect(*clicker, [this] { outcome = false; });
  game.SetStateGame(StateGameEnum::Game);
}

RulesRun::~RulesRun() {
  engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void RulesRun::RunFrame(double seconds) { host->RunFrame(*engine, seconds); }

DataManager& RulesRun::Store() const { return DataManager::Instance(); }

}  // namespace verdantOrb
