/*
 * Maps the pointer's x to a value from 0 to 1, and draws the rail, its filled part and the knob
 * from that value. Presses and moves both go through Follow, which undoes the widget scales and
 * calls SetValue, so a drag and a call from code notify in the same way.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Button.h"
#include "engine/ui/Painter.h"

namespace engine {

void Slider::SetValue(float newValue) {
  // Clamped before the comparison, so dragging on past an end raises no further signals.
  const float clamped = Clamp01(newValue);
  if (clamped == value) return;
  value = clamped;
  onChanged(value);
}

void Slider::Follow(Vec2 screenPoint) {
  const Vec2 point = FromScreen(screenPoint);
  // The travel is inset by a knob radius at both ends, as the rail in Paint is. An area 200 wide
  // and 50 high has a radius of 18 and a travel of 164, so a point 100 from the left gives 82 /
  // 164 = 0.5.
  const float left = area.min.x + KnobRadius();
  const float width = std::max(1.f, area.Size().x - 2 * KnobRadius());
  SetValue((point.x - left) / width);
}

void Slider::OnPointerDown(Vec2 point) {
  if (IsInteractable()) Follow(point);
}

PointerTarget* Slider::OnPointerMove(Vec2 point, Vec2 pressedAt) {
  // Asked before Follow, so a move that goes to another target leaves the value alone.
  if (PointerTarget* heir = SwipeHeir(*this, point, pressedAt, true)) return heir;
  if (IsInteractable()) Follow(point);
  return nullptr;
}

void Slider::Paint(Painter& painter, float alpha) {
  const float radius = KnobRadius();
  const float thickness = area.Size().y * 0.22f;
  const float middle = area.Center().y;
  const Rect rail{{area.min.x + radius, middle - thickness / 2},
                  {area.max.x - radius, middle + thickness / 2}};
  const float knobX = glm::mix(rail.min.x, rail.max.x, value);
  painter.Panel(rail, {track, track, {}, 0, thickness / 2}, alpha);
  painter.Panel({rail.min, {knobX, rail.max.y}}, {fill, fill, {}, 0, thickness / 2}, alpha);
  const Rect knobArea = Rect::At({knobX - radius, middle - radius}, Vec2(2 * radius));
  painter.Shadow(knobArea, radius, 4, {0, 0, 0, 0.5f}, alpha);
  painter.Panel(knobArea, {knob, knob * Vec4(0.85f, 0.85f, 0.85f, 1), {}, 0, radius}, alpha);
}

}  // namespace engine
