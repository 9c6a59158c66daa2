/*
 * Checks the defence configuration and turns it into typed stages. Read looks up a stage's type
 * name and reads the whole object as the matching config class; that config's CreateState later
 * makes the runtime stage bound to it. The Validate methods hold the rules that other code builds
 * on, such as a list of stages that is never empty.
 */
#include "planet/defense/DefenseConfigs.h"

#include <algorithm>
#include <set>

#include "planet/defense/DefenseStates.h"

namespace verdantOrb {
namespace {

template <class State>
std::unique_ptr<DefenseState> Create(const DefenseConfig& config) {
  auto state = std::make_unique<State>();
  state->Init(config);
  return state;
}

}  // namespace

void HelperActivateWindow::Validate(const engine::ConfigRules& rules) const {
  // Only the divisors are restricted; activateN and timeN may be 0, which is their default.
  rules.Require(activateM != 0 && timeM != 0, "activateM and timeM divide the day and must not be 0");
}

void HelperActivateRocket::Validate(const engine::ConfigRules& rules) const {
  rules.Require(koefDayN != 0 && koeTimeN != 0, "koefDayN and koeTimeN divide the day and must not be 0");
}

template <class Part>
void DefensePartsConfig<Part>::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!partToNextStep.empty(), "a stage has at least one part");
  std::set<PartDefenseEnum> seen;
  for (const Part& part : partToNextStep) {
    rules.Require(part.PartDefenseEnum != PartDefenseEnum::None, "a part is One to Five");
    // insert().second is false for a value already in the set: with parts One, Two, One the third
    // breaks the rule.
    rules.Require(seen.insert(part.PartDefenseEnum).second, "the parts of a stage are distinct");
    rules.Require(part.dayToNextStep >= 1, "a part lasts at least one day");
  }
}

// Validate is defined in this source file, so both part types must be instantiated here for other
// sources to link. A new part type needs its own line.
template class DefensePartsConfig<SatellitePartNextDefense>;
template class DefensePartsConfig<PartNextDefenseState>;

std::unique_ptr<DefenseState> BasicStateConfig::CreateState() const { return Create<BasicState>(*this); }
std::unique_ptr<DefenseState> ShieldConfig::CreateState() const { return Create<ShieldState>(*this); }
std::unique_ptr<DefenseState> RocketConfig::CreateState() const { return Create<RocketState>(*this); }
std::unique_ptr<DefenseState> PlantProtectionConfig::CreateState() const {
  return Create<PlantProtectionState>(*this);
}

void Read(const engine::ConfigValue& value, DefenseConfigRef& out) {
  // The type has to be known before the object can be read, so the members are scanned once for it
  // alone. A missing key leaves this empty and ends in the refusal below.
  std::string kind;
  value.ForEachMember([&](const std::string& key, const engine::ConfigValue& member) {
    if (key == "StateDefense") kind = member.String();
  });
  if (kind == "Basic") {
    out = engine::ReadShared<BasicStateConfig>(value);
  } else if (kind == "Shield") {
    out = engine::ReadShared<ShieldConfig>(value);
  } else if (kind == "Rocket") {
    out = engine::ReadShared<RocketConfig>(value);
  } else if (kind == "PlantProtection") {
    out = engine::ReadShared<PlantProtectionConfig>(value);
  } else {
    value.Refuse(R"("StateDefense" must be "Basic", "Shield", "Rocket" or "PlantProtection")");
  }
}

void DefensePlanetConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!defenseConfigs.empty(), "a mode has at least one defence stage");
  std::set<StateDefenseEnum> seen;
  for (const DefenseConfigRef& config : defenseConfigs) {
    rules.Require(seen.insert(config->StateDefense).second, "each stage type comes at most once");
  }
}

}  // namespace verdantOrb
