// Clips of keyed transforms that move the parts of a model, and raise named events at given times.
//
// An Animator plays one clip at a time on its node's descendants; a trigger starts the clip bound to it.
// Events are raised as the clip's time passes them, also when a frame steps over several at once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

namespace engine {

/// A pose of one part at a time; what a key leaves out keeps the pose the part was made with.
struct TransformKey {
  float time = 0;
  std::optional<Vec3> position;
  /// Euler angles in degrees, as FromEuler reads them.
  std::optional<Vec3> rotation;
  std::optional<Vec3> scale;

  RECORD_FIELDS(time, position, rotation, scale)
};

struct AnimationTrack {
  /// The part, as Node::TryFind reads it; empty for the animated node itself.
  std::string path;
  /// In time order.
  std::vector<TransformKey> keys;

  RECORD_FIELDS(path, keys)
};

struct AnimationEvent {
  float time = 0;
  std::string name;

  RECORD_FIELDS(time, name)
};

struct AnimationClip {
  /// Seconds; the clip ends there.
  float length = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  RECORD_FIELDS(length, tracks, events)
};

class Animator : public Component {
 public:
  /// Clips by the trigger that starts them.
  explicit Animator(std::map<std::string, AnimationClip> clips);

  /// Plays the clip bound to the trigger from its start; nothing for an unknown trigger.
  void SetTrigger(const std::string& trigger);
  /// Named values that the owner reads; the clips do not.
  void SetFloat(const std::string& name, float value) { parameters[name] = value; }
  void SetBool(const std::string& name, bool value) { parameters[name] = value ? 1.f : 0.f; }
  float GetFloat(const std::string& name) const;
  bool IsPlaying() const { return playing != nullptr; }
  /// Advances the playing clip; the engine calls it every frame with game time.
  void Advance(float seconds);

  /// Each event of the playing clip, by name, when its time has come.
  Signal<const std::string&> onEvent;

 protected:
  void OnUpdate() override { Advance(Clock().Delta()); }

 private:
  struct Rest {
    Node* part;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void Sample(float at);
  Rest& RestOf(const std::string& path);

  std::map<std::string, AnimationClip> clips;
  std::map<std::string, float> parameters;
  std::map<std::string, Rest> rests;
  const AnimationClip* playing = nullptr;
  float time = 0;
};

}  // namespace engine
