// The version text that the program reports about itself.
#pragma once

#include <string>

namespace verdantOrb::ApplicationExt {

/// The device's version of the program; "test_{0}" of it in a debug build.
std::string version();

}  // namespace verdantOrb::ApplicationExt
