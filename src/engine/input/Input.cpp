/*
 * Turns queued pointer and key events into calls on whatever lies under them. Taker finds the
 * receiver, and `press` remembers it until Up or Cancel, with a Watch that tells whether it still
 * exists. Keys are swapped in before pointer events go out, so pointer handlers already see this
 * frame's keys.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

/// The topmost view that takes a press at a point, and who in it takes the press.
std::pair<View*, PointerTarget*> Taker(Vec2 point) {
  const std::vector<View*> views = Engine::Current().ActiveViews();
  // Goes from the back, so the view listed last gets the first chance at the point.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (PointerTarget* target = (*view)->Pick(point)) return {*view, target};
  }
  return {nullptr, nullptr};
}

}  // namespace

bool InputQueue::WasPressed(Key key) const { return std::ranges::count(frameKeys, KeyEvent{key, true}) > 0; }
bool InputQueue::WasReleased(Key key) const {
  return std::ranges::count(frameKeys, KeyEvent{key, false}) > 0;
}

PointerTarget* InputQueue::Pick(Vec2 point) { return Taker(point).second; }

void InputQueue::Dispatch() {
  frameKeys = std::exchange(queuedKeys, {});
  // The queue is emptied before the first handler runs, so events pushed by a handler wait for the
  // next call.
  for (const PointerEvent& event : std::exchange(pointerEvents, {})) Dispatch(event);
}

void InputQueue::Dispatch(const PointerEvent& event) {
  using enum PointerEvent::Kind;
  if (event.kind == Wheel) {
    // Only the view that a press there would go to, so that a popup keeps the list below it still.
    if (View* view = Taker(event.point).first) view->OnWheel(event.point, event.notches);
    return;
  }
  if (event.kind == Down) {
    if (press) return;
    // Kept even when nothing is hit, so a finger on empty canvas still shuts out the others until
    // its press ends.
    press = Press{event.pointer, event.point};
    GivePressTo(Pick(event.point), event.point);
    return;
  }
  if (!press || (event.kind != Cancel && event.pointer != press->pointer)) return;

  PointerTarget* target = press->watch.IsAlive() ? press->target : nullptr;
  if (event.kind == Move) {
    if (PointerTarget* heir = target ? target->OnPointerMove(event.point, press->start) : nullptr) {
      target->OnPointerUp(event.point);
      GivePressTo(heir, event.point);
    }
    return;
  }
  press.reset();
  if (!target) return;
  // Decided before OnPointerUp, which may change what lies under the point.
  const bool isClick = event.kind == Up && Pick(event.point) == target;
  target->OnPointerUp(event.point);
  if (isClick) target->OnPointerClick(event.point);
}

void InputQueue::GivePressTo(PointerTarget* target, Vec2 point) {
  if (!target) return;
  press->target = target;
  press->watch = target->pressable.Watched();
  target->OnPointerDown(point);
}

}  // namespace engine
