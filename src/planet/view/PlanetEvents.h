// How the Earth shows the player events that run on it: each one moves a value of the planet material that
// the planet shader draws in the event's own colour, and may switch on objects around the planet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "planet/view/Planet3D.h"

namespace verdantOrb {

class EventHooks;

/// Objects around the planet shown while an event runs.
struct DisplayEffectEvent {
  std::vector<Node*> effectTransformList;
  EventPlayerType eventPlayerType = EventPlayerType::None;

  EventPlayerType EventType() const { return eventPlayerType; }
  void DisplayEffect() const;
  void HideEffect() const;
};

/// A float of the planet material, 1 while the event runs. Each row tweens on its own, so that the layer
/// tweens of the day that follows do not cut its fade short.
struct DisplayMaterialsEffectEvent : Tracked {
  static constexpr float kSeconds = 2;
  /// The value at which the shader draws nothing of the event.
  static constexpr float kHidden = 0;

  DisplayMaterialsEffectEvent(std::string name, EventPlayerType type)
      : name(std::move(name)), eventPlayerType(type) {}

  std::string name;
  EventPlayerType eventPlayerType = EventPlayerType::None;

  EventPlayerType EventType() const { return eventPlayerType; }
  void DisplayEffect(engine::Material* material) const;
  void HideEffect(engine::Material* material) const;
};

class PlanetEarth3D : public Planet3D {
 public:
  explicit PlanetEarth3D(const PlanetLook& look);

  void EnableEvent(EventPlayerType type, const EventLevel& level) override;
  void DisableEvent(EventPlayerType type) override;
  using Planet3D::DisableEvent;
  using Planet3D::EnableEvent;

  std::vector<DisplayEffectEvent> effectsList;
  std::vector<std::unique_ptr<DisplayMaterialsEffectEvent>> effectsMaterialList;
};

/// A planet of another kind: it shows the layers but none of the player events, and says when it has been
/// set up.
class PlanetMars3D : public Planet3D {
 public:
  using Planet3D::Planet3D;

  void Init(const Live<InfoLayer>& infoLayer) override {
    Planet3D::Init(infoLayer);
    isInit = true;
  }
  void EnableEvent(EventPlayerType /*type*/, const EventLevel& /*level*/) override {}
  void DisableEvent(EventPlayerType /*type*/) override {}
  using Planet3D::DisableEvent;
  using Planet3D::EnableEvent;

  bool IsInit() const { return isInit; }

 private:
  bool isInit = false;
};

/// The planet shows the effects the mode's events ask for.
void ShowEventEffects(Planet3D& planet, EventHooks& hooks);

}  // namespace verdantOrb
