// What a surface looks like: a shader and the values it is drawn with, each reached by its property name,
// so that a tween can move "Earth_Clearness" or "Cloud_Color" as it moves any other number.
#pragma once

#include <map>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"

namespace engine {

enum class Blending { Opaque, Additive, Translucent };

class Material : public Tracked {
 public:
  Material() = default;
  Material(std::string name, std::string shader) : name(std::move(name)), shader(std::move(shader)) {}
  /// A copy is its own instance: it has the values, not the tweens, of the original.
  Material(const Material& other);
  Material& operator=(const Material& other);

  /// The copy a renderer draws with; named as the original with " (Instance)" after it.
  Material Instance() const;
  /// The name without " (Instance)" and what follows it.
  std::string BaseName() const;

  /// Made at 0 when the material lacks it.
  float& Float(const std::string& property) { return floats[property]; }
  /// Made white when the material lacks it.
  Color& Colour(const std::string& property) { return colours.try_emplace(property, Color(1)).first->second; }
  float FloatOr(const std::string& property, float fallback) const;

  std::string name;
  /// "shaders/<shader>.glsl".
  std::string shader;
  Blending blending = Blending::Opaque;
  /// Sampler name to picture resource.
  std::map<std::string, std::string> textures;
  /// The tiling of the main picture, given to the shader as "mainTextureScale".
  Vec2 mainTextureScale{1, 1};
  std::map<std::string, float> floats;
  std::map<std::string, Color> colours;
};

}  // namespace engine
