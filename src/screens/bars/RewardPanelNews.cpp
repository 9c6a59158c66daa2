/*
 * Runs one timed offer at a time: Init opens it and sets a deadline, OnUpdate counts down to it,
 * and the video, the close button or the timeout ends it. These endings meet in Hide, which fades
 * the panel out and then runs the close action given to Init. The isActivate flag is lowered
 * before the fade, so taps and updates during it have no effect.
 */
#include "screens/bars/RewardPanelNews.h"

#include "core/data/SavedDate.h"
#include "core/helpers/StringParser.h"
#include "economy/rewards/RewardController.h"
#include "engine/host/Host.h"
#include "game/VerdantGame.h"
#include "screens/storage/VideoOffer.h"

namespace verdantOrb {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

RewardPanelNews::RewardPanelNews()
    : panelTransform(dynamic_cast<Widget&>(node)),
      closeButton(panelTransform.Find<Button>("closeButton")),
      getButton(panelTransform.Find<Button>("getButton")),
      rewardTransform(panelTransform.Find<Widget>("rewardTransform")),
      rewardHardTransform(panelTransform.Find<Widget>("rewardHardTransform")),
      rewardText(panelTransform.Find<Label>("rewardText")),
      rewardHardText(panelTransform.Find<Label>("rewardHardText")),
      timerText(panelTransform.Find<Label>("timerText")),
      timerSlider(panelTransform.Find<Slider>("timerSlider")) {
  closeButton.onClick.DisconnectAll();
  closeButton.onClick.Connect(*this, [this] { ClosePanel(); });
  getButton.onClick.DisconnectAll();
  getButton.onClick.Connect(*this, [this] { GetReward(); });
  // The panel starts hidden and inert until Init opens it.
  panelTransform.alpha = 0;
  panelTransform.interactable = false;
  panelTransform.SetActive(false);
}

void RewardPanelNews::Init(PanelNewsMessage& panelNewsMessage, bool hard, int64_t rewardMoney, float seconds,
                           Action close) {
  if (Device().isDebugBuild) Log::Error("Init RewardPanelNews");
  reward = rewardMoney;
  time = seconds;
  isHard = hard;
  rewardTransform.SetActive(!isHard);
  rewardHardTransform.SetActive(isHard);
  (isHard ? rewardHardText : rewardText).SetText(fmt::format("+{}", reward));
  // The deadline is stored rather than a running sum, so the countdown does not depend on the
  // frame rate.
  needDateTime = ProfileNow().AddSeconds(time);
  timer = time;
  isActivate = true;
  closeAction = std::move(close);
  panelTransform.SetActive(true);
  panelTransform.alpha = 0;
  panelTransform.interactable = true;
  Reanimate(panelTransform).To(panelTransform.alpha, 1.f, kFadeSeconds);
  panelNewsMessage.Display(false);
}

void RewardPanelNews::OnUpdate() {
  if (!isActivate) return;
  timer = needDateTime - ProfileNow();
  timerText.SetText(StringParser::GetTimeString(static_cast<float>(std::max(timer, 0.0))));
  // With 4 s left of 10 the slider stands at 0.4. A zero duration would divide by zero, so it
  // shows 0.
  timerSlider.SetValue(time > 0 ? static_cast<float>(std::clamp(timer / time, 0.0, 1.0)) : 0);
  if (timer < 0) Hide();
}

void RewardPanelNews::GetReward() {
  if (!isActivate) return;
  const bool hard = isHard;
  // The reward takes an int, so a larger amount is capped: 3000000000 pays 2147483647.
  const int amount = static_cast<int>(std::min<int64_t>(reward, std::numeric_limits<int>::max()));
  OfferVideo(isHard ? WatchAdsTypeEnum::RewardNewsPanelHardMoney : WatchAdsTypeEnum::RewardNewsPanelMoney,
             [this, hard, amount] {
               // A video that ends after the offer ran out still pays what it was watched for, once.
               if (VerdantGame::IsAwake()) {
                 VerdantGame::Instance().RewardController().GetReward(
                     RewardInfo(hard ? RewardTypeEnum::HardMoney : RewardTypeEnum::Money, amount,
                                ItemsTypeEnum::None, EventPlayerType::None, 1));
               }
               // Returns at once if the offer has already timed out, so the close action is not
               // run a second time.
               ClosePanel();
             });
}

void RewardPanelNews::ClosePanel() {
  if (!isActivate) return;
  if (!buttonClickAudioClip.empty()) Sounds().Play(buttonClickAudioClip);
  Hide();
}

void RewardPanelNews::Hide() {
  isActivate = false;
  // A close during the fade-in jumps to full opacity, so the fade-out starts from 1.
  panelTransform.alpha = 1;
  Reanimate(panelTransform).To(panelTransform.alpha, 0.f, kFadeSeconds).Then([this] {
    panelTransform.interactable = false;
    panelTransform.SetActive(false);
    // The action is moved out before it is called, which leaves the member empty and free to be
    // set again from inside the call.
    if (Action close = std::exchange(closeAction, nullptr)) close();
  });
}

}  // namespace verdantOrb
