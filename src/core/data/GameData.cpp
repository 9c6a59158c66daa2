#include "core/data/GameData.h"

#include "core/data/ProfileRepair.h"
#include "engine/files/Config.h"

namespace verdantOrb {

/// A record of the resource is read into a record of its own.
template <engine::Record T>
void Read(const engine::ConfigValue& value, Live<T>& out) {
  out = MakeLive<T>();
  engine::Read(value, *out);
}

DefaultProfile DefaultProfile::Load(std::string_view resource) {
  DefaultProfile profile = engine::LoadConfig<DefaultProfile>(resource);
  RepairProfile(*profile.profileData);
  return profile;
}

}  // namespace verdantOrb
