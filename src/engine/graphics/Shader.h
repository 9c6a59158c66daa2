// A linked GL program.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Shader {
 public:
  /// From "shaders/<name>.glsl", which holds both stages, told apart by `#ifdef VERTEX` and
  /// `#ifdef FRAGMENT`; the version and precision lines are supplied, with a `#define` for each of
  /// `defines`, which lets one file hold variants. A line `#include "<file>"` takes in shaders/<file>.
  /// Throws ResourceError.
  explicit Shader(std::string_view name, const std::vector<std::string>& defines = {});
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void Use() const;
  // For the program in use. A uniform that it lacks is ignored.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, Vec3 value);
  void Set(std::string_view uniform, Color value);
  void Set(std::string_view uniform, const Mat4& value);

 private:
  int Location(std::string_view uniform);

  unsigned program = 0;
  std::map<std::string, int, std::less<>> locations;
};

}  // namespace engine
