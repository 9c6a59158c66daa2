/*
 * Routes event signals to the planet and fades one material float per player event.
 * ShowEventEffects connects the hooks to the virtual EnableEvent and DisableEvent, so the planet's
 * class decides what is shown. PlanetEarth3D answers player events by switching objects in
 * effectsList and by tweening the matching rows of effectsMaterialList on newMaterialPlanet.
 */
#include "planet/view/PlanetEvents.h"

#include "simulation/events/EventConfigs.h"
#include "simulation/events/EventHooks.h"

namespace verdantOrb {

void DisplayEffectEvent::DisplayEffect() const {
  for (Node* effect : effectTransformList) effect->SetActive(true);
}

void DisplayEffectEvent::HideEffect() const {
  for (Node* effect : effectTransformList) effect->SetActive(false);
}

void DisplayMaterialsEffectEvent::DisplayEffect(engine::Material* material) const {
  if (!material) return;
  Reanimate(*this).To(material->Float(name), 1, kSeconds);
}

void DisplayMaterialsEffectEvent::HideEffect(engine::Material* material) const {
  if (!material) return;
  Reanimate(*this).To(material->Float(name), kHidden, kSeconds);
}

// The base constructor has already fetched newMaterialPlanet, so the start values can be written
// here.
PlanetEarth3D::PlanetEarth3D(const PlanetLook& look) : Planet3D(look) {
  for (const EventPlayerType type : MembersOf<EventPlayerType>()) {
    // None stands for no event and gets neither a property nor a row.
    if (type == EventPlayerType::None) continue;
    const std::string property = NameOf(type) + "_Effect";
    // Every planet of the scene draws with the same program, so each one says that it shows no event yet.
    if (newMaterialPlanet) newMaterialPlanet->Float(property) = DisplayMaterialsEffectEvent::kHidden;
    // Each row lives on the heap, so the address its tweens are started on stays the same while
    // the list grows.
    effectsMaterialList.push_back(std::make_unique<DisplayMaterialsEffectEvent>(property, type));
  }
}

void PlanetEarth3D::EnableEvent(EventPlayerType type, const EventLevel&) {
  // This list starts empty and the constructor adds nothing to it; the material rows work without
  // it.
  for (const auto& row : effectsList) {
    if (row.EventType() == type) row.DisplayEffect();
  }
  for (const auto& row : effectsMaterialList) {
    if (row->EventType() == type) row->DisplayEffect(newMaterialPlanet);
  }
}

void PlanetEarth3D::DisableEvent(EventPlayerType type) {
  for (const auto& row : effectsList) {
    if (row.EventType() == type) row.HideEffect();
  }
  for (const auto& row : effectsMaterialList) {
    if (row->EventType() == type) row->HideEffect(newMaterialPlanet);
  }
}

void ShowEventEffects(Planet3D& planet, EventHooks& hooks) {
  hooks.onEnablePlayerEffect.Connect(
      planet, [&planet](EventPlayerType type, const EventLevel& level) { planet.EnableEvent(type, level); });
  hooks.onDisablePlayerEffect.Connect(planet, [&planet](EventPlayerType type) { planet.DisableEvent(type); });
  // Game events reach the empty bodies in Planet3D unless a planet class overrides them, and
  // PlanetEarth3D overrides only the player versions.
  hooks.onEnableGameEffect.Connect(planet, [&planet](EventGameType type, const DefaultModeEventLevel& level) {
    planet.EnableEvent(type, level);
  });
  hooks.onDisableGameEffect.Connect(planet, [&planet](EventGameType type) { planet.DisableEvent(type); });
}

}  // namespace verdantOrb
