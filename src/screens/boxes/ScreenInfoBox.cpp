/*
 * Shows the details of one box slot: its possible rewards, the time left and the ways to open it.
 * Init picks the slot and registers the popup as a box listener, NewBox fills it, and UpdateInfo
 * keeps timer and price current until the box is ready. Opening goes through the box controller,
 * and hiding the popup ends both the pause and the registration.
 */
#include "screens/boxes/ScreenInfoBox.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/helpers/StringParser.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"
#include "screens/boxes/LootBoxRewardUI.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"
#include "screens/storage/VideoOffer.h"
#include "screens/upgrades/Payment.h"

namespace verdantOrb {
namespace {

// Callers must know that the game is awake.
BoxController& Boxes() { return VerdantGame::Instance().BoxController(); }

}  // namespace

ScreenInfoBox::ScreenInfoBox()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      iconImage(Part<Image>("iconImage")),
      titleText(Part<Label>("titleText")),
      descriptionText(Part<Label>("descriptionText")),
      panelOpen(Part("panelOpen")),
      openButton(Part<Button>("panelOpen/openButton")),
      timerTransform(Part("timerTransform")),
      sliderText(Part<Label>("timerTransform/sliderText")),
      openFreeButton(Part<Button>("buttons/openFreeButton")),
      openNowButton(Part<Button>("buttons/openNowButton")),
      costOpenText(Part<Label>("buttons/openNowButton/label")) {
  // Handlers take the button's place in full: whatever was connected before is dropped, then the
  // given method is called on this screen.
  const auto bind = [this](Button& button, void (ScreenInfoBox::*action)()) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  bind(closeButton, &ScreenInfoBox::ClosePopup);
  bind(closeSecondButton, &ScreenInfoBox::ClosePopup);
  bind(openFreeButton, &ScreenInfoBox::OpenForVideo);
  bind(openNowButton, &ScreenInfoBox::OpenNow);
  bind(openButton, &ScreenInfoBox::OpenReady);
  Widget& content = Part("rewards");
  for (int i = 0; i < BoxInfoConfig::kRewardRows; ++i) {
    Widget& row = LoadLayout("components/LootBoxReward", content);
    row.name = std::to_string(i);
    rewardRows.push_back(&row);
    rewards.push_back(&row.Add<LootBoxRewardUI>());
  }
}

// The id is stored first because NewBox ignores any other. The flag keeps a second Init, made
// before the popup was hidden, from registering it twice.
void ScreenInfoBox::Init(int id) {
  idBox = id;
  if (!isRegistered) Boxes().AddBoxListener(*this);
  isRegistered = true;
  NewBox(id);
}

void ScreenInfoBox::NewBox(int id) {
  if (id != idBox) return;
  boxData = DataManager::Instance().GetInfoBox(idBox);
  if (!boxData) return;
  // Back to the counting-down look, since the popup may last have shown a ready box.
  panelOpen.SetActive(false);
  timerTransform.SetActive(true);
  openFreeButton.SetActive(true);
  openNowButton.SetActive(true);
  isNeedOpen = false;
  for (Widget* row : rewardRows) row->SetActive(false);
  const BoxInfo* info = Boxes().GetInfoBox(boxData->typeBox);
  if (!info) return;
  ShowSprite(iconImage, info->iconSprite);
  titleText.SetText(Localised(info->keyTitle));
  descriptionText.SetText(Localised(info->keyDescr));
  const RewardController& rewardController = VerdantGame::Instance().RewardController();
  for (std::size_t i = 0; i < info->rewards.size() && i < rewards.size(); ++i) {
    const BoxReward& row = info->rewards[i];
    // A reward without a count leaves its row hidden and the others in place: counts of 3, 0 and 1
    // show rows 0 and 2.
    if (row.countReward == 0) continue;
    const RewardDisplayInfo* display = rewardController.GetInfoReward(row.rewardType);
    const std::string title = row.rewardType == RewardTypeEnum::Item ? CountOf(row.countReward, keyPieces)
                                                                     : Localised(row.keyTitle);
    // A reward type with no display info gets the gift sign as its icon.
    rewards[i]->Init(display ? display->icon : std::string("🎁"), title);
    rewardRows[i]->SetActive(true);
  }
  // Fills in time and price at once, so the popup does not open with those of the previous box.
  UpdateInfo();
}

// The result is false on every path, as this popup has nothing to announce. Once the box is ready
// the work stops until NewBox clears the flag.
bool ScreenInfoBox::UpdateInfo() {
  if (isNeedOpen || !boxData) return false;
  const double left = BoxController::SecondsLeft(idBox);
  ShowText(sliderText, StringParser::GetTimeString(static_cast<float>(std::max(left, 0.0))));
  if (left < 0) {
    timerTransform.SetActive(false);
    openFreeButton.SetActive(false);
    openNowButton.SetActive(false);
    panelOpen.SetActive(true);
    isNeedOpen = true;
    return false;
  }
  // Asked anew on each update, so the label and the affordable look follow the controller's
  // current price and the player's crystals.
  costOpen = BoxController::OpenNowPrice(idBox);
  ShowText(costOpenText, std::to_string(costOpen));
  looks.Show(openNowButton, costOpenText, DataManager::Instance().HardMoney() >= costOpen);
  return false;
}

void ScreenInfoBox::OpenForVideo() {
  PlayClick();
  const int id = idBox;
  // Only the id is captured, so the callback keeps to the box the video was started for even if
  // the popup is closed or shows another by then.
  OfferVideo(WatchAdsTypeEnum::SpeedingOpenBox, [id] {
    if (VerdantGame::IsAwake() && VerdantGame::Instance().BoxController().SpeedUpForVideo(id))
      VerdantGame::Instance().BoxController().UpdateBox(id);
  });
}

void ScreenInfoBox::OpenNow() {
  PlayClick();
  // A press that arrives once the popup is no longer shown must not spend anything.
  if (!IsShowed()) return;
  // Read before the attempt, so the offer below uses the price that applied when the button was
  // pressed.
  const int price = BoxController::OpenNowPrice(idBox);
  if (Boxes().OpenNow(idBox)) {
    GUIController::Instance().HideScreen(*this);
    return;
  }
  // A refusal at no cost is not a lack of crystals, so nothing is offered and the popup stays
  // open.
  if (price <= 0) return;
  OfferMissing(price, DataManager::Instance().HardMoney(), RewardTypeEnum::HardMoney);
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoBox::OpenReady() {
  PlayClick();
  if (!IsShowed() || !boxData) return;
  Boxes().OpenBox(boxData->typeBox, boxData->id);
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoBox::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoBox::OnShow() { pause.Hold(); }

void ScreenInfoBox::OnHide() {
  pause.Release();
  Unregister();
}

// The flag is cleared even when the game has gone, so a repeated call does nothing and the next
// Init registers afresh.
void ScreenInfoBox::Unregister() {
  if (isRegistered && VerdantGame::IsAwake()) Boxes().RemoveBoxListener(*this);
  isRegistered = false;
}

}  // namespace verdantOrb
