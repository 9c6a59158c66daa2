// Keeps the base modificators' saved levels and runs their timed upgrades: prices, times, speed-up prices,
// effect values per level, the countdown, the planet-layer change at the end and the reminders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/data/VerdantOrbData.h"
#include "simulation/common/ReminderPlan.h"
#include "simulation/modificators/IModificatorRow.h"
#include "simulation/modificators/ModificatorConfigs.h"

namespace verdantOrb {

/// The listener of modificator records: the modificators screen.
class IDisplayModificators : public engine::Listener {
 public:
  virtual void OnAddModificator(const Live<ModificatorInfoData>& modificatorInfoData) = 0;
};

/// A base modificator's effect at a level: the step grows by `koef` a level, rounded up to hundredths.
float ModificatorValue(float baseValue, float baseDeltaValue, int level, float koef);
/// `baseCost` multiplied by `koef` (level - 1) times, each product rounded half to even; saturates.
int64_t ModificatorCost(int64_t baseCost, int level, float koef);

class ModificatorsController : public Component {
 public:
  static constexpr float kGrowthStepKoef = 1.2f;
  static constexpr float kDeclineStepKoef = 1.1f;

  /// With the mode's base modificators, each an upgrade config. Creates the missing saved records.
  void Init(std::vector<ModificatorConfigRef> modificators);

  void AddDisplayModificatorListener(IDisplayModificators& listener) {
    displayModificatorListeners.Add(listener);
  }
  void RemoveDisplayModificatorListener(IDisplayModificators& listener) {
    displayModificatorListeners.Remove(listener);
  }

  /// None without a saved record.
  Live<ModificatorInfoData> GetUpgradeInfo(ModificatorType type) const;
  /// None when the type is not one of the mode's base modificators.
  const ModificatorUpgradeConfig* GetConfig(ModificatorType type) const;
  std::string GetIconUpgrade(ModificatorType type) const;
  std::string GetNameUpgrade(ModificatorType type) const;
  std::string GetDescriptionUpgrade(ModificatorType type) const;

  float GetValue(float baseValue, float baseDeltaValue, int level, bool isGrowth) const;
  int64_t GetCost(int baseCost, int level, float koef) const;
  float GetCostSpeedingTimer(float baseCost, int level, float koef) const;

  /// The money price of the next level; 0 without a record.
  int64_t GetUpgradeCost(ModificatorType type) const;
  /// The full crystal price of finishing the current upgrade at once; 0 without a record.
  float GetCostSpeedingUpgrade(ModificatorType type) const;
  /// What finishing the running upgrade costs now, scaled by the share still to run; 0 when none runs.
  int64_t GetSpeedUpPrice(ModificatorType type) const;
  /// Seconds of the upgrade of the saved level; 0 without a record.
  float GetTimeUpgrade(ModificatorType type) const;
  /// Seconds left of the running upgrade; 0 when none runs.
  double GetRemainingUpgrade(ModificatorType type) const;
  /// Whether another level may be bought: a record, below its maximum, no upgrade running.
  bool CanUpgrade(ModificatorType type) const;

  /// Takes the money and starts the upgrade. False, with nothing changed, when it cannot be bought or paid.
  bool BuyUpgrade(ModificatorType type);
  /// Takes the crystals and completes the running upgrade. False, with nothing changed, when none runs or
  /// the crystals are short.
  bool SpeedUpUpgrade(ModificatorType type);

  /// Starts the timed upgrade of the current level; one of zero time completes at once. The price is the
  /// caller's. False when no record exists, an upgrade runs already or the level is at its maximum.
  bool StartUpgrade(ModificatorType type);
  /// Completes the running upgrade: the layers change and the level rises once. False when none ran.
  bool EndUpgrade(ModificatorType type);
  /// Shows a row the countdown of its running upgrade.
  void CheckUpgrade(IModificatorRow& row);

  const std::vector<ModificatorConfigRef>& Configs() const { return configs; }

  /// An upgrade completed, sped up or run out: the modificators tab pulses unless its screen is shown, and
  /// the screen checks whether every modificator is now at its top.
  Signal<ModificatorType> onUpgradeFinished;
  /// An upgrade started or completed: every scheduled notification has been replaced by this plan.
  Signal<const ReminderPlan&> onPlanReminders;

  float baseKoefGrowthValue = kGrowthStepKoef;
  float baseKoefDeclineValue = kDeclineStepKoef;
  std::string pushText = "Push_12";
  std::string pushUpgradeText = "Push_Upgrade";

 protected:
  /// The countdown: completes every upgrade whose time ran out, with or without a row.
  void OnUpdate() override;

 private:
  void ChangeLayers(const ModificatorUpgradeConfig& config, int level);
  void PlanReminders(double upgradeSeconds);

  std::vector<ModificatorConfigRef> configs;
  ListenerList<IDisplayModificators> displayModificatorListeners;
  ListenerList<IModificatorRow> rows;
};

}  // namespace verdantOrb
