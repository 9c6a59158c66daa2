// The saved profile as a whole, and the profile a new player starts with.
#pragma once

#include <string>
#include <string_view>

#include "core/data/Live.h"
#include "core/data/PlayerData.h"
#include "core/data/VerdantOrbData.h"
#include "core/localization/TypeLanguageEnum.h"

namespace verdantOrb {

struct GameData {
  std::string Version = "1.0";
  float SoundValue = 1;
  float MusicValue = 1;
  Live<verdantOrb::PlayerData> PlayerData = MakeLive<verdantOrb::PlayerData>();
  Live<verdantOrb::VerdantOrbData> VerdantOrbData = MakeLive<verdantOrb::VerdantOrbData>();
  TypeLanguageEnum TypeLanguage = TypeLanguageEnum::English;

  RECORD_FIELDS(Version, SoundValue, MusicValue, PlayerData, VerdantOrbData, TypeLanguage)
};

/// The whole starting profile of a new player, authored as a resource.
struct DefaultProfile {
  static constexpr std::string_view kResource = "config/DefaultProfile.json";

  /// Reads and checks the resource; a ResourceError names what is wrong.
  static DefaultProfile Load(std::string_view resource = kResource);

  Live<GameData> profileData = MakeLive<GameData>();

  RECORD_FIELDS(profileData)
};

}  // namespace verdantOrb
