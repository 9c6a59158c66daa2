/*
 * Turns the weapons config into scene nodes. The config is loaded once into a shared look, where
 * lookups by name throw on an unknown model or sparks. BuildModel makes the parts first, then the
 * emitters that hang on them, and adds the Animator last, when the finished tree is there for its
 * clips. The sparks come from the shared look, whichever model look is passed in.
 */
#include "planet/weapons/WeaponsLook.h"

#include "engine/render/Material.h"

namespace verdantOrb {

using engine::Material;
using engine::MeshRenderer;

void WeaponsLook::Validate(const engine::ConfigRules& rules) const {
  rules.Require(rocketPath.size() >= 2, "rocketPath needs two points at least");
  for (const auto& [name, model] : models) {
    for (size_t i = 0; i < model.parts.size(); ++i) {
      const ModelPart& part = model.parts[i];
      // Only parts before this one are searched, because BuildModel makes them in list order. The
      // first part has nothing before it, so its parent must be empty.
      const bool parentIsEarlier =
          part.parent.empty() || std::any_of(model.parts.begin(), model.parts.begin() + static_cast<long>(i),
                                             [&](const ModelPart& p) { return p.name == part.parent; });
      rules.Require(parentIsEarlier, "a part's parent must be an earlier part of " + name);
    }
    for (const EmitterPlace& emitter : model.emitters) {
      rules.Require(particles.contains(emitter.look), "unknown sparks " + emitter.look + " in " + name);
    }
  }
}

const ModelLook& WeaponsLook::Model(const std::string& name) const {
  const auto found = models.find(name);
  if (found == models.end()) throw engine::ResourceError("config/weapons.json: no model " + name);
  return found->second;
}

const engine::ParticleLook& WeaponsLook::Particles(const std::string& name) const {
  const auto found = particles.find(name);
  if (found == particles.end()) throw engine::ResourceError("config/weapons.json: no sparks " + name);
  return found->second;
}

std::shared_ptr<const WeaponsLook> WeaponsLook::Shared() {
  // Built on the first call; if loading throws, the static stays unset and the next call tries
  // again.
  static const auto shared =
      std::make_shared<const WeaponsLook>(engine::LoadConfig<WeaponsLook>("config/weapons.json"));
  return shared;
}

Node& BuildModel(Node& parent, const std::string& name, const ModelLook& look) {
  Node& root = parent.AddChild(name);
  for (const ModelPart& part : look.parts) {
    // Looks among the parts made so far; a name that is not found falls back to the root.
    Node* above = part.parent.empty() ? &root : root.TryFind(part.parent);
    Node& node = (above ? *above : root).AddChild(part.name);
    node.position = part.position;
    node.rotation = engine::FromEuler(part.rotation);
    node.scale = part.scale;
    if (part.hidden) node.SetActive(false);
    if (!part.mesh) continue;
    Material material(part.glow ? "GlowMaterial" : "ModelMaterial", part.glow ? "glow" : "model");
    // A glowing part passes on its colour alone, as a tint added to the picture; emission and
    // shininess count for lit parts only.
    if (part.glow) {
      material.blending = engine::Blending::Additive;
      material.Colour("_TintColor") = part.colour;
    } else {
      material.Colour("baseColour") = part.colour;
      material.Float("emission") = part.emission;
      material.Float("shininess") = part.shininess;
    }
    node.Add<MeshRenderer>(part.shape, material);
  }
  for (const EmitterPlace& place : look.emitters) {
    Node* at = root.TryFind(place.part);
    auto& sparks = AddSparks(at ? *at : root, place.look);
    if (place.playing) sparks.Play();
  }
  if (!look.clips.empty()) root.Add<engine::Animator>(look.clips);
  return root;
}

engine::ParticleEmitter& AddSparks(Node& node, const std::string& look) {
  return node.Add<engine::ParticleEmitter>(WeaponsLook::Shared()->Particles(look));
}

}  // namespace verdantOrb
