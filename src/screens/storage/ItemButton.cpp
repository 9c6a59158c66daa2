/*
 * Shows one stored stack and keeps its row in one of three states: blocked, in force or ready to
 * start. Init binds the stack, fills the texts and registers the row with the items controller and
 * for language changes. From then on the controller's callbacks redo the state through CheckBlock,
 * CheckActivate and CheckStart, in that order, since each relies on the flags set by the ones
 * before it. OnDestroy undoes both registrations.
 */
#include "screens/storage/ItemButton.h"

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/ScreenInfoItem.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

ItemButton::ItemButton(ItemsController& controller)
    : controller(controller),
      infoButton(node.Find<Button>("infoButton")),
      nameItemText(node.Find<Label>("nameItemText")),
      topText(node.Find<Label>("topText")),
      countText(node.Find<Label>("infoButton/countText")),
      iconImage(node.Find<Image>("infoButton/iconImage")),
      blockPanel(node.Find<Widget>("blockPanel")),
      messageBlockText(node.Find<Label>("blockPanel/messageBlockText")),
      startPanel(node.Find<Widget>("startPanel")),
      messageStartText(node.Find<Label>("startPanel/messageStartText")),
      startButton(node.Find<Button>("startPanel/startButton")),
      activePanel(node.Find<Widget>("activePanel")),
      activeSlider(node.Find<Slider>("activePanel/activeSlider")),
      activeSliderText(node.Find<Label>("activePanel/activeSliderText")) {
  activeSlider.acceptsTouches = false;
}

void ItemButton::Init(Live<ItemInfoSave> stack) {
  keyMessageBlock.clear();
  // The configuration is looked up before the stack is moved into the member; afterwards the
  // parameter may no longer be read.
  curConfig = controller.GetInfoItem(stack->item, stack->eventType);
  curInfoSave = std::move(stack);
  curLvl = curInfoSave->lvl;
  UpdateInfoItem();
  SetBaseParameters();
  SetSpecificParameters();
  CheckBlock();
  CheckActivate();
  CheckStart();
  // Registration comes last, once the configuration, level and flags that the callbacks read are
  // in place.
  controller.AddItemButtonListener(*this);
  DataManager::Instance().AddLanguageListener(*this);
}

void ItemButton::UpdateInfoItem() {
  countItems = curInfoSave ? curInfoSave->count : 0;
  countText.SetText(fmt::format("×{}", countItems));
}

// Also runs on every language change, so the old click handler is dropped first; otherwise one
// press would open the info screen several times.
void ItemButton::SetBaseParameters() {
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { DisplayInfo(); });
  if (!curConfig) return;
  nameItemText.SetText(Localised(curConfig->keyTitle));
  ShowSprite(iconImage, curConfig->iconSprite);
}

void ItemButton::SetSpecificParameters() {
  if (!curConfig) return;
  topText.SetText(curConfig->GetTopText(curLvl));
  messageStartText.SetText(curConfig->GetStartText(curLvl));
}

void ItemButton::CheckBlock() {
  // A row without a configuration counts as blocked with an empty message, so neither the block
  // panel nor the start panel appears.
  const InfoCanUseItem answer =
      curConfig ? controller.CanUse(curConfig->type, EventType(), curLvl) : InfoCanUseItem(false, "");
  isBlock = !answer.IsCanUse;
  // A piece that is only crafted with has nothing to say, and no empty tag stands in for its button.
  blockPanel.SetActive(isBlock && !answer.KeyMessage.empty());
  if (!isBlock) return;
  keyMessageBlock = answer.KeyMessage;
  messageBlockText.SetText(keyMessageBlock.empty() ? std::string() : Localised(keyMessageBlock));
}

// A blocked row is never shown as in force, even if a record for its type and level exists.
void ItemButton::CheckActivate() {
  if (isBlock || !curConfig) {
    activePanel.SetActive(false);
    isActive = false;
    return;
  }
  const auto record = DataManager::Instance().GetInfoActivateItem(curConfig->type, curLvl);
  isActive = record != nullptr;
  activePanel.SetActive(isActive);
  if (!isActive) return;
  activeSlider.SetValue(0);
  // The row starts at zero until the next OnUpdateDay brings the real progress. A record from day
  // 3 to day 8 reads "0/5"; one that starts and ends on the same day reads "0/1" instead of "0/0".
  activeSliderText.SetText(fmt::format("{}/{}", 0, std::max(1, record->EndDayId - record->StartDayId)));
}

void ItemButton::CheckStart() {
  startPanel.SetActive(!isBlock && !isActive);
  // The start button is wired only while its panel is visible, and the old handler goes first, so
  // repeated checks do not stack up starts.
  if (!startPanel.IsActiveSelf()) return;
  startButton.onClick.DisconnectAll();
  startButton.onClick.Connect(*this, [this] { StartItem(); });
}

// The click sounds in any case, but nothing opens without the info screen or a configuration.
void ItemButton::DisplayInfo() {
  Sounds().Play(buttonClickAudioClip);
  auto* info = GUIController::Instance().FoundScreen<ScreenInfoItem>();
  if (!info || !curConfig) return;
  info->Init(*curConfig, curInfoSave);
  GUIController::Instance().ShowScreen(*info, false);
}

void ItemButton::StartItem() {
  Sounds().Play(buttonClickAudioClip);
  // The controller starts one piece at most: a second press finds the item in force.
  if (curConfig) controller.ActivateItem(curConfig->type, curConfig->eventType, curLvl);
}

void ItemButton::OnUpdateTimer(ItemsTypeEnum type, int level,
                               const std::optional<ItemDisplayProgress>& progress) {
  OnUpdateDay(type, level, progress);
}

void ItemButton::OnUpdateDay(ItemsTypeEnum type, int level,
                             const std::optional<ItemDisplayProgress>& progress) {
  // Several rows can share a type at different levels, so progress is taken only when both match.
  // An empty progress leaves the last display as it is.
  if (type != TypeItem() || level != curLvl || !progress) return;
  // Percent is used as a fraction: 0.5 puts the slider in the middle, and anything above 1 stays
  // at the end.
  activeSlider.SetValue(std::clamp(progress->Percent, 0.f, 1.f));
  activeSliderText.SetText(fmt::format("{}/{}", progress->StartDay, progress->EndDay));
}

// When an item of this type starts, types checked daily ask the controller again, while the others
// are unblocked without asking. A row of another level always asks again: if level 2 starts, the
// level 1 row may now be refused.
void ItemButton::OnActivate(ItemsTypeEnum type, int level, EventPlayerType) {
  if (type != TypeItem()) return;
  if (curConfig->needCheckEveryDay) {
    CheckBlock();
  } else {
    blockPanel.SetActive(false);
    isBlock = false;
  }
  if (level != curLvl) CheckBlock();
  CheckActivate();
  CheckStart();
}

// The row of the level that ended keeps its block flag unless its type is checked daily; the other
// levels ask again, since the end may free them.
void ItemButton::OnDeactivate(ItemsTypeEnum type, int level, EventPlayerType) {
  if (type != TypeItem()) return;
  if (level != curLvl || curConfig->needCheckEveryDay) CheckBlock();
  CheckActivate();
  CheckStart();
}

// Only types whose permission depends on the day are asked again; the other rows keep their state.
void ItemButton::CheckCanUse() {
  if (!curConfig || !curConfig->needCheckEveryDay) return;
  CheckBlock();
  CheckActivate();
  CheckStart();
}

void ItemButton::OnLanguageChange(TypeLanguageEnum) {
  SetBaseParameters();
  SetSpecificParameters();
  // The block message is translated again from its stored key, without asking the controller.
  if (!keyMessageBlock.empty()) messageBlockText.SetText(Localised(keyMessageBlock));
}

void ItemButton::OnDestroy() {
  // At shutdown the game or the data manager may be gone before the row, so each is checked before
  // it is used.
  if (VerdantGame::IsAwake()) controller.RemoveItemButtonListener(*this);
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

}  // namespace verdantOrb
