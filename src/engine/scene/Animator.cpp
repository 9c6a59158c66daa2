/*
 * Plays one clip at a time: a trigger picks it, and each step moves the clock, poses the tracked
 * parts and then raises the events passed. Every pose is worked out from the keys and a rest pose
 * stored for each path, so it doesn't build on the previous sample.
 */
#include "engine/scene/Animator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The value of one property at a time, between the keys that have it; none when no key has it.
template <class Member>
std::optional<Vec3> ValueAt(const std::vector<TransformKey>& keys, Member member, float at) {
  const TransformKey* before = nullptr;
  for (const TransformKey& key : keys) {
    // Keys without this property are skipped, so it blends across them: with x = 0 at 0 s and x =
    // 10 at 2 s, 0.5 s gives share 0.25 and x = 2.5.
    if (!(key.*member)) continue;
    if (key.time >= at) {
      if (!before || key.time <= before->time) return *(key.*member);
      const float share = (at - before->time) / (key.time - before->time);
      return glm::mix(*(before->*member), *(key.*member), share);
    }
    before = &key;
  }
  if (before) return *(before->*member);
  return std::nullopt;
}

}  // namespace

Animator::Animator(std::map<std::string, AnimationClip> clips) : clips(std::move(clips)) {}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto found = clips.find(trigger);
  if (found == clips.end()) return;
  playing = &found->second;
  time = 0;
  Sample(0);
  // An event at the very start is raised at once.
  for (const AnimationEvent& event : playing->events) {
    // Advance raises only events later than its starting time, so one at 0 would otherwise be
    // missed.
    if (event.time <= 0) onEvent(event.name);
  }
}

// The pose is stored on first use, before Sample writes to the part. A path that finds nothing is
// stored too, as a null part.
Animator::Rest& Animator::RestOf(const std::string& path) {
  const auto found = rests.find(path);
  if (found != rests.end()) return found->second;
  Node* part = path.empty() ? &node : node.TryFind(path);
  Rest rest{part, part ? part->position : Vec3(0), part ? part->rotation : kNoRotation,
            part ? part->scale : Vec3(1)};
  return rests.emplace(path, rest).first->second;
}

void Animator::Sample(float at) {
  for (const AnimationTrack& track : playing->tracks) {
    Rest& rest = RestOf(track.path);
    if (!rest.part) continue;
    rest.part->position = ValueAt(track.keys, &TransformKey::position, at).value_or(rest.position);
    const auto euler = ValueAt(track.keys, &TransformKey::rotation, at);
    rest.part->rotation = euler ? FromEuler(*euler) : rest.rotation;
    rest.part->scale = ValueAt(track.keys, &TransformKey::scale, at).value_or(rest.scale);
  }
}

void Animator::Advance(float seconds) {
  if (!playing || seconds <= 0) return;
  const AnimationClip* clip = playing;
  const float from = time;
  time = std::min(time + seconds, clip->length);
  Sample(time);
  for (const AnimationEvent& event : clip->events) {
    // The start is excluded and the end included: a step from 0.5 to 0.75 raises an event at 0.75,
    // while one at 0.5 belonged to the step before.
    if (event.time > from && event.time <= time) {
      onEvent(event.name);
      // A handler may have started another clip.
      if (playing != clip) return;
    }
  }
  if (time >= clip->length) playing = nullptr;
}

}  // namespace engine
