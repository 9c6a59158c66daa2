/*
 * Demangles type names, falling back to the raw name, and cuts off the namespace.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from '<' skips colons in template arguments: "a::B<c::D>" gives "B<c::D>".
  // Without a colon, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace engine
