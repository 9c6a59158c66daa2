/*
 * Runs one started item from activation to its end. Duration kinds switch an effect on, keep a
 * record of its days and end themselves from DayEffect, while the event and money kinds do their
 * work and call DeactivateState inside ActivateState. Both ways lead to the controller's
 * DeactivateItems, which takes the piece from the stock. Init and Bind must come before
 * activation, since the code reads the config and controller pointers without checking them.
 */
#include "economy/items/ItemLogic.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "economy/items/ItemsController.h"
#include "economy/rewards/RewardController.h"
#include "simulation/ecology/VerdantController.h"

namespace verdantOrb {

void ItemLogic::Init(const ItemBasicConfig& config, int level) {
  baseConfig = &config;
  BaseInit(config);
  Level = level;
}

void ItemDurationLogic::BaseInit(const ItemBasicConfig& config) {
  // The config stays owned by the caller and must outlive the logic; the cast throws std::bad_cast
  // for one that is not an ItemDayConfig.
  selfConfig = &dynamic_cast<const ItemDayConfig&>(config);
  itemProgress = ItemDisplayProgress(0, 0, 0);
}

const ItemDayLevel& ItemDurationLogic::Row() const { return selfConfig->LevelRow(Level); }

void ItemDurationLogic::ActivateState(int level) {
  isActivate = true;
  Level = level;
  SwitchEffect(true);
  auto& store = DataManager::Instance();
  const int start = store.LastDay();
  infoActivated =
      store.ActivateItem(selfConfig->type, selfConfig->eventType, level, start, start + Row().CountDayEnd);
}

// Keeps the saved record instead of making a new one, so the days go on counting from the original
// start. Level is the one given to Init.
void ItemDurationLogic::ReactivateState(const Live<ItemActivated>& record) {
  isActivate = true;
  infoActivated = record;
  SwitchEffect(true);
}

void ItemDurationLogic::DeactivateState() {
  isActivate = false;
  DataManager::Instance().DeactivateItem(selfConfig->type, selfConfig->eventType);
  SwitchEffect(false);
  infoActivated = nullptr;
  if (controller) controller->DeactivateItems(*this);
}

// With start day 10 and end day 13, day 12 gives 2 of 3 and day 13 gives 3 of 3 with the effect
// still on; day 14 ends it.
std::optional<ItemDisplayProgress> ItemDurationLogic::DayEffect(int idCurrentDay) {
  if (!isActivate || !infoActivated) return std::nullopt;
  const ItemActivated& record = *infoActivated;
  // The day counter starts again with each run; a record ahead of it never lasts longer than its length.
  const int start = std::min(record.StartDayId, idCurrentDay);
  itemProgress.StartDay = idCurrentDay - start;
  // At least one day, so the division below never has a zero divisor.
  itemProgress.EndDay = std::max(1, record.EndDayId - record.StartDayId);
  itemProgress.Percent = static_cast<float>(itemProgress.StartDay) / static_cast<float>(itemProgress.EndDay);
  // Decided before DeactivateState, which resets infoActivated; record must not be read after that
  // call.
  const bool ends = record.EndDayId < idCurrentDay || itemProgress.StartDay > itemProgress.EndDay;
  OnProgress(itemProgress);
  if (ends) DeactivateState();
  return itemProgress;
}

void ItemDisableShieldLogic::SwitchEffect(bool on) {
  if (auto* effects = controller->Effects()) effects->BlockShield(on);
}

void ItemDisableRocketLogic::SwitchEffect(bool on) {
  if (auto* effects = controller->Effects()) effects->BlockRocket(on);
}

void ItemUnlimitedShootLogic::SwitchEffect(bool on) {
  if (auto* effects = controller->Effects()) effects->UnlimitedShoot(on);
}

void ItemStopRecessionLogic::SwitchEffect(bool on) {
  if (auto* ecology = controller->Ecology()) ecology->ActivateStopRecession(on);
}

void ItemIncreaseEcologyLogic::SwitchEffect(bool on) {
  const float factor = Row().HelperKoefValue;
  // Switching off passes the neutral factor 1.
  if (auto* ecology = controller->Ecology()) ecology->ActivateMultiplier(true, on ? factor : 1.0f);
  if (on) {
    controller->onMultiplierShown(factor);
  } else {
    controller->onMultiplierHidden();
  }
}

void ItemIncreaseEcologyLogic::OnProgress(const ItemDisplayProgress& progress) {
  // The signal carries the share that remains: a Percent of 0.25 sends 0.75.
  controller->onMultiplierTimer(1 - progress.Percent);
}

void ItemEventLogic::ActivateState(int level) {
  isActivate = true;
  if (auto* effects = controller->Effects()) effects->ActivateEvent(baseConfig->eventType, level);
  DeactivateState();
}

void ItemEventLogic::DeactivateState() {
  isActivate = false;
  controller->DeactivateItems(*this);
}

void ItemMoneyLogic::ActivateState(int level) {
  isActivate = true;
  const auto& row = dynamic_cast<const ItemMoneyConfig&>(*baseConfig).LevelRow(level);
  if (auto* rewards = controller->Rewards())
    rewards->GetReward(RewardInfo(RewardTypeEnum::Money, row.AddMoney));
  DeactivateState();
}

void ItemMoneyLogic::DeactivateState() {
  isActivate = false;
  controller->DeactivateItems(*this);
}

}  // namespace verdantOrb
