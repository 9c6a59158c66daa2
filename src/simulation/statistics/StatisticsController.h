// The long history of the planet's main value, one entry a month of days, and the day counters that time the
// tapping tip and the events tip.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/data/DataListeners.h"
#include "core/data/GameEnums.h"
#include "engine/files/Config.h"

namespace verdantOrb {

/// How a planet value is named and drawn where the game lists its values.
struct StatisticInfo {
  verdantOrb::ParameterType ParameterType = verdantOrb::ParameterType::None;
  std::string KeyName;
  std::string icon;

  RECORD_FIELDS(ParameterType, KeyName, icon)
};

struct StatisticsInfoConfig {
  static constexpr std::string_view kResource = "config/statistics.json";

  std::vector<StatisticInfo> StatisticInfos;

  RECORD_FIELDS(StatisticInfos)
};

class StatisticsController : public Component, public IDateListener {
 public:
  /// Brings the history up to one entry per 31 days and starts listening to the days.
  void Init(StatisticsInfoConfig config);
  void OnDateChange(DateTime newDate) override;
  /// Another 31 days: the main value joins the history.
  void CheckNewYear();
  /// Counts a day toward the two tips, or, forced, brings the events tip forward.
  void CheckEvent(bool isForce);
  /// The first row of that value, or none.
  std::optional<StatisticInfo> GetStatisticInfo(ParameterType type) const;

  int CountDayLast() const { return countDayLast; }
  int DayToTips() const { return dayToTips; }
  int DayToTipsTap() const { return dayToTipsTap; }

  /// The tapping tip (`Step5`) or the events tip (`Step6`) is due, with no tip on screen.
  Signal<StepTutorEnum> onTipWanted;

 protected:
  void OnDestroy() override;

 private:
  StatisticsInfoConfig statisticsConfig;
  int countDayLast = 0;
  int dayToTips = 0;
  int dayToTipsTap = 30;
  bool isListening = false;
};

}  // namespace verdantOrb
