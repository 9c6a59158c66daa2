/*
 * Builds the day tiles once and refills them at each showing from the daily reward manager. LookOf
 * turns a config row into an icon and a text, and the tile takes the result together with its
 * claim state. The close buttons, the claim button and the back button all end in ClosePopup,
 * which claims a due bonus before hiding the popup.
 */
#include "screens/dailybonus/ScreenDailyBonus.h"

#include "core/screens/GUIController.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/dailybonus/ItemDailyReward.h"
#include "screens/storage/EconomyText.h"

namespace verdantOrb {
namespace {

struct TileLook {
  std::string icon;
  std::string description;
};

TileLook LookOf(const DailyBonusInfo& row, const std::string& keyCount) {
  VerdantGame& game = VerdantGame::Instance();
  switch (row.rewardType) {
    case RewardTypeEnum::LootBox: {
      // For a loot box countReward holds the box type, not an amount; a type with no info leaves
      // the tile's icon and text empty.
      const BoxInfo* box = game.BoxController().GetInfoBox(static_cast<TypeBoxEnum>(row.countReward));
      if (!box) return {};
      return {box->iconSprite, Localised(box->keyTitle)};
    }
    case RewardTypeEnum::Item: {
      const ItemBasicConfig* item = game.ItemsController().GetInfoItem(row.item, EventPlayerType::None);
      if (!item) return {};
      return {item->iconSprite, Localised(item->keyTitle)};
    }
    default: {
      // Without display info the icon is empty but the amount is still shown.
      const RewardDisplayInfo* display = game.RewardController().GetInfoReward(row.rewardType);
      return {display ? display->icon : std::string(), CountOf(row.countReward, keyCount)};
    }
  }
}

}  // namespace

ScreenDailyBonus::ScreenDailyBonus()
    : closeButton(dynamic_cast<Button*>(Root().TryFind("closeButton"))),
      closeSecondButton(dynamic_cast<Button*>(Root().TryFind("closeSecondButton"))),
      getButton(Part<Button>("getButton")) {
  for (Button* button : {closeButton, closeSecondButton, &getButton}) {
    if (!button) continue;
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
  Widget& days = Part("days");
  for (int i = 0; i < DailyBonusConfig::kDays; ++i) {
    Widget& tile = LoadLayout("components/DailyRewardTile", days);
    tile.name = std::to_string(i);
    items.push_back(&tile.Add<ItemDailyReward>());
  }
}

void ScreenDailyBonus::OnShow() {
  const bool due = VerdantGame::Instance().DailyRewardManager().NeedDailyReward();
  FillTiles();
  // The second close button gives way to the claim button while a bonus is due, so the two are not
  // shown together.
  if (closeSecondButton) closeSecondButton->SetActive(!due);
  getButton.SetActive(due);
  pause.Hold();
}

void ScreenDailyBonus::FillTiles() {
  const DailyRewardManager& manager = VerdantGame::Instance().DailyRewardManager();
  const auto& rows = manager.DailyConfig().DailyBonusInfos;
  // Stops at the shorter list, so a config with fewer rows leaves the remaining tiles as they
  // were.
  for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
    const int day = static_cast<int>(i);
    const DailyTileState state = manager.TileState(day);
    const TileLook look = LookOf(rows[i], keyCount);
    items[i]->Init(rows[i].rewardType, look.icon, look.description, day, state.isOpen, state.isGet,
                   state.isCurrentDay);
  }
}

void ScreenDailyBonus::ClosePopup() {
  // A further click once the popup no longer counts as showed must neither claim nor play a sound.
  if (!IsShowed()) return;
  DailyRewardManager& manager = VerdantGame::Instance().DailyRewardManager();
  if (manager.NeedDailyReward()) {
    Sounds().Play(buttonClickGetAudioClip);
    manager.GetDailyReward();
  } else {
    PlayClick();
  }
  // The bonus greets a start or the end of a tutorial step; it is no pause of play that an ad may follow.
  GUIController::Instance().HideScreen(*this);
}

}  // namespace verdantOrb
