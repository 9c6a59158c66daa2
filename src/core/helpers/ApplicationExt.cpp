/*
 * Reads the host's version on each call and marks debug builds, so 1.2 becomes test_1.2.
 */
#include "core/helpers/ApplicationExt.h"

#include "engine/host/Host.h"

namespace verdantOrb::ApplicationExt {

std::string version() {
  const engine::Host& device = engine::Device();
  return device.isDebugBuild ? engine::Format("test_{0}", device.version) : device.version;
}

}  // namespace verdantOrb::ApplicationExt
