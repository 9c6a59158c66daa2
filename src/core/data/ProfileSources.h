// What the store asks of the game scene's controllers, which are built above it.
#pragma once

#include <map>
#include <optional>

#include "core/data/GameEnums.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

/// The ecology model, while it may switch the decline off.
class IRecessionSource : public engine::Listener {
 public:
  virtual bool IsStoppingRecession() const = 0;
};

/// The first achievement row of a statistic: the threshold it compares with and the statistic it counts.
struct AchievementRow {
  int HelperValue = 0;
  StatisticValues StatValue = StatisticValues::GrowthEcology1000ToDay10;
};

/// The achievement configuration and its counters.
class IAchievementSource : public engine::Listener {
 public:
  /// None when no achievement watches the statistic.
  virtual std::optional<AchievementRow> FirstRow(StatisticValues statistic) const = 0;
  /// Counts the statistic up by 1.
  virtual void Increment(StatisticValues statistic) = 0;
};

/// The highest levels of the tables that the saved levels index; a table left out is not checked.
struct TableLimits {
  std::map<ModificatorType, int> modificatorLevels;
  std::map<EventPlayerType, int> eventLevels;
  std::map<BonusStaticType, int> bonusLevels;
  std::optional<int> gunLevels;
  std::optional<int> itemLevels;
};

}  // namespace verdantOrb
