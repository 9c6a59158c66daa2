// Readable names of C++ types, for object names and log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// With its namespace: "engine::Node".
std::string FullTypeName(const std::type_info& type);
/// Without: "Node".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
