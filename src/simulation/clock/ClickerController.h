// Generates one day per period of real time, and one per tap on the planet; pays the day, applies the
// hits and ends the run once.
#pragma once

#include <optional>

#include "core/Common.h"
#include "core/data/DayInfoParameters.h"
#include "simulation/clock/IDayIncome.h"

namespace verdantOrb {

class VerdantController;

class ClickerController : public Component {
 public:
  /// Binds the model that makes the days; before Init.
  void SetModel(VerdantController& model) { verdant = &model; }
  void SetIncome(IDayIncome& income);
  void SetGun(IPlanetGun& gun);

  /// Stores the day period and starts the clock. `addDayForClick` is kept and has no effect.
  void Init(float planetInfoTimeWaitForNewDay, int addDayForClick);
  /// One day, while the game state is `Game` and the run has not ended.
  void Click();
  /// One shot at the planet; none without bullets.
  void ClickShoot();
  /// One planet hit.
  void ChangeMainParameter(float change);
  void CheckEndGame(const DayInfoParameters& infoNewDay);
  void FinishGame(bool isSuccessful);

  /// Once the run was won or lost; no day is generated after it.
  bool IsRunEnded() const { return isRunEnded; }
  float TimeWaitForNewDay() const { return timeWaitForNewDay; }
  /// Applies from the clock's next cycle.
  void SetTimeWaitForNewDay(float seconds) { timeWaitForNewDay = seconds; }

  /// The day that was just generated and paid.
  Signal<const DayInfoParameters&> onNewDay;
  /// Raised once per run, after the state became `Pause`: the end screen shows and the end is reported.
  Signal<> onRunWon;
  Signal<> onRunLost;
  /// Raised by Init for a run that had already ended when it was saved: true when it was won.
  Signal<bool> onEndedRunRestored;

 private:
  Routine RunClock();
  Routine RestoreEnd(bool won);
  /// Whether a main value ends the current run, and then whether it is a win.
  static std::optional<bool> EndOf(float main);

  VerdantController* verdant = nullptr;
  ListenerList<IDayIncome> income;
  ListenerList<IPlanetGun> gun;
  float timeWaitForNewDay = 1;
  int addDayForClick = 1;
  bool canGenerate = false;
  bool isRunEnded = false;
  RoutineHandle clock;
};

}  // namespace verdantOrb
