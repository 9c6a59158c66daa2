/*
 * Turns a config record into the modificator config named by its "kind", and lets that config
 * build its runtime object. Read picks the type, ReadKind fills and validates it, and CreateMod
 * later passes it to the new object's Init.
 */
#include "simulation/modificators/ModificatorConfigs.h"

#include "simulation/modificators/Modificators.h"

namespace verdantOrb {

namespace {

template <class Kind>
std::unique_ptr<ModificatorParameter> Create(const ModificatorConfig& config) {
  auto mod = std::make_unique<Kind>();
  mod->Init(config);
  return mod;
}

/// The record's fields from every member but "kind".
template <class T>
ModificatorConfigRef ReadKind(const engine::ConfigValue& value) {
  using engine::Read;
  auto config = std::make_shared<T>();
  value.ForEachMember([&](const std::string& key, const engine::ConfigValue& member) {
    if (key == "kind") return;
    bool isKnown = false;
    config->VisitFields([&](std::string_view name, auto& field) {
      if (name != key) return;
      // The using declaration above keeps engine::Read visible for plain field types such as int,
      // which argument-dependent lookup would not find.
      Read(member, field);
      isKnown = true;
    });
    member.Require(isKnown, "unknown key");
  });
  // A type without a Validate that accepts the value is skipped at compile time, without an error,
  // so a changed signature would silently turn its checks off.
  if constexpr (requires { config->Validate(value); }) config->Validate(value);
  return config;
}

}  // namespace

// The base config has no runtime kind and gives null, so callers holding a base reference must
// allow for that.
std::unique_ptr<ModificatorParameter> ModificatorConfig::CreateMod() const { return nullptr; }

std::unique_ptr<ModificatorParameter> DefaultModConfig::CreateMod() const {
  return Create<DefaultMod>(*this);
}

std::unique_ptr<ModificatorParameter> GrowthModConfig::CreateMod() const { return Create<GrowthMod>(*this); }

std::unique_ptr<ModificatorParameter> DeclineModConfig::CreateMod() const {
  return Create<DeclineMod>(*this);
}

std::unique_ptr<ModificatorParameter> RestrictionModConfig::CreateMod() const {
  return Create<RestrictionMod>(*this);
}

void DefaultModConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(ModType >= ModificatorType::Mod1 && ModType <= ModificatorType::Mod10,
                "a base modificator is Mod1 to Mod10");
  // Equal levels pass, so 3 to 3 is accepted while 3 to 2 is refused.
  rules.Require(LevelMod >= 0 && MaxLevelMod >= LevelMod, "levels must rise from LevelMod to MaxLevelMod");
  rules.Require(BaseCost >= 0 && BaseSpeedingCost >= 0, "prices must not be negative");
  rules.Require(koefCost >= 0 && koefSpeedingCost >= 0 && koefTimer >= 0, "factors must not be negative");
}

void Read(const engine::ConfigValue& value, ModificatorConfigRef& out) {
  std::string kind;
  // The kind is looked up in a pass of its own because the type must be known before fields are
  // read; "kind" may therefore stand anywhere in the record. When absent, it stays empty and ends
  // in the refusal below.
  value.ForEachMember([&](const std::string& key, const engine::ConfigValue& member) {
    if (key == "kind") kind = member.String();
  });
  if (kind == "Default") {
    out = ReadKind<DefaultModConfig>(value);
  } else if (kind == "Growth") {
    out = ReadKind<GrowthModConfig>(value);
  } else if (kind == "Decline") {
    out = ReadKind<DeclineModConfig>(value);
  } else if (kind == "Restriction") {
    out = ReadKind<RestrictionModConfig>(value);
  } else {
    value.Refuse(R"("kind" must be "Default", "Growth", "Decline" or "Restriction")");
  }
}

}  // namespace verdantOrb
