// Reads JSON resources into typed records, by their RECORD_FIELDS.
//
// An absent key leaves the field's default; an unknown key is an error. Enumerations are written by name,
// colours as "#rrggbb[aa]", vectors as arrays. A record with `void Validate(const ConfigRules&) const` is
// checked once it is read. Every error is a ResourceError that names the file, the place and the rule.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/files/Resources.h"

namespace engine {

/// A place in a file, for refusing what stands there.
class ConfigRules {
 public:
  explicit ConfigRules(std::string place) : place(std::move(place)) {}

  /// `rules.Require(price > 0, "price must be positive")`.
  void Require(bool holds, std::string_view rule) const {
    if (!holds) Refuse(rule);
  }
  [[noreturn]] void Refuse(std::string_view rule) const;

 protected:
  std::string place;
};

/// A value in a JSON document. To read a type of your own, overload `Read(const ConfigValue&, T&)` beside it.
class ConfigValue : public ConfigRules {
 public:
  using Visitor = std::function<void(const ConfigValue&)>;

  ConfigValue(const nlohmann::json& json, std::string place) : ConfigRules(std::move(place)), json(json) {}

  /// Parses `text`, in which comments are allowed, and hands its top value to `visit`.
  static void Parse(std::string_view text, std::string_view source, const Visitor& visit);

  std::string String() const;
  bool Bool() const;
  double Number() const;
  int64_t Whole() const;
  void ForEachItem(const Visitor& visit) const;
  void ForEachMember(const std::function<void(const std::string& key, const ConfigValue&)>& visit) const;

 private:
  const nlohmann::json& json;
};

void Read(const ConfigValue& value, bool& out);
void Read(const ConfigValue& value, int& out);
void Read(const ConfigValue& value, int64_t& out);
void Read(const ConfigValue& value, float& out);
void Read(const ConfigValue& value, std::string& out);
void Read(const ConfigValue& value, Vec2& out);
void Read(const ConfigValue& value, Vec3& out);
void Read(const ConfigValue& value, Color& out);

template <NamedEnum E>
void Read(const ConfigValue& value, E& out) {
  const auto member = ParseEnum<E>(value.String());
  if (!member) value.Refuse("unknown name \"" + value.String() + '"');
  out = *member;
}

template <class T>
void Read(const ConfigValue& value, std::optional<T>& out) {
  Read(value, out.emplace());
}

template <class T>
void Read(const ConfigValue& value, std::vector<T>& out) {
  out.clear();
  value.ForEachItem([&](const ConfigValue& item) { Read(item, out.emplace_back()); });
}

template <class T, class Less>
void Read(const ConfigValue& value, std::map<std::string, T, Less>& out) {
  value.ForEachMember([&](const std::string& key, const ConfigValue& member) { Read(member, out[key]); });
}

template <Record T>
void Read(const ConfigValue& value, T& out) {
  value.ForEachMember([&](const std::string& key, const ConfigValue& member) {
    bool isKnown = false;
    out.VisitFields([&](std::string_view name, auto& field) {
      if (name != key) return;
      Read(member, field);
      isKnown = true;
    });
    member.Require(isKnown, "unknown key");
  });
  if constexpr (requires { out.Validate(value); }) out.Validate(value);
}

/// One kind of a family of records, read whole and handed out shared: `out =
/// ReadShared<ShieldConfig>(value)`.
template <Record T>
std::shared_ptr<T> ReadShared(const ConfigValue& value) {
  auto record = std::make_shared<T>();
  Read(value, *record);
  return record;
}

template <class T>
T ParseConfig(std::string_view text, std::string_view source = "text") {
  T record{};
  ConfigValue::Parse(text, source, [&](const ConfigValue& value) { Read(value, record); });
  return record;
}

/// `LoadConfig<GunConfig>("config/gun.json")`.
template <class T>
T LoadConfig(std::string_view resource) {
  return ParseConfig<T>(ReadResource(resource), resource);
}

}  // namespace engine
