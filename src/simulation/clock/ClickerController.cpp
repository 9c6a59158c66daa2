#include "simulation/clock/ClickerController.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "simulation/ecology/VerdantController.h"

namespace verdantOrb {

namespace {

bool IsGameRunning() { return GameManager::Instance().CurrentStateGame == StateGameEnum::Game; }

}  // namespace

void ClickerController::SetIncome(IDayIncome& dayIncome) { income.Add(dayIncome); }

void ClickerController::SetGun(IPlanetGun& planetGun) { gun.Add(planetGun); }

void ClickerController::Init(float planetInfoTimeWaitForNewDay, int addDay) {
  timeWaitForNewDay = planetInfoTimeWaitForNewDay;
  addDayForClick = addDay;
  canGenerate = true;
  clock.Stop();
  // A run whose end screen was up when the program stopped is still over: it shows its end again,
  // without counting it a second time.
  const DataManager& store = DataManager::Instance();
  const auto ended = store.VerdantOrbData()->NamePlanet == NamePlanet::None
                         ? std::nullopt
                         : EndOf(store.LastDayInfo()->MainParameter);
  isRunEnded = ended.has_value();
  clock = StartRoutine(ended ? RestoreEnd(*ended) : RunClock());
}

Routine ClickerController::RestoreEnd(bool won) {
  // The end shows once the game has come up, as it did when the run ended.
  co_await Until(IsGameRunning);
  GameManager::Instance().SetStateGame(StateGameEnum::Pause);
  onEndedRunRestored(won);
}

Routine ClickerController::RunClock() {
  co_await NextFrame();
  while (!isRunEnded) {
    co_await RealSeconds(timeWaitForNewDay);
    co_await Seconds(0.00001);  // Stalls while time is stopped.
    // A popup closed after the end may set the state back to Game: the ended run stays still. The state
    // and the time are waited for together: a popup whose closing brings an ad gives the state back while
    // the ad holds the time.
    co_await Until([this] { return isRunEnded || (IsGameRunning() && Clock().TimeScale() > 0); });
    Click();
  }
}

void ClickerController::Click() {
  if (isRunEnded || !canGenerate || !verdant || !IsGameRunning()) return;
  canGenerate = false;
  const auto day = verdant->GenerateDay();
  income.Tell([&](IDayIncome& pay) { pay.CalculateRewardNewDay(*day); });
  onNewDay(*day);
  CheckEndGame(*day);
  canGenerate = true;
}

void ClickerController::ClickShoot() {
  gun.Tell([this](IPlanetGun& planetGun) {
    if (!planetGun.IsUnlimitedShoot() && !DataManager::Instance().SpendBullet(1)) return;
    StartRoutine(planetGun.Shoot());
  });
}

void ClickerController::ChangeMainParameter(float change) {
  auto& store = DataManager::Instance();
  gun.Tell([change](IPlanetGun& planetGun) { planetGun.GetChangeLayer(change); });
  store.ChangeLastMainParameter(change, true);
  store.CheckAchievements(change);
  CheckEndGame(*store.LastDayInfo());
  income.Tell([change](IDayIncome& pay) { pay.CalculateRewardNewDay(change); });
}

std::optional<bool> ClickerController::EndOf(float main) {
  const auto& run = *DataManager::Instance().VerdantOrbData();
  // The win test comes first; equal thresholds count as a win.
  if (run.LoseParameter > run.WinParameter) {
    if (main <= run.WinParameter) return true;
    if (main >= run.LoseParameter) return false;
  } else {
    if (main >= run.WinParameter) return true;
    if (main <= run.LoseParameter) return false;
  }
  return std::nullopt;
}

void ClickerController::CheckEndGame(const DayInfoParameters& infoNewDay) {
  if (isRunEnded) return;
  if (const auto ended = EndOf(infoNewDay.MainParameter)) FinishGame(*ended);
}

void ClickerController::FinishGame(bool isSuccessful) {
  if (isRunEnded) return;
  isRunEnded = true;
  auto& game = GameManager::Instance();
  game.SetStateGame(StateGameEnum::Pause);
  if (isSuccessful) {
    DataManager::Instance().AddWinStatisticPlanet(game.CurrentNamePlanet, game.CurrentModeGame);
    onRunWon();
  } else {
    onRunLost();
  }
}

}  // namespace verdantOrb
