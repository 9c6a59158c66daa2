/*
 * Makes data folders for the game by running it on them once and then rewriting the profile it
 * saved. PrepareDevice leads: Consent has to come before EditProfile, which can only change a
 * profile that a start has already written. TapWhenShown stands apart, as a helper for callers
 * that drive a running game.
 */
#include "monkey/Devices.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/data/SaveFormat.h"
#include "playtest/Playtest.h"

namespace monkey {

void Consent(const std::filesystem::path& folder) {
  playtest::Playtest game({.dataFolder = folder});
  game.Wait(1);
  if (auto why = game.Tap("PolicyWindow/okButton")) throw std::runtime_error("no consent window: " + *why);
  game.Wait(1);
}

bool EditProfile(const std::filesystem::path& folder,
                 const std::function<void(verdantOrb::GameData&)>& edit) {
  const auto file = folder / "MainProfile.json";
  std::stringstream text;
  // A missing file leaves the text empty, so it is Decode that decides whether there is a profile.
  text << std::ifstream(file).rdbuf();
  auto profile = verdantOrb::SaveFormat::Decode(text.str());
  if (!profile) return false;
  edit(*profile);
  std::ofstream(file) << verdantOrb::SaveFormat::Encode(*profile);
  return true;
}

void CompleteTutorial(verdantOrb::GameData& profile) {
  auto& steps = profile.PlayerData->InfoTutors;
  steps.clear();
  for (const auto step : engine::MembersOf<verdantOrb::StepTutorEnum>())
    steps.push_back(verdantOrb::MakeLive<verdantOrb::InfoTutor>(step, true));
}

playtest::Failure TapWhenShown(playtest::Playtest& game, const std::string& name, double seconds) {
  for (double waited = 0; game.WhyNotTappable(name) && waited < seconds && !game.HasQuit(); waited += 0.1)
    game.Wait(0.1);
  // The tap is made even when the time has run out, so the caller learns from its failure what
  // stood in the way.
  return game.Tap(name);
}

void PrepareDevice(const std::filesystem::path& folder, const std::string& profile) {
  if (profile == "new") return;
  Consent(folder);
  // Any name but "new" and "rich" is prepared as poor.
  const bool isRich = profile == "rich";
  const bool edited = EditProfile(folder, [isRich](verdantOrb::GameData& data) {
    CompleteTutorial(data);
    auto& player = *data.PlayerData;
    player.HardMoney = isRich ? 50'000'000 : 0;
    player.LuckyWheelInformation->LuckySpins = isRich ? 500 : 0;
    data.VerdantOrbData->Money = isRich ? 1'000'000'000'000 : 0;
    if (isRich) {
      player.GameModeData.clear();
      for (const auto mode : engine::MembersOf<verdantOrb::ModeGame>()) {
        auto record = verdantOrb::MakeLive<verdantOrb::GameModeData>(mode);
        record->countMode = 1000;
        record->isOpen = true;
        player.GameModeData.push_back(record);
      }
    } else {
      // Each box is swapped for a new one of the same id, so their number and order stay.
      for (auto& box : player.BoxDates) box = verdantOrb::MakeLive<verdantOrb::BoxData>(box->id);
    }
  });
  if (!edited) throw std::runtime_error("the first start wrote no profile");
}

}  // namespace monkey
