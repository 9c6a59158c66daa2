/*
 * Runs a spin from the click to the prize, and keeps buttons, sectors and countdowns in step with
 * the wheel controller. The controller chooses the prize first; StartSpin then lets WheelAnimator
 * turn the face, and its end arrives in WheelEnd. From there OnUpdate turns the face until the
 * winner lies in a stop window, waits, and calls Stop, which opens the prize popup. That popup's
 * callbacks claim the prize and reset the wheel. canSpin stays false from the start of a spin
 * until Stop.
 */
#include "screens/wheel/ScreenFortuneWheel.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/helpers/StringParser.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"
#include "screens/storage/VideoOffer.h"
#include "screens/upgrades/Payment.h"
#include "screens/wheel/FortuneWheelEvents.h"
#include "screens/wheel/ScreenInfoBonus.h"
#include "screens/wheel/SectorWheel.h"
#include "screens/wheel/WheelFace.h"

namespace verdantOrb {
namespace {

// Equal to WheelAnimator::kEndSpeed, so the speed doesn't jump when OnUpdate takes the turn over.
constexpr float kStartSpeed = 200;
constexpr float kLeastSpeed = 20;
// Slightly longer than the animation's three seconds, so the sound comes about when the screen
// takes over the turn.
constexpr double kSpinSoundSeconds = 3.1;

WheelFace& MakeFace(Widget& holder) {
  auto& face = holder.AddChild<WheelFace>("spinMainButton");
  face.Stretch();
  // Drawn below the pointer, which the layout puts after it.
  face.SetSiblingIndex(0);
  return face;
}

}  // namespace

// Members are built in the order the class declares them: luckSpinText must stay ahead of
// luckySpinViewer, and wheelTr and wheelEvent ahead of wheelAnimator, because the later ones are
// given the earlier ones.
ScreenFortuneWheel::ScreenFortuneWheel()
    : luckSpinText(Part<Label>("luckSpinText")),
      luckySpinViewer(&luckSpinText),
      timerUpdateText(Part<Label>("timerUpdateText")),
      timerLuckyText(Part<Label>("timerTransform/timerLuckyText")),
      updateRewardButton(Part<Button>("updateRewardButton")),
      closeButton(Part<Button>("closeButton")),
      wheelTr(MakeFace(Part("wheelHolder"))),
      spinButton(Part<Button>("spinButton")),
      spinAdsButton(Part<Button>("spinAdsButton")),
      spinDisableButton(Part<Button>("spinDisableButton")),
      timerTransform(Part("timerTransform")),
      wheelEvent(wheelTr.Add<FortuneWheelEvents>()),
      wheelAnimator(wheelTr.Add<WheelAnimator>(wheelTr, wheelEvent)) {
  luckySpinViewer.Init();
  const auto bind = [this](Button& button, void (ScreenFortuneWheel::*action)()) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  bind(spinButton, &ScreenFortuneWheel::SpinFree);
  bind(spinAdsButton, &ScreenFortuneWheel::SpinForVideo);
  bind(updateRewardButton, &ScreenFortuneWheel::UpdateRewardForVideo);
  bind(closeButton, &ScreenFortuneWheel::ClosePopup);
  // The disabled button stands in for both spin buttons until OnShow calls RefreshButtons.
  spinDisableButton.interactable = false;
  spinDisableButton.SetActive(true);
  spinButton.SetActive(false);
  spinAdsButton.SetActive(false);
}

FortuneWheelController& ScreenFortuneWheel::Controller() {
  return VerdantGame::Instance().FortuneWheelController();
}

void ScreenFortuneWheel::OnStart() {
  // Registers once, and only with a running game; isRegistered also tells OnDestroy whether there
  // is anything to undo.
  if (isRegistered || !VerdantGame::IsAwake()) return;
  Controller().AddLuckyListener(*this);
  isRegistered = true;
}

void ScreenFortuneWheel::RefreshButtons() {
  // A new set is refused while a spin's winner is chosen, so it is not offered then either.
  updateRewardButton.interactable = !Controller().Pending();
  // One of the three spin buttons is visible at a time: the disabled one during a spin, otherwise
  // the free one if a spin can be spent, else the video one.
  spinDisableButton.SetActive(!canSpin);
  spinButton.SetActive(false);
  spinAdsButton.SetActive(false);
  if (!canSpin) return;
  (DataManager::Instance().CheckForSpendLuckySpin(1) ? spinButton : spinAdsButton).SetActive(true);
}

void ScreenFortuneWheel::MakeSectors() {
  // The wheel's configuration is read when the game starts, after the screens were made.
  const int count = Controller().Config().WHEELPARTSCOUNT;
  // Tiles are rebuilt only when their number changes, so later calls keep the same sectors.
  if (static_cast<int>(sectors.size()) == count) return;
  for (SectorWheel* sector : sectors) sector->node.Destroy();
  sectors.clear();
  std::vector<Widget*> tiles;
  for (int i = 0; i < count; ++i) {
    Widget& tile = LoadLayout("components/WheelSector", wheelTr);
    tile.name = fmt::format("Sector{}", i);
    sectors.push_back(&tile.Add<SectorWheel>());
    tiles.push_back(&tile);
  }
  // The face gets the tiles in the order of sectors, so idReward means the same sector in both.
  wheelTr.SetSectors(std::move(tiles));
}

void ScreenFortuneWheel::FillSectors() {
  MakeSectors();
  const auto saved = FortuneWheelController::Sectors();
  // Stops at the shorter list, so a saved set of another length leaves the remaining tiles as they
  // were.
  for (std::size_t i = 0; i < sectors.size() && i < saved.size(); ++i) sectors[i]->Init(saved[i]);
}

void ScreenFortuneWheel::OrderNewSet() {
  // Never under a spin whose winner is chosen: the pointer must come to rest on the prize it shows.
  if (Controller().Pending()) return;
  // The timer comes first, since it brings the new set that FillSectors then reads back.
  Controller().InitTimerNewReward();
  FillSectors();
}

void ScreenFortuneWheel::SpinFree() {
  PlayClick();
  if (!canSpin) return;
  // The controller must accept the spin before the wheel moves, because StartSpin takes the winner
  // from its pending prize.
  switch (Controller().StartSpin()) {
    case FortuneWheelController::SpinResult::Started:
      StartSpin();
      canSpin = false;
      RefreshButtons();
      return;
    case FortuneWheelController::SpinResult::NoSpins:
      // One spin is the price, so an empty balance reports one missing.
      OfferMissing(1, DataManager::Instance().LuckySpin(), RewardTypeEnum::FreeSpins);
      return;
    case FortuneWheelController::SpinResult::AlreadySpinning: return;
  }
}

void ScreenFortuneWheel::SpinForVideo() {
  PlayClick();
  if (!canSpin) return;
  // The video may outlast the screen; the handle lets the callback find out.
  Handle<ScreenFortuneWheel> screen(*this);
  OfferVideo(WatchAdsTypeEnum::StartSpin, [screen] {
    // Checked again, because another spin may have started while the video played.
    if (!screen || !screen->canSpin) return;
    if (Controller().StartSpinForVideo() != FortuneWheelController::SpinResult::Started) return;
    screen->StartSpin();
    screen->canSpin = false;
    screen->RefreshButtons();
  });
}

void ScreenFortuneWheel::StartSpin() {
  StartRoutine(SpinSound());
  speedRotate = kStartSpeed;
  randomMultiplierAngleOne = static_cast<float>(Dice().Range(0, 20));
  randomMultiplierAngleTwo = static_cast<float>(Dice().Range(10, 40));
  idReward = Controller().Pending() ? Controller().Pending()->idReward : 0;
  // First stage: spinRotate is set, but OnUpdate leaves the face alone until WheelEnd sets
  // customAnimationEnabled.
  spinRotate = true;
  isStop = false;
  wheelAnimator.SetEnabled(true);
  customAnimationEnabled = false;
}

Routine ScreenFortuneWheel::SpinSound() {
  co_await Seconds(kSpinSoundSeconds);
  Sounds().Play(clipSpin);
}

void ScreenFortuneWheel::WheelEnd() {
  customAnimationEnabled = true;
  wheelAnimator.SetEnabled(false);
}

bool ScreenFortuneWheel::IsInStopWindow(float z, float angleOne, float angleTwo) {
  // With angles 5 and 10, z may rest between 337 and 355, or between 0 and 12. From a second angle
  // of 22 upward, the upper window is empty and just the lower one stops the wheel. Zero itself
  // lies in neither.
  return (kWindowBelow < z && z < 360 - angleOne) || (0 < z && z < kWindowAbove - angleTwo);
}

void ScreenFortuneWheel::OnUpdate() {
  luckySpinViewer.UpdateLuckySpin();
  const float delta = Clock().Delta();
  if (spinRotate && customAnimationEnabled) {
    wheelTr.SetRotationZ(wheelTr.RotationZ() - speedRotate * delta);
    // Eases toward 20 degrees per second: a frame of 0.1 seconds takes 200 to 182. The max keeps a
    // very long frame from overshooting; at 2 seconds the sum would be -160, and the wheel would
    // turn backwards.
    speedRotate = std::max(speedRotate + (kLeastSpeed - speedRotate) * delta, kLeastSpeed);
    const float z = wheelTr.SectorRotationZ(idReward);
    if (IsInStopWindow(z, randomMultiplierAngleOne, randomMultiplierAngleTwo)) {
      spinRotate = false;
      isStop = true;
      // The wheel rests on its winner for 1.2 seconds before the prize opens; IsSpinning stays
      // true meanwhile through isStop.
      timeAccel = kStopWaitSeconds;
      if (idReward >= 0 && idReward < static_cast<int>(sectors.size()))
        sectors[static_cast<std::size_t>(idReward)]->ActivateSector();
    }
  }
  if (!isStop) return;
  timeAccel -= delta;
  if (timeAccel >= 0) return;
  isStop = false;
  Stop();
}

void ScreenFortuneWheel::Stop() {
  canSpin = true;
  wheelAnimator.SetEnabled(false);
  const auto& pending = Controller().Pending();
  auto* popup = GUIController::Instance().FoundScreen<ScreenInfoBonus>();
  // With no prize or no popup to show, the spin just ends and the buttons come back.
  if (!pending || !popup) {
    RefreshButtons();
    return;
  }
  popup->Init(
      pending->prize, [this] { ResetWheel(); },
      [] {
        if (VerdantGame::IsAwake()) Controller().ClaimPrize();
      });
  GUIController::Instance().ShowScreen(*popup, false);
  Controller().ReportPrize();
}

void ScreenFortuneWheel::ResetWheel() {
  wheelTr.ResetRotation();
  customAnimationEnabled = false;
  // A set whose time ran out during the spin was kept for the winner's sake and is replaced now.
  if (!Controller().IsInitTimer()) OrderNewSet();
  FillSectors();
  RefreshButtons();
  // Hiding the screen releases the pause, so it is taken again only while the wheel is still
  // shown.
  if (IsShowed()) pause.Hold();
}

void ScreenFortuneWheel::UpdateRewardForVideo() {
  PlayClick();
  Handle<ScreenFortuneWheel> screen(*this);
  OfferVideo(WatchAdsTypeEnum::UpdateRewardFortuneWheel, [screen] {
    if (!screen) return;
    screen->PlayClick();
    screen->OrderNewSet();
  });
}

void ScreenFortuneWheel::ClosePopup() {
  // A second close while hidden would otherwise announce the closing and play the click again.
  if (!IsShowed()) return;
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenFortuneWheel::OnShow() {
  wheelEvent.onWheelEnd = [this] { WheelEnd(); };
  if (!Controller().IsInitTimer()) OrderNewSet();
  FillSectors();
  if (IsSpinning()) {
    // A spin left while it turned, however far it had come, turns again from the start and gives its
    // prize: the wheel was put back to zero when it was hidden.
    isStop = false;
    spinRotate = true;
    customAnimationEnabled = false;
    // Enabling rewinds only an animation that was off, so it is switched off first.
    wheelAnimator.SetEnabled(false);
    wheelAnimator.SetEnabled(true);
  }
  RefreshButtons();
  // Shared with the other popups, so that whichever closes last gives back the state the first one found.
  pause.Hold();
  Controller().UpdateTimerLucky();
}

void ScreenFortuneWheel::OnHide() {
  pause.Release();
  // An animation that ends while the screen is hidden then calls nobody; OnShow connects the
  // handler again.
  wheelEvent.onWheelEnd = {};
  wheelTr.ResetRotation();
  customAnimationEnabled = false;
}

void ScreenFortuneWheel::OnDateChange(float timerTotalSeconds) {
  // A countdown that has slipped below zero is shown as zero.
  ShowText(timerUpdateText, StringParser::GetTimeString(std::max(timerTotalSeconds, 0.f), false));
}

void ScreenFortuneWheel::OnActivatePanel(bool, bool needAnimation) {
  // During a spin the set stays as it is, and ResetWheel catches up afterwards.
  if (!needAnimation || !canSpin) return;
  PlayClick();
  OrderNewSet();
}

void ScreenFortuneWheel::OnDateTimerLucky(float timerTotalSeconds) {
  ShowText(timerLuckyText, StringParser::GetTimeString(std::max(timerTotalSeconds, 0.f), false));
}

void ScreenFortuneWheel::OnActivateTimerLucky(bool activate) { timerTransform.SetActive(activate); }

void ScreenFortuneWheel::OnDestroy() {
  luckySpinViewer.Release();
  // The controller belongs to the game, so it can be reached only while the game is awake.
  if (isRegistered && VerdantGame::IsAwake()) Controller().RemoveLuckyListener(*this);
}

}  // namespace verdantOrb
