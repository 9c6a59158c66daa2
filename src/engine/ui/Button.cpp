/*
 * Keeps the pressed state between pointer down and up, passes long drags to a surrounding scroll
 * area, and turns clicks into a sound and a signal.
 */
#include "engine/ui/Button.h"

#include "engine/sound/SoundPlayer.h"
#include "engine/ui/ScrollArea.h"

namespace engine {

Button::Button(std::string name) : Panel(std::move(name)) {}

PointerTarget* SwipeHeir(const Widget& pressed, Vec2 point, Vec2 pressedAt, bool isSideways) {
  const Vec2 moved = point - pressedAt;
  // A move of (9, 9) is about 12.7 long and passes the limit of 12.
  if (glm::length(moved) < kSwipeDistance) return nullptr;
  // A sideways drag of a slider stays with the slider.
  if (isSideways && std::abs(moved.x) >= std::abs(moved.y)) return nullptr;
  return pressed.Ancestor<ScrollArea>();
}

Vec2 Button::PressScale() const { return Vec2(isPressed && style ? style->pressedScale : 1); }

void Button::OnPointerDown(Vec2) { isPressed = IsInteractable(); }

PointerTarget* Button::OnPointerMove(Vec2 point, Vec2 pressedAt) {
  return SwipeHeir(*this, point, pressedAt);
}

void Button::OnPointerUp(Vec2) { isPressed = false; }

void Button::OnPointerClick(Vec2) {
  if (!IsInteractable()) return;
  if (sound != "none") Sounds().Play(sound.empty() ? Theme::Current().clickSound : sound);
  // Signalled last: nothing here touches the button after its listeners have run.
  onClick();
}

}  // namespace engine
