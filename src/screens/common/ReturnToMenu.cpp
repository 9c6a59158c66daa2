#include "screens/common/ReturnToMenu.h"

#include "core/helpers/Invoker.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/menu/ScreenMenu.h"

namespace verdantOrb {
namespace {

constexpr float kHoldSeconds = 2;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kLeaveDelay = 0.5f;

}  // namespace

void LeaveRun(GUIScreen& popup, Widget& exitLoadTransform, std::function<void()> leave) {
  GUIController::Instance().ShowScreen<ScreenMenu>(false);
  onLeavingRun();
  exitLoadTransform.SetActive(true);
  if (VerdantGame::IsAwake()) VerdantGame::Instance().HideSlide();
  Widget& panel = popup.panelScreenTransform ? *popup.panelScreenTransform : popup.Root();
  // The cover takes every touch from now on, the popup's own buttons and the game beneath it alike: the
  // scene changes whatever happens.
  Reanimate(panel).To(panel.scale, Vec3(1), kHoldSeconds).To(panel.scale, Vec3(0, 0, 1), kShrinkSeconds);
  // Timed on the popup itself, so that nothing done to the panel meanwhile can delay or cancel the leaving.
  Animate(popup).Wait(kHoldSeconds + kShrinkSeconds).Then([leave = std::move(leave)] {
    Invoker::InvokeDelayed(leave, kLeaveDelay);
  });
}

}  // namespace verdantOrb
