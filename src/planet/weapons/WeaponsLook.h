// How the weapons look and where they stand, read from config/weapons.json: models put together from lit
// primitives with their shot clips, the sparks of muzzles, trails and explosions, the gun mounts, the path
// of the defence rockets and the place of the hit mark.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Config.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Node.h"

namespace verdantOrb {

using engine::Node;

struct ModelPart {
  std::string name;
  /// An earlier part; the model's root when empty.
  std::string parent;
  engine::MeshShape shape = engine::MeshShape::Box;
  engine::Vec3 position{0};
  /// Euler angles in degrees.
  engine::Vec3 rotation{0};
  engine::Vec3 scale{1};
  engine::Color colour{1};
  /// Share of the colour that shines by itself.
  float emission = 0;
  float shininess = 24;
  /// Light without a surface, added over the picture: beams, flames, flashes.
  bool glow = false;
  /// Made hidden; a clip or the code shows it.
  bool hidden = false;
  /// False for a bare point: a muzzle, a pivot.
  bool mesh = true;

  RECORD_FIELDS(name, parent, shape, position, rotation, scale, colour, emission, shininess, glow, hidden,
                mesh)
};

/// Sparks thrown from a part of a model.
struct EmitterPlace {
  std::string part;
  std::string look;
  /// Starts when the model is made, and emits until stopped.
  bool playing = false;

  RECORD_FIELDS(part, look, playing)
};

struct ModelLook {
  /// For a gun model: "Plasma" or "Rocket".
  std::string kind;
  std::vector<ModelPart> parts;
  std::vector<EmitterPlace> emitters;
  /// By the trigger that plays them.
  std::map<std::string, engine::AnimationClip> clips;

  RECORD_FIELDS(kind, parts, emitters, clips)
};

struct WeaponsLook {
  std::map<std::string, ModelLook> models;
  std::map<std::string, engine::ParticleLook> particles;
  /// World points: the gun's and the laser's mounts, and where each waits out of view.
  engine::Vec3 gunMount{1, -1, 2};
  engine::Vec3 gunAwayPoint{4, -4, 2};
  engine::Vec3 laserMount{-1, -1, 2};
  engine::Vec3 laserAwayPoint{-4, -4, 2};
  /// The defence rockets' flight, from the planet out to the guns.
  std::vector<engine::Vec3> rocketPath;
  /// The zones that make a rocket targetable and no longer so, and their half size.
  engine::Vec3 rocketActivatePoint{0};
  engine::Vec3 rocketDeactivatePoint{0};
  engine::Vec3 rocketZoneSize{0.3f};
  /// The hit mark, in the planet's frame.
  engine::Vec3 hitPosVector3{0, 0, 1};
  engine::Vec3 hitEulerAnglesVector3{0};
  /// Seconds of a player rocket's straight flight.
  float speedBullet = 0.6f;
  /// Units per second of a laser bolt.
  float laserBoltSpeed = 6;

  RECORD_FIELDS(models, particles, gunMount, gunAwayPoint, laserMount, laserAwayPoint, rocketPath,
                rocketActivatePoint, rocketDeactivatePoint, rocketZoneSize, hitPosVector3,
                hitEulerAnglesVector3, speedBullet, laserBoltSpeed)
  void Validate(const engine::ConfigRules& rules) const;

  const ModelLook& Model(const std::string& name) const;
  const engine::ParticleLook& Particles(const std::string& name) const;

  /// Read and checked once per process.
  static std::shared_ptr<const WeaponsLook> Shared();
};

/// A model under `parent`: a node of that name with one child per part, and an Animator when it has clips.
Node& BuildModel(Node& parent, const std::string& name, const ModelLook& look);
/// The sparks of a look on a node, stopped.
engine::ParticleEmitter& AddSparks(Node& node, const std::string& look);

}  // namespace verdantOrb
