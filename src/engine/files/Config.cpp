/*
 * Parses JSON text and hands out its values as ConfigValue objects, each a reference into the
 * document plus the path that led there. The typed getters check the JSON type before they
 * convert, and the Read overloads add range and length checks on top. A broken rule ends in
 * Refuse(), whose exception stops the whole read, so fields read before it keep their new values.
 */
#include "engine/files/Config.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

template <class Vector>
void ReadVector(const ConfigValue& value, Vector& out) {
  std::vector<float> parts;
  Read(value, parts);
  // Checked before the copy, which would otherwise index past the end of a short list.
  value.Require(std::ssize(parts) == Vector::length(), fmt::format("must hold {} numbers", Vector::length()));
  for (int i = 0; i < Vector::length(); ++i) out[i] = parts[i];
}

}  // namespace

void ConfigRules::Refuse(std::string_view rule) const {
  throw ResourceError(fmt::format("{}: {}", place, rule));
}

void ConfigValue::Parse(std::string_view text, std::string_view source, const Visitor& visit) {
  nlohmann::json json;
  try {
    // The flags keep exceptions on and let comments pass.
    json = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::exception& error) {
    ConfigRules(std::string(source)).Refuse(error.what());
  }
  // The document lives only until Parse returns, so a visitor must copy what it needs and not keep
  // a ConfigValue.
  visit(ConfigValue(json, fmt::format("{} at $", source)));
}

std::string ConfigValue::String() const {
  Require(json.is_string(), "must be a text");
  return json.get<std::string>();
}

bool ConfigValue::Bool() const {
  Require(json.is_boolean(), "must be true or false");
  return json.get<bool>();
}

double ConfigValue::Number() const {
  Require(json.is_number(), "must be a number");
  return json.get<double>();
}

int64_t ConfigValue::Whole() const {
  // Goes by how the number is written: 3 passes, 3.0 is refused.
  Require(json.is_number_integer(), "must be a whole number");
  return json.get<int64_t>();
}

void ConfigValue::ForEachItem(const Visitor& visit) const {
  Require(json.is_array(), "must be a list");
  for (size_t i = 0; i < json.size(); ++i) visit(ConfigValue(json[i], fmt::format("{}[{}]", place, i)));
}

void ConfigValue::ForEachMember(
    const std::function<void(const std::string&, const ConfigValue&)>& visit) const {
  Require(json.is_object(), "must be an object");
  // Each level extends the path, so an error can read "config/gun.json at $.barrels[1]: must be a
  // number". Members come sorted by key, not in file order.
  for (const auto& [key, member] : json.items()) visit(key, ConfigValue(member, place + '.' + key));
}

void Read(const ConfigValue& value, bool& out) { out = value.Bool(); }
void Read(const ConfigValue& value, int64_t& out) { out = value.Whole(); }
void Read(const ConfigValue& value, std::string& out) { out = value.String(); }
void Read(const ConfigValue& value, Vec2& out) { ReadVector(value, out); }
void Read(const ConfigValue& value, Vec3& out) { ReadVector(value, out); }

void Read(const ConfigValue& value, int& out) {
  // Whole() has 64 bits, so 3000000000 gets this far and is refused instead of wrapping.
  value.Require(std::in_range<int>(value.Whole()), "must fit in 32 bits");
  out = static_cast<int>(value.Whole());
}

void Read(const ConfigValue& value, float& out) {
  // Tested as a double, because converting 1e39 to float would be out of range.
  value.Require(std::abs(value.Number()) <= std::numeric_limits<float>::max(), "is too large");
  out = static_cast<float>(value.Number());
}

void Read(const ConfigValue& value, Color& out) {
  const auto color = ParseColor(value.String());
  value.Require(color.has_value(), "must be a colour such as \"#3ddc84\"");
  out = *color;
}

}  // namespace engine
