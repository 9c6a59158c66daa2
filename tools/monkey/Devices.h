// Devices to play on: a fresh one, or one past the consent window whose saved profile is poor or rich.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/data/GameData.h"
#include "playtest/Playtest.h"

namespace monkey {

/// Starts the game once on the folder and agrees to the policy, so that its files are written.
void Consent(const std::filesystem::path& folder);
/// Reads the saved profile, changes it and writes it back; false when there is none to read.
bool EditProfile(const std::filesystem::path& folder, const std::function<void(verdantOrb::GameData&)>& edit);
/// Marks every step of the tutorial in the saved profile as seen.
void CompleteTutorial(verdantOrb::GameData& profile);
/// Taps the widget once it can be tapped, looking every tenth of a second for that long.
playtest::Failure TapWhenShown(playtest::Playtest& game, const std::string& name, double seconds);
/// "new" leaves the folder as it is; "poor" and "rich" are past the consent window and the tutorial.
void PrepareDevice(const std::filesystem::path& folder, const std::string& profile);

}  // namespace monkey
