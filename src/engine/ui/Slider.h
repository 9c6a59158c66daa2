// A horizontal track with a knob: a value from 0 to 1 that the finger drags.
#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
 public:
  explicit Slider(std::string name = {}) : Widget(std::move(name)) {}

  float Value() const { return value; }
  /// Tells onChanged only when the value changed.
  void SetValue(float newValue);

  /// With the new value, while it is dragged.
  Signal<float> onChanged;

  Color fill{1};
  Color track{1, 1, 1, 0.18f};
  Color knob{1};

  bool IsControl() const override { return true; }

 protected:
  void Paint(Painter& painter, float alpha) override;
  void OnPointerDown(Vec2 point) override;
  PointerTarget* OnPointerMove(Vec2 point, Vec2 pressedAt) override;

 private:
  void Follow(Vec2 screenPoint);
  float KnobRadius() const { return area.Size().y * 0.36f; }

  float value = 0;
};

}  // namespace engine
