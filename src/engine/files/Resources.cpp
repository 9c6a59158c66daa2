/*
 * Builds a resource's path from the running host's folder and reads it whole, turning a failed
 * read into a ResourceError.
 */
#include "engine/files/Resources.h"

#include "engine/host/Host.h"

namespace engine {

Path ResourcePath(std::string_view name) { return Device().resourceFolder / name; }

std::string ReadResource(std::string_view name) {
  auto content = ReadFile(ResourcePath(name));
  if (!content) throw ResourceError(ResourcePath(name).string() + ": the file is missing or unreadable");
  return std::move(*content);
}

}  // namespace engine
