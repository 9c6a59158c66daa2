// The files shipped with the program, by their name below the resource folder: "text/Localization.xml".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/files/Files.h"

namespace engine {

/// A shipped file is missing or malformed. It ends the program; the message names the file and the fault.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Path ResourcePath(std::string_view name);
/// Throws ResourceError when it is missing.
std::string ReadResource(std::string_view name);

}  // namespace engine
