// A column taller than its area, moved by swipes with momentum and by the mouse wheel, and clipped.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class ScrollArea : public Widget {
 public:
  explicit ScrollArea(std::string name = {});

  float Scroll() const { return scroll; }
  float MaxScroll() const;
  void SetScroll(float distance);
  /// Scrolls as little as needs be for the widget, one of its descendants, to be wholly in view.
  void ScrollIntoView(const Widget& descendant);
  /// In notches; positive moves the content down.
  void Wheel(float notches);

  bool IsControl() const override { return true; }
  float PreferredHeight(float /*width*/) const override { return size.y; }
  void Tick(float realSeconds) override;

 protected:
  bool ClipsChildren() const override { return true; }
  Vec2 ContentShift() const override { return {0, -scroll}; }
  /// Keeps the scroll within content that may have shrunk.
  void ArrangeChildren(const Rect& safeArea) override;
  void OnPointerDown(Vec2 point) override;
  PointerTarget* OnPointerMove(Vec2 point, Vec2 pressedAt) override;
  void OnPointerUp(Vec2 point) override;

 private:
  float scroll = 0;
  float velocity = 0;
  float lastY = 0;
  double lastMoveTime = 0;
  bool isDragged = false;
};

}  // namespace engine
