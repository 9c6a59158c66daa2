/*
 * Days announced by the DataManager drive the counters here: when countDayLast reaches 31 the main
 * value joins the stored history, and the two tip counters raise onTipWanted on set days. Init has
 * to run first, as it pads the saved history and registers for the days; OnDestroy takes that
 * registration back. The history itself is kept by the DataManager, while the counters live in
 * this object.
 */
#include "simulation/statistics/StatisticsController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/screens/SituationalTips.h"

namespace verdantOrb {
namespace {

constexpr int kDaysAnEntry = 31;
constexpr int kDayToEventsTip = 20;
constexpr int kDayToEventsTipAgain = 7;
constexpr int kDayToTapTip = 30;

bool IsTipShowing() {
  return SituationalTipsController::IsAwake() && SituationalTipsController::Instance().IsTipShowing();
}

}  // namespace

void StatisticsController::Init(StatisticsInfoConfig config) {
  statisticsConfig = std::move(config);
  DataManager& store = DataManager::Instance();
  std::vector<float> history = store.VerdantOrbData()->MainParametersList;
  countDayLast = store.LastDay();
  // Day 70 wants 70 / 31 + 1 = 3 entries. A shorter history is padded with the present main value,
  // and a negative day counts as day 0, which wants one entry.
  const size_t wanted = static_cast<size_t>(std::max(store.LastDay(), 0) / kDaysAnEntry + 1);
  if (history.size() < wanted) {
    history.resize(wanted, store.MainParameter());
    countDayLast = -(kDaysAnEntry - 1);
  }
  store.SetListMainParameters(std::move(history));
  dayToTips = 0;
  dayToTipsTap = 0;
  // A repeated Init resets the tip counters but does not register a second time.
  if (!std::exchange(isListening, true)) store.AddDateListener(*this);
}

void StatisticsController::OnDateChange(DateTime /*newDate*/) {
  CheckNewYear();
  CheckEvent(false);
}

void StatisticsController::CheckNewYear() {
  if (++countDayLast < kDaysAnEntry) return;
  countDayLast = 0;
  DataManager::Instance().AddListMainParameter(DataManager::Instance().MainParameter());
}

void StatisticsController::CheckEvent(bool isForce) {
  // Forcing lifts the counter straight to 20, so the equality test below can pass in this same
  // call. At 20 or above, a forced call counts as a plain day.
  if (isForce && dayToTips < kDayToEventsTip) {
    dayToTips = kDayToEventsTip;
  } else {
    ++dayToTips;
    ++dayToTipsTap;
  }
  DataManager& store = DataManager::Instance();
  if (dayToTipsTap == kDayToTapTip && !store.IsCompletedTutor(StepTutorEnum::Step5) && !IsTipShowing()) {
    onTipWanted(StepTutorEnum::Step5);
  }
  if (dayToTips == kDayToEventsTip && !store.IsCompletedTutor(StepTutorEnum::Step6) && !IsTipShowing()) {
    // Starting again from 7 rather than 0 makes the repeat come due after 13 more days.
    dayToTips = kDayToEventsTipAgain;
    onTipWanted(StepTutorEnum::Step6);
  }
}

std::optional<StatisticInfo> StatisticsController::GetStatisticInfo(ParameterType type) const {
  const auto& rows = statisticsConfig.StatisticInfos;
  const auto row = std::ranges::find(rows, type, &StatisticInfo::ParameterType);
  return row == rows.end() ? std::nullopt : std::optional(*row);
}

void StatisticsController::OnDestroy() {
  if (isListening && DataManager::IsAwake()) DataManager::Instance().RemoveDateListener(*this);
}

}  // namespace verdantOrb
