/*
 * Runs the paid, timed upgrades of the base modificators on top of their saved records. A purchase
 * goes from BuyUpgrade through StartUpgrade, which marks the record as running and saves its end
 * date; OnUpdate watches that date and calls EndUpgrade, which SpeedUpUpgrade reaches early for a
 * price. Prices, times and values are recomputed from the saved level and the config on each call,
 * so the record's level, flag and date are the state that drives it all. Init must come first, as
 * it supplies the configs and creates missing records.
 */
#include "simulation/modificators/ModificatorsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "core/helpers/MathfExt.h"
#include "services/notifications/NotificationsController.h"

namespace verdantOrb {

namespace {

// 43,200 seconds is 12 hours, the same as the repeat interval, so the first reminder comes one
// full interval after planning.
constexpr double kReminderSeconds = 43200;
constexpr double kUpgradeNoticeDelay = 60;
constexpr float kReminderRepeatHours = 12;
// The largest signed 32-bit integer, used as the ceiling of the speed-up price.
constexpr int64_t kLargestPrice = 2147483647;

}  // namespace

float ModificatorValue(float baseValue, float baseDeltaValue, int level, float koef) {
  float value = baseValue;
  float step = baseDeltaValue;
  for (int i = 1; i < level; ++i) {
    step = MathfExt::CeilFloatBy(step * koef, 100);
    value = value + step;
  }
  return value;
}

// Rounding happens at every level, not once at the end: base 3 with factor 1.5 goes 4.5 to 4, then
// 6 at level 3, where a single rounding of 6.75 would give 7. Products pass through a float, so
// whole numbers above 16,777,216 may lose their last digits.
int64_t ModificatorCost(int64_t baseCost, int level, float koef) {
  int64_t cost = baseCost;
  for (int i = 1; i < level; ++i) {
    const float product = static_cast<float>(cost) * koef;
    cost = RoundToLong(product);
    // Once saturated the price stays at the limit, whatever the remaining levels would do.
    if (cost == std::numeric_limits<int64_t>::max()) break;
  }
  return cost;
}

// The entries may not be null, since lookups dereference them. Screens have to be registered
// before this call to hear of the records.
void ModificatorsController::Init(std::vector<ModificatorConfigRef> modificators) {
  configs = std::move(modificators);
  auto& store = DataManager::Instance();
  TableLimits limits;
  for (const auto& config : configs) {
    const auto* upgrade = dynamic_cast<const ModificatorUpgradeConfig*>(config.get());
    if (!upgrade) continue;
    auto record = GetUpgradeInfo(config->ModType);
    // An existing record keeps its saved level; LevelMod applies only to a new one.
    if (!record) record = store.SetModificatorInfo(config->ModType, upgrade->LevelMod, upgrade->MaxLevelMod);
    limits.modificatorLevels[config->ModType] = upgrade->MaxLevelMod;
    displayModificatorListeners.Tell(&IDisplayModificators::OnAddModificator, record);
  }
  // Runs after the loop, when the limits cover each upgrade config.
  store.ClampToTables(limits);
}

Live<ModificatorInfoData> ModificatorsController::GetUpgradeInfo(ModificatorType type) const {
  return DataManager::Instance().GetModificatorInfo(type);
}

// Only the first config of the type is considered, and one that is not an upgrade config gives
// null. The pointer is borrowed from the list, so it should not be kept across another Init.
const ModificatorUpgradeConfig* ModificatorsController::GetConfig(ModificatorType type) const {
  const auto found =
      std::ranges::find_if(configs, [type](const auto& config) { return config->ModType == type; });
  return found == configs.end() ? nullptr : dynamic_cast<const ModificatorUpgradeConfig*>(found->get());
}

std::string ModificatorsController::GetIconUpgrade(ModificatorType type) const {
  const auto* config = GetConfig(type);
  return config ? config->IconSprite : std::string();
}

std::string ModificatorsController::GetNameUpgrade(ModificatorType type) const {
  const auto* config = GetConfig(type);
  return config ? config->KeyNameMod : std::string();
}

std::string ModificatorsController::GetDescriptionUpgrade(ModificatorType type) const {
  const auto* config = GetConfig(type);
  return config ? config->KeyDescription : std::string();
}

// Uses the controller's adjustable fields, whereas DefaultMod applies the constants to the day.
float ModificatorsController::GetValue(float baseValue, float baseDeltaValue, int level,
                                       bool isGrowth) const {
  return ModificatorValue(baseValue, baseDeltaValue, level,
                          isGrowth ? baseKoefGrowthValue : baseKoefDeclineValue);
}

int64_t ModificatorsController::GetCost(int baseCost, int level, float koef) const {
  return ModificatorCost(baseCost, level, koef);
}

// Each product is rounded to a whole number, halves to even under the default rounding mode: 25
// with factor 1.5 gives 38 (from 37.5) at level 2 and 57 at level 3.
float ModificatorsController::GetCostSpeedingTimer(float baseCost, int level, float koef) const {
  float cost = baseCost;
  for (int i = 1; i < level; ++i) cost = std::nearbyint(cost * koef);
  return cost;
}

// Priced by the level already held, so a record at level 1 pays BaseCost unchanged.
int64_t ModificatorsController::GetUpgradeCost(ModificatorType type) const {
  const auto record = GetUpgradeInfo(type);
  const auto* config = GetConfig(type);
  return record && config ? GetCost(config->BaseCost, record->Level, config->koefCost) : 0;
}

float ModificatorsController::GetCostSpeedingUpgrade(ModificatorType type) const {
  const auto record = GetUpgradeInfo(type);
  const auto* config = GetConfig(type);
  if (!record || !config) return 0;
  return GetCostSpeedingTimer(static_cast<float>(config->BaseSpeedingCost), record->Level,
                              config->koefSpeedingCost);
}

// Charges the full price in proportion to the time left. With 150 of 600 seconds left and a full
// price of 40, passed is 0.75, the share is 25 and the price is 10.
int64_t ModificatorsController::GetSpeedUpPrice(ModificatorType type) const {
  const auto record = GetUpgradeInfo(type);
  if (!record || !record->IsUpgrade) return 0;
  const double total = GetTimeUpgrade(type);
  const double remaining = std::max(0.0, GetRemainingUpgrade(type));
  const float passed = total > 0 ? static_cast<float>(1 - remaining / total) : 1.0f;
  // The upper bound matters when more time remains than the whole upgrade takes, as after the
  // clock is set back; the lower one when the time is up or the total is 0.
  const float share = std::clamp(100 - 100 * passed, 0.1f, 100.0f);
  // A running upgrade costs at least 1, even when the share rounds to nothing.
  return std::clamp<int64_t>(RoundToLong(share * GetCostSpeedingUpgrade(type) / 100), 1, kLargestPrice);
}

// The factor applies once per level above the first: 60 seconds with factor 2 takes 240 at level
// 3. A result of 0 makes StartUpgrade complete at once.
float ModificatorsController::GetTimeUpgrade(ModificatorType type) const {
  const auto record = GetUpgradeInfo(type);
  const auto* config = GetConfig(type);
  if (!record || !config || config->baseTimeUpgrade <= 0) return 0;
  float time = config->baseTimeUpgrade;
  for (int i = 1; i < record->Level; ++i) time *= config->koefTimer;
  return time;
}

// Goes negative after the end date, which is what OnUpdate waits for; callers that need a length
// must clamp it.
double ModificatorsController::GetRemainingUpgrade(ModificatorType type) const {
  const auto record = GetUpgradeInfo(type);
  if (!record || !record->IsUpgrade) return 0;
  return FromSavedDate(record->TimerUpgrade) - ProfileNow();
}

bool ModificatorsController::CanUpgrade(ModificatorType type) const {
  const auto record = GetUpgradeInfo(type);
  return record && GetConfig(type) && !record->IsUpgrade && record->Level < record->MaxLevel;
}

bool ModificatorsController::BuyUpgrade(ModificatorType type) {
  // The check comes before the spending, so no money leaves for an upgrade that could not start.
  if (!CanUpgrade(type) || !DataManager::Instance().SpendMoney(GetUpgradeCost(type))) return false;
  return StartUpgrade(type);
}

bool ModificatorsController::SpeedUpUpgrade(ModificatorType type) {
  const auto record = GetUpgradeInfo(type);
  if (!record || !record->IsUpgrade || !DataManager::Instance().SpendHardMoney(GetSpeedUpPrice(type)))
    return false;
  return EndUpgrade(type);
}

bool ModificatorsController::StartUpgrade(ModificatorType type) {
  if (!CanUpgrade(type)) return false;
  const auto record = GetUpgradeInfo(type);
  const float time = GetTimeUpgrade(type);
  // Must be set before EndUpgrade is called below, which refuses a record that is not running.
  record->IsUpgrade = true;
  if (time <= 0) {
    EndUpgrade(type);
    return true;
  }
  // An end date is saved rather than a remaining time, so the countdown depends on the clock and
  // not on frames.
  record->TimerUpgrade = SavedDateFromNow(time);
  DataManager::Instance().SetDataDirty();
  PlanReminders(time);
  return true;
}

bool ModificatorsController::EndUpgrade(ModificatorType type) {
  const auto record = GetUpgradeInfo(type);
  if (record && !record->IsUpgrade) return false;
  if (record) {
    // Has to precede the level rise: ChangeLayers adds 1 to the level it is given, so afterwards
    // it would count one level too many.
    if (const auto* config = GetConfig(type)) ChangeLayers(*config, record->Level);
    record->TimerUpgrade = 0;
    record->IsUpgrade = false;
    // Only a paid level is added, and never one beyond the top.
    if (record->Level < record->MaxLevel) DataManager::Instance().UpgradeModificator(type);
    DataManager::Instance().SetDataDirty();
  }
  // Rows and signal handlers are told after the record is updated, so they read the new level and
  // a stopped upgrade.
  rows.Tell([type](IModificatorRow& row) {
    if (row.TypeModificator() == type) row.UpdateInfo();
  });
  onUpgradeFinished(type);
  // Zero replaces the plan with one that has no upgrade notice.
  PlanReminders(0);
  return record != nullptr;
}

// A row joins the countdown only while its upgrade runs, and leaves when OnUpdate finds that it
// has stopped.
void ModificatorsController::CheckUpgrade(IModificatorRow& row) {
  const auto record = GetUpgradeInfo(row.TypeModificator());
  if (record && record->IsUpgrade) rows.Add(row);
}

void ModificatorsController::OnUpdate() {
  // Stopped rows are dropped before any timer is sent. Removal happens inside Tell, so
  // ListenerList must allow it during the walk.
  rows.Tell([this](IModificatorRow& row) {
    if (row.IsStopUpgrade()) rows.Remove(row);
  });
  // EndUpgrade fires signals inside this loop, so a handler may not call Init, which would replace
  // the list being walked.
  for (const auto& config : configs) {
    const ModificatorType type = config->ModType;
    const auto record = GetUpgradeInfo(type);
    if (!record || !record->IsUpgrade) continue;
    const double remaining = GetRemainingUpgrade(type);
    rows.Tell([&](IModificatorRow& row) {
      if (row.TypeModificator() == type) row.UpdateTimer(remaining);
    });
    // Rows get the remaining time first, so the last figure they see is negative. At exactly 0 the
    // upgrade still runs.
    if (remaining < 0) EndUpgrade(type);
  }
}

// Adds to the last day's layers in place, so a last day must exist. For level 1 with N 0.5 and M
// 2, x is 2, the level being reached, and the layer gains 2 + 0.5 * 2 = 3.
void ModificatorsController::ChangeLayers(const ModificatorUpgradeConfig& config, int level) {
  InfoLayer& layers = *DataManager::Instance().LastDayInfo()->InfoLayerPlanet;
  const auto x = static_cast<float>(level + 1);
  const auto& k = config.KoefChangeLayer;
  layers.LayerAir += k.LayerAirM + k.LayerAirN * x;
  layers.LayerGround += k.LayerGroundM + k.LayerGroundN * x;
  layers.LayerWater += k.LayerWaterM + k.LayerWaterN * x;
  layers.LayerClouds += k.LayerCloudsM + k.LayerCloudsN * x;
}

void ModificatorsController::PlanReminders(double upgradeSeconds) {
  const engine::DateTime now = ProfileNow();
  ReminderPlan plan;
  plan.notifications.push_back(
      {now.AddSeconds(kReminderSeconds), pushText, kReminderRepeatHours, "icon_small", "icon_big"});
  // The notice is set one minute after the end: an upgrade of 600 seconds is announced at 660.
  if (upgradeSeconds > 0) {
    plan.notifications.push_back({now.AddSeconds(upgradeSeconds + kUpgradeNoticeDelay), pushUpgradeText,
                                  kReminderRepeatHours, "icon_small_2", "icon_big_2"});
  }
  if (NotificationsController::IsAwake()) {
    NotificationsController& notifications = NotificationsController::Instance();
    // Old notifications are deleted first, or they would remain beside the new plan.
    notifications.DeleteAllNotification();
    for (const PlannedNotification& planned : plan.notifications) {
      notifications.UpdatePlan(planned.when, planned.textKey, planned.repeatHours, planned.smallIcon,
                               planned.largeIcon);
    }
  }
  // Sent even when the notifications service is not awake, so listeners receive the plan either
  // way.
  onPlanReminders(plan);
}

}  // namespace verdantOrb
