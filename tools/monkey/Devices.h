// Devices to play on: a fresh one, or one past the consent window whose saved profile is poor or rich.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/data/GameData.h"

namespace monkey {

/// Starts the game once on the folder and agrees to the policy, so that its files are written.
void Consent(const std::filesystem::path& folder);
/// Reads the saved profile, changes it and writes it back; false when there is none to read.
bool EditProfile(const std::filesystem::path& folder, const std::function<void(verdantOrb::GameData&)>& edit);
/// "new" leaves the folder as it is; "poor" and "rich" are past the consent window and the tutorial.
void PrepareDevice(const std::filesystem::path& folder, const std::string& profile);

}  // namespace monkey
