/*
 * Carries a timed loot box from a storage slot to its granted rewards. AddNewBox fills a slot and
 * starts its wait on the profile clock; OpenBox later empties the slot, has GetRewardBox roll the
 * contents and passes each result to the reward controller. OpenNow and SpeedUpForVideo work by
 * moving the stored opening time, and OpenNow then goes through the same OpenBox checks. The slots
 * live in DataManager, while this class keeps the box types, the listeners and two controller
 * pointers. Init must therefore come before boxes are added or rolled, and SetTargets before items
 * can be rolled or rewards granted.
 */
#include "economy/boxes/BoxController.h"

#include <algorithm>
#include <limits>

#include "core/data/DataManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/numbers/BigNumber.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "economy/items/ItemsController.h"
#include "economy/rewards/RewardController.h"
#include "services/achievements/AchievementsController.h"
#include "services/analytics/GameAnalytics.h"
#include "services/notifications/NotificationsController.h"

namespace verdantOrb {
namespace {

constexpr double kReminderSeconds = 43200;
constexpr double kOpenReminderDelay = 20;
constexpr int kMoneyStep = 10000;

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

/// The slot, or none when the id is outside the four.
Live<BoxData> Slot(int id) {
  // A failed lookup such as id -1 becomes an empty result here, so callers test the slot itself
  // and never the range.
  if (id < 0 || id >= PlayerData::kBoxSlots) return nullptr;
  return DataManager::Instance().GetInfoBox(id);
}

// The delay counts from the profile clock, the same one the slots are timed by.
void PlanReminder(double delaySeconds, const std::string& textKey, const char* small, const char* big) {
  NotificationsController::Instance().UpdatePlan(ProfileNow().AddSeconds(delaySeconds), textKey, 12, small,
                                                 big);
}

}  // namespace

void BoxInfoConfig::Validate(const engine::ConfigRules& rules) const {
  for (const auto& box : BoxInfos) {
    rules.Require(box.type != TypeBoxEnum::None, "a box type is Default, Silver, Gold or Platinum");
    rules.Require(box.openSecond >= 0, "openSecond must not be negative");
    // Summed over all rows of one box: rows drawing 3, 3 and 2 make 8 and just fit, one draw more
    // is refused.
    int draws = 0;
    for (const auto& reward : box.rewards) {
      rules.Require(reward.countReward >= 0 && reward.minReward <= reward.maxReward,
                    "a reward draws a count of at least 0 from a range whose minimum is at most its maximum");
      rules.Require(reward.rewardType != RewardTypeEnum::Item || !reward.itemsChange.empty(),
                    "an item reward lists the item kinds it draws");
      draws += reward.countReward;
    }
    rules.Require(draws <= kRewardRows, "a box draws more rewards than the opened-box screen has rows");
    // Needed besides the draw limit because a row with countReward 0 adds no draw but still counts
    // as a row.
    rules.Require(box.rewards.size() <= static_cast<std::size_t>(kRewardRows),
                  "a box has more reward rows than the slot screen");
  }
}

void BoxController::Init(BoxInfoConfig boxInfoConfig) {
  // The opening times are checked here against the length stored in each slot, not against the new
  // config.
  boxConfigs = std::move(boxInfoConfig);
  ClampOpeningTimes();
}

void BoxController::SetTargets(ItemsController& items, RewardController& rewards) {
  // Kept as plain pointers and not owned: both controllers must outlive their use here.
  itemsController = &items;
  rewardController = &rewards;
  rewards.onBoxReward.Connect(*this, [this](TypeBoxEnum type) { AddNewBox(type); });
}

void BoxController::ClampOpeningTimes() {
  for (int id = 0; id < PlayerData::kBoxSlots; ++id) {
    const auto slot = Slot(id);
    if (!slot || slot->typeBox == TypeBoxEnum::None) continue;
    const double left = FromSavedDate(slot->timeOpen) - ProfileNow();
    // With a full wait of 3600 and 5000 seconds left, the box is set to open 3600 from now.
    // Shorter or negative waits stay as they are, so time already served is kept.
    if (left > slot->openingSecond) {
      slot->timeOpen = ToSavedDate(ProfileNow().AddSeconds(slot->openingSecond));
      DataManager::Instance().SetDataDirty();
    }
  }
}

bool BoxController::HasFreeSlot() {
  for (int id = 0; id < PlayerData::kBoxSlots; ++id) {
    const auto slot = Slot(id);
    if (slot && slot->typeBox == TypeBoxEnum::None) return true;
  }
  return false;
}

bool BoxController::AddNewBox(TypeBoxEnum type) {
  const BoxInfo* info = GetInfoBox(type);
  if (!info) return false;
  const int id = DataManager::Instance().AddBox(type, info->openSecond);
  if (id < 0) {
    // A box from a reward, the wheel or the daily bonus finds no slot: the player is told it is lost.
    if (GUIController::IsAwake())
      ScreenMessage::ShowInfo(Text(keyNoPlaceTitle), Text(keyNoPlaceDescr), Text(keyClose));
    onNoPlace();
    return false;
  }
  boxListeners.Tell(&IBox::NewBox, id);
  if (NotificationsController::IsAwake()) {
    NotificationsController::Instance().DeleteAllNotification();
    PlanReminder(kReminderSeconds, pushText, "icon_small", "icon_big");
    // For a box of 3600 seconds this falls at 3620, a little after the box has become ready.
    PlanReminder(info->openSecond + kOpenReminderDelay, pushOPenBoxText, "icon_small_3", "icon_big_3");
  }
  onAttention();
  return true;
}

double BoxController::SecondsLeft(int idBox) {
  const auto slot = Slot(idBox);
  if (!slot || slot->typeBox == TypeBoxEnum::None) return 0;
  return FromSavedDate(slot->timeOpen) - ProfileNow();
}

bool BoxController::IsReady(int idBox) {
  const auto slot = Slot(idBox);
  // Strictly below zero: at exactly 0 seconds the box still counts as waiting, and OpenNowPrice
  // still asks 1 for it.
  return slot && slot->typeBox != TypeBoxEnum::None && SecondsLeft(idBox) < 0;
}

int BoxController::OpenNowPrice(int idBox) {
  const auto slot = Slot(idBox);
  if (!slot || slot->typeBox == TypeBoxEnum::None) return 0;
  const double left = SecondsLeft(idBox);
  if (left < 0) return 0;
  // Both divisions drop the remainder: 7200 seconds are 120 minutes and cost 12, while 500 seconds
  // are 8 minutes, give 0 and are raised to 1.
  const auto minutes = static_cast<int64_t>(left / 60);
  return static_cast<int>(std::clamp<int64_t>(minutes / 10, 1, std::numeric_limits<int>::max()));
}

bool BoxController::OpenNow(int idBox) {
  const auto slot = Slot(idBox);
  if (!slot || slot->typeBox == TypeBoxEnum::None) return false;
  const TypeBoxEnum type = slot->typeBox;
  // A ready box skips the payment, since the spending is tried only when IsReady fails. A refused
  // payment leaves the slot untouched.
  if (!IsReady(idBox) && !DataManager::Instance().SpendHardMoney(OpenNowPrice(idBox))) return false;
  // One second in the past, because OpenBox refuses a box whose remaining time is not negative.
  slot->timeOpen = ToSavedDate(ProfileNow().AddSeconds(-1));
  return OpenBox(type, idBox);
}

bool BoxController::SpeedUpForVideo(int idBox) {
  const auto slot = Slot(idBox);
  if (!slot || slot->typeBox == TypeBoxEnum::None) return false;
  // 5000 seconds left become 1400; 1800 become -1800, which makes the box ready but does not open
  // it.
  DataManager::Instance().ChangeTimeBox(idBox, -kVideoSeconds);
  UpdateBox(idBox);
  return true;
}

bool BoxController::OpenBox(TypeBoxEnum typeBox, int idBox) {
  const auto slot = Slot(idBox);
  if (!slot || slot->typeBox == TypeBoxEnum::None || slot->typeBox != typeBox || !IsReady(idBox))
    return false;
  // The slot empties before anything is granted, so that no second press can open it again.
  auto& store = DataManager::Instance();
  store.RemoveBox(idBox);
  // The roll raises onBoxOpened, so the opened-box screen hears of the rewards before the slot
  // listeners do and before any is granted.
  const auto rewards = GetRewardBox(typeBox);
  boxListeners.Tell(&IBox::Open, idBox);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const RewardInfo& reward = rewards[i];
    if (reward.rewardType == RewardTypeEnum::Item) {
      Log::Error("{}. reward: type={}, Item={}, Lvl={}", i, NameOf(reward.rewardType),
                 NameOf(reward.TypeItem), reward.Lvl);
    } else {
      Log::Error("{}. reward: type={}, value={}", i, NameOf(reward.rewardType), reward.countReward);
    }
    if (rewardController) rewardController->GetReward(reward);
  }
  if (AchievementsController::IsAwake())
    AchievementsController::Instance().Increment(StatisticValues::OpenLootboxN, 1);
  GameAnalytics::OpenBox(store.LastDay(), typeBox);
  if (NotificationsController::IsAwake()) {
    NotificationsController::Instance().DeleteAllNotification();
    PlanReminder(kReminderSeconds, pushText, "icon_small", "icon_big");
  }
  return true;
}

// Needs itemsController to be set, which GetRewardBox checks before calling.
RolledReward BoxController::RollItem(const BoxReward& row) const {
  auto& dice = Dice();
  // The upper end of Range is exclusive, hence the + 1 here and in the other draws.
  const int offset = dice.Range(row.minReward, row.maxReward + 1);
  const ItemsTypeEnum type = itemsController->GetItem(row.itemsChange);
  const int base = std::clamp(offset + itemsController->CurrentLvlItem(), 1, 10);
  // A second draw spreads the level by one either way, within 1 to 10. Current level 4 with offset
  // -1 gives base 3 and a level of 2 to 4; level 9 with offset 1 gives base 10 and a level of 9 or
  // 10.
  const int level =
      std::clamp(dice.Range(std::clamp(base - 1, 1, 10), std::clamp(base + 1, 1, 10) + 1), 1, 10);
  EventPlayerType event = EventPlayerType::None;
  // Draws 1 to 6, so None never comes up for an event item.
  if (type == ItemsTypeEnum::ItemEvent) event = static_cast<EventPlayerType>(dice.Range(1, 7));
  RolledReward rolled{RewardInfo(RewardTypeEnum::Item, 1, type, event, level), "", "", "1"};
  if (const auto* config = itemsController->GetInfoItem(type, event)) rolled.icon = config->iconSprite;
  rolled.topTitle = fmt::format("{0} {1}", Text("lvl"), level);
  return rolled;
}

// Grants nothing itself: OpenBox does that with the returned list.
std::vector<RewardInfo> BoxController::GetRewardBox(TypeBoxEnum type) {
  const BoxInfo* info = GetInfoBox(type);
  if (!info) return {};
  auto& dice = Dice();
  std::vector<RolledReward> rolled;
  auto icon = [&](RewardTypeEnum rewardType) {
    const auto* display = rewardController ? rewardController->GetInfoReward(rewardType) : nullptr;
    return display ? display->icon : std::string();
  };
  for (const auto& row : info->rewards) {
    for (int draw = 0; draw < row.countReward; ++draw) {
      if (row.rewardType == RewardTypeEnum::Item) {
        if (itemsController) rolled.push_back(RollItem(row));
      } else if (row.rewardType == RewardTypeEnum::Money) {
        // Draws whole steps so that the amount is a multiple of 10000: limits of 20000 and 50000
        // draw 2 to 5 steps. A limit between steps is rounded down, 25000 counting as 20000.
        const int amount =
            dice.Range(row.minReward / kMoneyStep, row.maxReward / kMoneyStep + 1) * kMoneyStep;
        BigNumber text;
        text.SetValue(amount);
        rolled.push_back(
            {RewardInfo(RewardTypeEnum::Money, amount), icon(RewardTypeEnum::Money), "", text.Short()});
      } else {
        const int amount = dice.Range(row.minReward, row.maxReward + 1);
        rolled.push_back(
            {RewardInfo(row.rewardType, amount), icon(row.rewardType), "", std::to_string(amount)});
      }
    }
  }
  // The list is local to this call, so a listener must copy whatever it wants to keep.
  onBoxOpened(*info, rolled);
  std::vector<RewardInfo> rewards;
  rewards.reserve(rolled.size());
  for (const auto& entry : rolled) rewards.push_back(entry.reward);
  return rewards;
}

const BoxInfo* BoxController::GetInfoBox(TypeBoxEnum type) const {
  const auto& infos = boxConfigs.BoxInfos;
  // The first entry of a type wins. The pointer leads into boxConfigs and holds only until Init
  // replaces it.
  const auto found = std::ranges::find(infos, type, &BoxInfo::type);
  return found == infos.end() ? nullptr : &*found;
}

TypeBoxEnum BoxController::GetBox(const std::vector<ChangeRewardBox>& changeBoxs) const {
  std::vector<float> weights;
  weights.reserve(changeBoxs.size());
  // Weights keep the order of the rows, so the picked index fits both lists.
  for (const auto& change : changeBoxs) weights.push_back(change.originalChance);
  return changeBoxs[static_cast<std::size_t>(PickWeightedIndex(weights))].boxType;
}

// NewBox also announces a change to a box already in its slot, so listeners must expect it for a
// slot they have shown before.
void BoxController::UpdateBox(int id) { boxListeners.Tell(&IBox::NewBox, id); }

void BoxController::OnUpdate() {
  bool attention = false;
  // UpdateInfo stands left of the || on purpose: the other way round, listeners after the first
  // true one would miss their update. The signal is raised at most once per update, however many
  // ask for it.
  boxListeners.Tell([&](IBox& listener) { attention = listener.UpdateInfo() || attention; });
  if (attention) onAttention();
}

}  // namespace verdantOrb
