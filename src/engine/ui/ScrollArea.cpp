/*
 * Turns drags, wheel notches and glides into one scroll distance, which ContentShift hands to the
 * column layout as an upward shift. Every change goes through SetScroll, which keeps the distance
 * between 0 and MaxScroll. Pointer moves also build up a speed, and Tick spends it once the finger
 * has lifted.
 */
#include "engine/ui/ScrollArea.h"

#include <cmath>

#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;
/// Share of the speed kept after a second of gliding.
constexpr float kGlideKept = 0.02f;
/// A finger held still this long before it lifts throws nothing.
constexpr double kHoldSeconds = 0.1;

}  // namespace

ScrollArea::ScrollArea(std::string name) : Widget(std::move(name)) {
  arrange = Arrange::Column;
  blocksPointer = true;
}

float ScrollArea::MaxScroll() const { return std::max(0.f, ColumnHeight(area.Size().x) - area.Size().y); }

void ScrollArea::ArrangeChildren(const Rect& safeArea) {
  // Clamped before the children are placed, since their positions come from ContentShift, which
  // reads the scroll.
  SetScroll(scroll);
  Widget::ArrangeChildren(safeArea);
}

void ScrollArea::SetScroll(float distance) { scroll = std::clamp(distance, 0.f, MaxScroll()); }

void ScrollArea::ScrollIntoView(const Widget& descendant) {
  const Rect target = descendant.Area();
  if (target.min.y < area.min.y) {
    SetScroll(scroll - (area.min.y - target.min.y));
  } else if (target.max.y > area.max.y) {
    // The smaller move wins, so a target taller than the area stops with its top in view: in an
    // area from 0 to 100, a target from 50 to 200 scrolls by 50, not 100.
    SetScroll(scroll + std::min(target.max.y - area.max.y, target.min.y - area.min.y));
  }
  velocity = 0;
}

void ScrollArea::Wheel(float notches) {
  velocity = 0;
  if (IsInteractable()) SetScroll(scroll - notches * kWheelStep);
}

void ScrollArea::Tick(float realSeconds) {
  if (isDragged || velocity == 0) return;
  SetScroll(scroll + velocity * realSeconds);
  // Raising the share to the elapsed time makes the glide independent of the frame rate: half a
  // second keeps about 0.14 of the speed.
  velocity *= std::pow(kGlideKept, realSeconds);
  if (std::abs(velocity) < 5 || scroll <= 0 || scroll >= MaxScroll()) velocity = 0;
}

void ScrollArea::OnPointerDown(Vec2 point) {
  isDragged = true;
  velocity = 0;
  lastY = point.y;
  lastMoveTime = Clock().RealTime();
}

PointerTarget* ScrollArea::OnPointerMove(Vec2 point, Vec2) {
  if (!IsInteractable()) return nullptr;
  const float moved = lastY - point.y;
  lastY = point.y;
  lastMoveTime = Clock().RealTime();
  SetScroll(scroll + moved);
  // The floor keeps a zero or tiny frame time from blowing up the speed.
  const float seconds = std::max(Clock().RealDelta(), 1.f / 120);
  velocity = 0.6f * velocity + 0.4f * moved / seconds;
  return nullptr;
}

void ScrollArea::OnPointerUp(Vec2) {
  isDragged = false;
  if (Clock().RealTime() - lastMoveTime > kHoldSeconds) velocity = 0;
}

}  // namespace engine
