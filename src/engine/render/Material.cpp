/*
 * Copies materials and reads their properties, keeping the name of a copy traceable to its base.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr std::string_view kInstanceSuffix = " (Instance)";

}  // namespace

// Tracked starts anew and is not copied from `other`. A new field must be added both here and in
// operator=, or copies lose it.
Material::Material(const Material& other)
    : Tracked(),
      name(other.name),
      shader(other.shader),
      blending(other.blending),
      textures(other.textures),
      mainTextureScale(other.mainTextureScale),
      floats(other.floats),
      colours(other.colours) {}

Material& Material::operator=(const Material& other) {
  name = other.name;
  shader = other.shader;
  blending = other.blending;
  textures = other.textures;
  mainTextureScale = other.mainTextureScale;
  floats = other.floats;
  colours = other.colours;
  return *this;
}

Material Material::Instance() const {
  Material copy(*this);
  // Built from the base name, so an instance of "Rock (Instance)" does not gain a second suffix.
  copy.name = BaseName() + std::string(kInstanceSuffix);
  return copy;
}

// Without the suffix, find gives npos and the whole name is returned.
std::string Material::BaseName() const { return name.substr(0, name.find(kInstanceSuffix)); }

float Material::FloatOr(const std::string& property, float fallback) const {
  const auto found = floats.find(property);
  return found == floats.end() ? fallback : found->second;
}

}  // namespace engine
