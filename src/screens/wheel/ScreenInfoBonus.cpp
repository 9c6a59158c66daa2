/*
 * Fills the prize popup and settles the prize when it closes. Init stores the reward with its two
 * callbacks, arms getReward and picks texts and picture by reward type. ClosePopup disarms the
 * flag, calls Grant if it was armed and hides the screen; OnHide then runs the close callback.
 * Before Init the flag is false, so a press only hides the popup.
 */
#include "screens/wheel/ScreenInfoBonus.h"

#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

ScreenInfoBonus::ScreenInfoBonus()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      titleText(Part<Label>("titleText")),
      messageText(Part<Label>("messageText")),
      descriptionText(Part<Label>("descriptionText")),
      statusText(Part<Label>("statusText")),
      iconImage(Part<Image>("glow/iconImage")),
      iconText(Part<Label>("glow/iconText")) {
  // Both buttons close the popup the same way. Older handlers are dropped first, so one press runs
  // ClosePopup once.
  for (Button* button : {&closeButton, &closeSecondButton}) {
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
}

void ScreenInfoBonus::Init(const RewardInfo& rewardInfo, Action close, Action grant) {
  currentRewardInfo = rewardInfo;
  closeAction = std::move(close);
  grantAction = std::move(grant);
  iconImage.SetActive(true);
  iconText.SetActive(false);
  descriptionText.SetActive(false);
  getReward = true;
  VerdantGame& game = VerdantGame::Instance();
  switch (rewardInfo.rewardType) {
    case RewardTypeEnum::Item: {
      const ItemBasicConfig* config =
          game.ItemsController().GetInfoItem(rewardInfo.TypeItem, rewardInfo.TypeEvent);
      // Without a config the texts and picture stay as they were; getReward stays true, so closing
      // still grants.
      if (!config) break;
      titleText.SetText(Localised(config->keyTitle));
      messageText.SetText(Localised(config->keyDescr));
      statusText.SetText(fmt::format("{} {}", Localised(keyLvl), rewardInfo.Lvl));
      ShowSprite(iconImage, config->iconSprite);
      break;
    }
    case RewardTypeEnum::LootBox: {
      if (!BoxController::HasFreeSlot()) {
        descriptionText.SetActive(true);
        // The spin that stands in for the box is given now; closing gives nothing more. The popup shows
        // that spin rather than what an earlier prize left on it.
        Grant();
        getReward = false;
        ShowDisplay(RewardTypeEnum::FreeSpins, 1);
        break;
      }
      // For a box, countReward holds the box type rather than an amount, which is why the status
      // line counts a fixed 1.
      const BoxInfo* info = game.BoxController().GetInfoBox(static_cast<TypeBoxEnum>(rewardInfo.countReward));
      if (!info) break;
      titleText.SetText(Localised(info->keyTitle));
      messageText.SetText(Localised(info->keyDescr));
      statusText.SetText(CountOf(1, keyCountValue));
      ShowSprite(iconImage, info->iconSprite);
      break;
    }
    case RewardTypeEnum::Money:
    case RewardTypeEnum::HardMoney:
    case RewardTypeEnum::FreeSpins: ShowDisplay(rewardInfo.rewardType, rewardInfo.countReward); break;
    default: break;
  }
}

void ScreenInfoBonus::ShowDisplay(RewardTypeEnum type, int count) {
  const RewardDisplayInfo* display = VerdantGame::Instance().RewardController().GetInfoReward(type);
  if (!display) return;
  titleText.SetText(CountOf(count, display->keyTitle));
  messageText.SetText(Localised(display->keyDescription));
  statusText.SetText(CountOf(count, keyAmount));
  ShowSprite(iconImage, display->icon);
}

// The caller's grant replaces the reward controller and is not run in addition to it. With neither
// a callback nor a live game, nothing is given.
void ScreenInfoBonus::Grant() {
  if (grantAction) {
    grantAction();
  } else if (VerdantGame::IsAwake()) {
    VerdantGame::Instance().RewardController().GetReward(currentRewardInfo);
  }
}

void ScreenInfoBonus::ClosePopup() {
  // A press while the popup fades out grants nothing.
  if (!IsShowed()) return;
  PlayClick();
  // The flag is cleared before Grant runs, so a second close, even one made from inside the grant
  // callback, finds it false.
  if (std::exchange(getReward, false)) Grant();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoBonus::OnHide() {
  // The member is emptied before the callback runs. A callback that calls Init for a next prize
  // can therefore store a new close action without losing it, and a second hide runs nothing.
  if (Action close = std::exchange(closeAction, {})) close();
}

}  // namespace verdantOrb
