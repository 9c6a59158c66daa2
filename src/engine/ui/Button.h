// A panel that can be pressed: it shrinks and darkens under the finger, and clicks when released over it.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/ui/Panel.h"

namespace engine {

class Button : public Panel {
 public:
  explicit Button(std::string name = {});

  Signal<> onClick;
  /// Played on a click; the theme's click sound when empty, none when "none".
  std::string sound;

  bool IsControl() const override { return true; }
  bool IsPressed() const { return isPressed; }

 protected:
  bool IsSunk() const override { return isPressed; }
  Vec2 PressScale() const override;
  void OnPointerDown(Vec2 point) override;
  PointerTarget* OnPointerMove(Vec2 point, Vec2 pressedAt) override;
  void OnPointerUp(Vec2 point) override;
  void OnPointerClick(Vec2 point) override;

 private:
  bool isPressed = false;
};

/// A press that moves further than this becomes a swipe of the list around it.
inline constexpr float kSwipeDistance = 12;

/// The scroll area that takes over a press that has moved far enough, or null.
PointerTarget* SwipeHeir(const Widget& pressed, Vec2 point, Vec2 pressedAt, bool isSideways = false);

}  // namespace engine
