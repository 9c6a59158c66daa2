// Shown values that ease toward their target, one step per frame, for counters on screen.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace verdantOrb {

/// A shown value and its target. The owner calls UpdateValue once per frame, which is false when the shown
/// value was at its target already.
template <class T>
class SmoothChanger {
 public:
  void Init(T value) { curValue = newValue = value; }
  void SetNewValue(T value) { newValue = value; }
  T CurValue() const { return curValue; }

 protected:
  T curValue{};
  T newValue{};
};

/// Steps by a fifth of the gap, at least 1, and snaps once fewer than 2 remain. Any two 64-bit values work.
class SmoothInt64Changer : public SmoothChanger<int64_t> {
 public:
  bool UpdateValue();
};

/// Closes a fifteenth of the gap per step, with no snap.
class SmoothFloatChanger : public SmoothChanger<float> {
 public:
  bool UpdateValue();
  /// Moves by the gap times the frame time times `speed`.
  bool UpdateValue(float speed);
};

/// Moves by the gap in seconds times the frame time, at least a second, and snaps within 2 seconds.
class SmoothTimeDateChanger : public SmoothChanger<engine::DateTime> {
 public:
  bool UpdateValue();
};

}  // namespace verdantOrb
