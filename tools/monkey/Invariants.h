// What must hold after anything a player does: a running game with nothing over it runs, balances stay
// whole, the profile saves and loads back as it is, a run ends and a reward is paid once, nothing moves
// under an ad, a video, the rate-us window or the quit dialog, and one tab screen is in view at a time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
  /// How often each overlay came up, and the frames watched while one was up.
  std::map<std::string, int> overlaysMet;
  int overlayFrames = 0;
  /// Checks of the tab screens in view after a tab or shop entry, and those left as something was over them.
  int tabChecks = 0;
  int tabChecksCovered = 0;
};

/// Watches one running game; made again for every start of the game.
class Watcher : public engine::Tracked {
 public:
  /// Watches every frame of the game from now on, until it goes.
  Watcher(playtest::Playtest& game, Ledger& ledger);
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher();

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
  /// After a tab or a shop button was tapped and the fades have ended: with nothing over the play, exactly
  /// one tab screen is in view, and only its tab is marked.
  Breach CheckTabs();
  /// What is over every screen now, of the ad card, the fake ad, a rewarded video, the rate-us window and
  /// the quit dialog (once it has stopped the time), in that order.
  std::vector<std::string> OverlaysUp() const;

 private:
  /// What an overlay leaves as it is: the screens beneath it, the time scale and the game state.
  struct Beneath {
    std::vector<std::string> overlays;
    std::string scene;
    std::vector<std::string> screens;
    float timeScale = 1;
  };

  void WatchRun();
  /// Under an overlay that stays up, no screen opens or closes and the time stays as the overlay set it.
  void AfterFrame();
  Beneath LookBeneath() const;
  Breach CheckDailyBonus(const std::string& next, int day);
  /// A loading view ends within seconds, whatever is pressed meanwhile.
  Breach CheckLoading();

  playtest::Playtest& game;
  Ledger& ledger;
  /// The game scene whose signals are connected, and the card of the device's ads.
  engine::Handle<verdantOrb::VerdantGame> watchedGame;
  engine::Handle<engine::Widget> adCard;
  std::optional<std::string> pendingBreach;
  /// What was under the overlays up at the end of the last frame.
  std::optional<Beneath> lastBeneath;
  /// The quit dialog has stopped the time since it was shown.
  bool isQuitDialogHolding = false;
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
