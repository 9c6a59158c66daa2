/*
 * Runs the top bar's wheel widget: its sliding panel, its countdown and its pulsing icon. Init
 * records where the panels belong, moves them out to the left and registers for the wheel
 * controller's events, which then drive the countdown and the pulse. DisplayReward and
 * DeactivateRewardPanel slide the panel between the two places that Init set, so Init must run
 * before them.
 */
#include "screens/wheel/ViewerLuckyWheel.h"

#include <algorithm>

#include "core/helpers/StringParser.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"

namespace verdantOrb {
namespace {

constexpr float kSlideSeconds = 1;
// As the tile's layout places the wheel above its countdown.
constexpr float kTileSize = 76;
constexpr float kIconTopWithTimer = 4;

}  // namespace

ViewerLuckyWheel::ViewerLuckyWheel()
    : timerPresent(node.Find<Label>("timerPresent")),
      videoRewardTransform(node.Find<Widget>("videoRewardTransform")),
      videoRewardDisableTransform(node.Find<Widget>("videoRewardDisableTransform")),
      iconReward(node.Find<Widget>("iconReward")),
      openWheelButton(node.Find<Button>("openWheelButton")),
      openSecondWheelButton(dynamic_cast<Button*>(node.TryFind("openSecondWheelButton"))) {}

// Moves left by a little more than the panel's own width, so its right edge ends up left of where
// its left edge was. With a width of 200 and a shown x of 10, the result is 10 - 220 = -210.
float ViewerLuckyWheel::HiddenX(const Widget& panel, float shownX) const {
  return shownX - kSlideShare * panel.size.x;
}

void ViewerLuckyWheel::Init() {
  videoRewardTransform.SetActive(false);
  // The layout's own offset is the shown place, so it must be read before the next line moves the
  // panel out.
  videoRewardX = videoRewardTransform.offset.x;
  videoRewardTransform.offset.x = HiddenX(videoRewardTransform, videoRewardX);
  videoRewardDisableTransform.SetActive(false);
  videoRewardDisableX = videoRewardDisableTransform.offset.x;
  videoRewardDisableTransform.offset.x = HiddenX(videoRewardDisableTransform, videoRewardDisableX);
  // The countdown shows only while the next prizes are on their way; before the wheel is first opened there
  // is none, and a row of zeros would read as a fault.
  ShowTimer(VerdantGame::IsAwake() && VerdantGame::Instance().FortuneWheelController().IsInitTimer());
  // The flag keeps the listener from being added twice and tells OnDestroy whether there is one to
  // remove.
  if (!isRegistered && VerdantGame::IsAwake()) {
    VerdantGame::Instance().FortuneWheelController().AddLuckyListener(*this);
    isRegistered = true;
  }
  for (Button* button : {&openWheelButton, openSecondWheelButton}) {
    // The second button is optional in the layout; its pointer is null when it isn't found.
    if (!button) continue;
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { OpenWheel(); });
  }
}

void ViewerLuckyWheel::OpenWheel() {
  Sounds().Play(buttonClickAudioClip);
  GUIController::Instance().ShowScreen("ScreenFortuneWheel", false);
}

void ViewerLuckyWheel::DisplayReward() {
  Widget& panel = videoRewardTransform;
  Reanimate(panel).To(panel.offset.x, HiddenX(panel, videoRewardX), 0);
  // Puts the panel at its hidden place before it is activated, so the slide starts from there
  // wherever an earlier one ended.
  panel.offset.x = HiddenX(panel, videoRewardX);
  panel.SetActive(true);
  Reanimate(panel).To(panel.offset.x, videoRewardX, kSlideSeconds).Then([this] { Pulse(); });
}

void ViewerLuckyWheel::DeactivateRewardPanel() {
  Widget& panel = videoRewardTransform;
  // The panel stays active until the slide ends, or it would vanish at once. The captured
  // reference names the member widget, so it outlives this call.
  Reanimate(panel).To(panel.offset.x, HiddenX(panel, videoRewardX), kSlideSeconds).Then([&panel] {
    panel.SetActive(false);
  });
}

void ViewerLuckyWheel::Pulse() {
  // Ends the pending wait, so a pulse called from outside restarts the interval instead of adding
  // a second chain beside it.
  pulse.Stop();
  // An interrupted pulse can leave the icon anywhere between 1 and 1.2, so each one starts from
  // normal size.
  iconReward.scale = Vec3(1);
  Reanimate(iconReward).To(iconReward.scale, Vec3(1.2f, 1.2f, 1), 0.5f).To(iconReward.scale, Vec3(1), 0.2f);
  pulse = StartRoutine(PulseAgain());
}

Routine ViewerLuckyWheel::PulseAgain() {
  co_await RealSeconds(kPulseWaitSeconds);
  Pulse();
}

// An icon 60 high gets y = (76 - 60) / 2 = 8 when alone, and 4 with the countdown below it.
void ViewerLuckyWheel::ShowTimer(bool isShown) {
  timerPresent.SetActive(isShown);
  // Alone, the wheel sits in the middle of its tile.
  iconReward.offset.y = isShown ? kIconTopWithTimer : (kTileSize - iconReward.size.y) / 2;
}

void ViewerLuckyWheel::OnDateChange(float timerTotalSeconds) {
  // The first tick brings back a countdown that Init or OnActivatePanel had hidden, and moves the
  // icon up to make room.
  if (!timerPresent.IsActiveSelf()) ShowTimer(true);
  ShowText(timerPresent, StringParser::GetTimeString(std::max(timerTotalSeconds, 0.f), false));
}

void ViewerLuckyWheel::OnActivatePanel(bool, bool needAnimation) {
  // With an animation when the countdown has run out.
  if (!needAnimation) return;
  ShowTimer(false);
  Pulse();
}

void ViewerLuckyWheel::OnActivateTimerLucky(bool activate) {
  if (!activate) Pulse();
}

void ViewerLuckyWheel::OnDestroy() {
  if (isRegistered && VerdantGame::IsAwake())
    VerdantGame::Instance().FortuneWheelController().RemoveLuckyListener(*this);
}

}  // namespace verdantOrb
