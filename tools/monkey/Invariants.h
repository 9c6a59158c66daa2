// What must hold after anything a player does: a running game with nothing over it runs, balances stay
// whole, the profile saves and loads back as it is, and a run ends and a reward is paid once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/ui/Widget.h"
#include "playtest/Playtest.h"

namespace verdantOrb {
class LoadingScene;
class VerdantGame;
}  // namespace verdantOrb

namespace monkey {

/// Why a rule does not hold; empty when every rule does.
using Breach = std::optional<std::string>;

/// The places of a profile's compact JSON, such as "/VerdantOrbData/Money".
using Places = std::set<std::string>;

/// What must be remembered across restarts of the game on one device.
struct Ledger {
  /// The ends told of each run, by the saved start date of the run.
  std::map<int64_t, int> endsByRun;
  int runsEnded = 0;
  /// Daily bonuses taken and rewards granted, as the game told them.
  int dailyBonuses = 0;
  int rewardsPaid = 0;
  /// Checks made while the game ran with nothing over it.
  int runningChecks = 0;
  /// The cycle day and the time of the next daily bonus last seen in the profile.
  std::optional<int> dailyDay;
  std::string dailyNext;
  /// The next daily bonus has fallen due since the last one was taken.
  bool isDailyDue = false;
};

/// Watches one running game; made again for every start of the game.
class Watcher : public engine::Tracked {
 public:
  Watcher(playtest::Playtest& game, Ledger& ledger) : game(game), ledger(ledger) {}

  /// Cheap: the state and time scale, the balances, and the ends told since the last check.
  Breach AfterAction();
  /// The saved form of the profile: finite, non-negative where it counts, and loading back equal.
  Breach CheckProfile(const Places& known = {});
  /// A popup, tip, ad or end screen is up, or the game is on its way between scenes.
  bool IsGamePaused() const;
  /// What keeps the game from running with nothing over it, if anything.
  std::optional<std::string> WhyPaused() const;
  /// In the menu scene with its menu shown.
  bool IsAtMenu() const;
  /// One line on where the game is.
  std::string Where() const;

 private:
  void WatchRun();
  Breach CheckDailyBonus(const std::string& next, int day);
  /// A loading view ends within seconds, whatever is pressed meanwhile.
  Breach CheckLoading();

  playtest::Playtest& game;
  Ledger& ledger;
  /// The game scene whose signals are connected, and the card of the device's ads.
  engine::Handle<verdantOrb::VerdantGame> watchedGame;
  engine::Handle<engine::Widget> adCard;
  std::optional<std::string> pendingBreach;
  /// The loading view last seen up, and the engine's real time at which it was first seen.
  engine::Handle<verdantOrb::LoadingScene> loadingSeen;
  std::optional<double> loadingSince;
};

/// The problems of a profile's compact JSON: non-finite or negative numbers where none may be. A float at
/// the largest magnitude counts as non-finite, since that is how one is saved, unless its place is `known`
/// (a known place ending in "/*" stands for every place below it).
Breach CheckSavedNumbers(const std::string& json, const Places& known = {});
/// The places of the floats saved at the largest magnitude, as a damaged file may hold them.
Places LargestFloats(const std::string& json);
/// The JSON read back and written again differs from it.
Breach CheckRoundTrip(const std::string& json);
/// Where two profiles' JSON texts first differ.
Breach CompareProfiles(const std::string& expected, const std::string& actual);

}  // namespace monkey
