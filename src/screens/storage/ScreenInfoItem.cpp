/*
 * Shows one stored stack and sells a chosen number of its pieces. Init keeps the config and the
 * stack, UpdateInfo works out how many pieces may be sold, and UpdateDataSlider selects them all.
 * The plus and minus buttons and the slider then move countSell between 0 and countItems, and each
 * path ends in UpdateInfoSell, which redraws price and count. SellItem takes the pieces out, pays,
 * reads the stack again and hides the screen.
 */
#include "screens/storage/ScreenInfoItem.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "game/VerdantGame.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

ScreenInfoItem::ScreenInfoItem()
    : closeButton(Part<Button>("closeButton")),
      sellButton(Part<Button>("sell/sellButton")),
      addItem(Part<Button>("sell/counter/addItem")),
      removeItem(Part<Button>("sell/counter/removeItem")),
      itemsSlider(Part<Slider>("sell/itemsSlider")),
      iconImage(Part<Image>("iconImage")),
      nameItemText(Part<Label>("nameItemText")),
      topItemText(Part<Label>("topItemText")),
      countItemText(Part<Label>("countItemText")),
      descrText(Part<Label>("descrText")),
      helperText(Part<Label>("helperText")),
      countText(Part<Label>("sell/counter/countText")),
      priceText(Part<Label>("sell/sellButton/label")) {
  // Earlier click handlers are dropped first, so one press runs just the action bound here.
  const auto bind = [this](Button& button, Action action) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, std::move(action));
  };
  bind(closeButton, [this] { ClosePopup(); });
  bind(sellButton, [this] { SellItem(); });
  bind(addItem, [this] { ChangeCountSell(1); });
  bind(removeItem, [this] { ChangeCountSell(-1); });
  itemsSlider.onChanged.Connect(*this, [this](float value) { ChangeSlider(value); });
}

// The config is kept by address, so it has to outlive its use by this screen. Until Init has run,
// UpdateInfo changes nothing and SellItem refuses.
void ScreenInfoItem::Init(const ItemBasicConfig& config, Live<ItemInfoSave> stack) {
  curConfig = &config;
  curInfoSave = std::move(stack);
  UpdateInfo();
}

void ScreenInfoItem::UpdateInfo() {
  if (!curConfig || !curInfoSave) return;
  countItems = curInfoSave->count;
  // One piece is held back while this type and level has an activated item: a stack of 3 offers 2
  // for sale. The clamp below keeps an empty stack from giving -1.
  if (DataManager::Instance().GetInfoActivateItem(curConfig->type, curInfoSave->lvl)) --countItems;
  countItems = std::max(countItems, 0);
  countItemText.SetText(fmt::format("×{}", countItems));
  topItemText.SetText(curConfig->GetTopText(curInfoSave->lvl));
  nameItemText.SetText(Localised(curConfig->keyTitle));
  descrText.SetText(Localised(curConfig->keyDescr));
  helperText.SetText(curConfig->GetStartText(curInfoSave->lvl));
  ShowSprite(iconImage, curConfig->iconSprite);
  UpdateDataSlider();
}

void ScreenInfoItem::UpdateDataSlider() {
  countSell = countItems;
  itemsSlider.SetValue(countItems > 0 ? 1.f : 0.f);
  UpdateInfoSell();
}

// Levels count from 1 and rows from 0, so level 3 reads row 2. A level outside the table is priced
// at 0 instead of reading past its end.
int ScreenInfoItem::UnitPrice() const {
  if (!curConfig || !curInfoSave) return 0;
  const std::vector<ItemLevel> levels = curConfig->CreateItemLevel();
  const int row = curInfoSave->lvl - 1;
  return row >= 0 && row < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(row)].Cost : 0;
}

void ScreenInfoItem::UpdateInfoSell() {
  // Widened before multiplying: 3000 pieces at 1000000 each make 3000000000, more than a 32-bit
  // int holds.
  priceText.SetText(fmt::format("{}", static_cast<int64_t>(countSell) * UnitPrice()));
  countText.SetText(fmt::format("{}/{}", countSell, countItems));
  sellButton.interactable = countSell > 0;
}

void ScreenInfoItem::ChangeCountSell(int delta) {
  PlayClick();
  countSell = std::clamp(countSell + delta, 0, countItems);
  // With 3 of 4 pieces chosen the slider stands at 0.75; with nothing to sell it stays at 0, which
  // avoids dividing by zero.
  itemsSlider.SetValue(countItems > 0 ? static_cast<float>(countSell) / static_cast<float>(countItems) : 0.f);
  UpdateInfoSell();
}

// Rounds to the nearest whole piece: 0.5 of 5 pieces is 2.5 and selects 3.
void ScreenInfoItem::ChangeSlider(float value) {
  // The slider runs from 0 to 1 over the pieces that may be sold.
  countSell =
      std::clamp(static_cast<int>(std::lround(value * static_cast<float>(countItems))), 0, countItems);
  UpdateInfoSell();
}

void ScreenInfoItem::SellItem() {
  PlayClick();
  if (!IsShowed() || countSell <= 0 || !curConfig || !curInfoSave) return;
  const int sold = std::min(countSell, countItems);
  // Level, event type and price are taken before RemoveItem changes the stack they are read from.
  const int level = curInfoSave->lvl;
  const EventPlayerType eventType = curInfoSave->eventType;
  const int64_t money = static_cast<int64_t>(sold) * UnitPrice();
  // Cleared before the pieces and the money move, so a call coming back in during those steps
  // stops at the check above. UpdateInfo later selects whatever is left of the stack.
  countSell = 0;
  VerdantGame::Instance().ItemsController().RemoveItem(curConfig->type, level, eventType, sold);
  DataManager::Instance().AddMoney(money);
  UpdateInfo();
  GUIController::Instance().HideScreen(*this);
}

// Shared by the close button and Back. The onPopupClosed callback runs before the screen is told
// to hide.
void ScreenInfoItem::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

// Each Hold is matched by the Release in OnHide.
void ScreenInfoItem::OnShow() { pause.Hold(); }

void ScreenInfoItem::OnHide() { pause.Release(); }

}  // namespace verdantOrb
