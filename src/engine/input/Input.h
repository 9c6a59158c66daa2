// Fingers, the mouse and keys. Events wait in a queue and act at the start of the next frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"

namespace engine {

/// Something that can be pressed. Points are in canvas units.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  virtual void OnPointerDown(Vec2 /*point*/) {}
  /// Every move while it is pressed. To give the press away, return who takes it over.
  virtual PointerTarget* OnPointerMove(Vec2 /*point*/, Vec2 /*pressedAt*/) { return nullptr; }
  /// Ends every press, also one that was cancelled or taken over.
  virtual void OnPointerUp(Vec2 /*point*/) {}
  /// Follows OnPointerUp when the pointer was released over the target it pressed.
  virtual void OnPointerClick(Vec2 /*point*/) {}

 private:
  friend class InputQueue;
  Lifetime pressable;
};

struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel };

  Kind kind;
  Vec2 point{0};
  int64_t pointer = 0;  ///< Tells fingers apart.
  float notches = 0;    ///< Of the wheel; positive is away from the player.
};

enum class Key { Back, F };

/// One pointer acts at a time: while it is down, the others are ignored. The wheel goes to the view that
/// a press at its point would go to.
class InputQueue {
 public:
  void Push(const PointerEvent& event) { pointerEvents.push_back(event); }
  void PushKey(Key key, bool isDown) { queuedKeys.push_back({key, isDown}); }

  // Both are true for one frame.
  bool WasPressed(Key key) const;
  bool WasReleased(Key key) const;

  /// Who a press at this point would go to.
  static PointerTarget* Pick(Vec2 point);

  void Dispatch();

 private:
  struct KeyEvent {
    Key key;
    bool isDown;
    bool operator==(const KeyEvent&) const = default;
  };
  struct Press {
    int64_t pointer;
    Vec2 start;
    PointerTarget* target = nullptr;
    Watch watch;
  };

  void Dispatch(const PointerEvent& event);
  void GivePressTo(PointerTarget* target, Vec2 point);

  std::vector<PointerEvent> pointerEvents;
  std::vector<KeyEvent> queuedKeys;
  std::vector<KeyEvent> frameKeys;
  std::optional<Press> press;
};

/// The running engine's input.
InputQueue& Input();

}  // namespace engine
