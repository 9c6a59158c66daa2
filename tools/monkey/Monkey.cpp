// A seeded monkey: plays the real game with random taps, swipes, the back key, language changes, clock
// jumps and restarts, and checks after every action what must always hold. The same seed plays the same game.
//
//     monkey --seed 7 --actions 2000 --profile rich [--data-dir DIR] [--verbose]
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "core/data/DataManager.h"
#include "core/data/SaveFormat.h"
#include "engine/ui/Canvas.h"
#include "game/VerdantGame.h"
#include "monkey/Devices.h"
#include "monkey/Invariants.h"
#include "playtest/Playtest.h"

#include <unistd.h>

// The sanitizers' runtime, when it is linked in, calls back before it ends the program.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace monkey {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using playtest::Playtest;

constexpr size_t kTrailLength = 40;
const char* const kLanguageButtons[] = {"ScreenSetting/englishButton", "ScreenSetting/russianButton",
                                        "ScreenSetting/germanButton"};
/// The tabs of the bottom bar and the top bar's ways into the shop.
const std::set<std::string, std::less<>> kTabEntries = {
    "ButtonModificators", "ButtonEvents", "ButtonModeDestroyer", "ButtonStorage",
    "ButtonAchievement",  "ButtonShop",   "moneyShopButton",     "hardMoneyShopButton"};
/// The buttons that offer a rewarded video, tapped more often than the rest when they are up.
const std::set<std::string, std::less<>> kVideoOffers = {"createAdsButton", "spinAdsButton",
                                                         "unlockDamageAdsButton"};
/// Long enough for a tab screen to fade in and the one it replaces to fade out.
constexpr double kTabSettleSeconds = 0.5;

// Filled from the command line in main, then copied into the Monkey. The default of an empty
// dataFolder is replaced there by a temporary folder before the copy is made.
struct Settings {
  uint64_t seed = 1;
  int actions = 1000;
  fs::path dataFolder;
  std::string profile = "new";
  /// Every this many actions the saved profile is checked, and the monkey finds its way back to the menu.
  int profileEvery = 25;
  int menuEvery = 300;
  bool verbose = false;
};

// Owns one game at a time with the watcher built on it, and replaces both on a restart. Random
// choices all come from one generator, so adding, removing or reordering a single draw changes
// everything that follows for a given seed.
class Monkey {
 public:
  explicit Monkey(const Settings& settings) : settings(settings), random(settings.seed) {}

  // Returns the exit code: 0 after all the actions, 1 at the first broken rule. With the defaults
  // the forced returns to the menu come after actions 300, 600 and 900, and the state is checked
  // again after each, since the way back is play too.
  int Run() {
    PrepareDevice(settings.dataFolder, settings.profile);
    Start();
    for (action = 1; action <= settings.actions; ++action) {
      Note(Act());
      if (Breach why = Check()) return Fail(*why);
      if (action % settings.menuEvery == 0) {
        if (Breach why = ReturnToMenu()) return Fail(*why);
        if (Breach why = Check()) return Fail(*why);
      }
    }
    std::string overlays;
    for (const auto& [what, times] : ledger.overlaysMet)
      overlays += fmt::format("{}{} {} times", overlays.empty() ? "" : ", ", what, times);
    fmt::print(
        "seed {}: {} actions, {} restarts, {} days reached at most, {} runs ended, {} daily bonuses, "
        "{} rewards paid, {} returns to the menu, {} checks of a running game; overlays met: {} ({} frames "
        "watched under them); {} checks of the tabs after an entry, {} more with something over them\n",
        settings.seed, settings.actions, restarts, mostDays, ledger.runsEnded, ledger.dailyBonuses,
        ledger.rewardsPaid, returns, ledger.runningChecks, overlays.empty() ? "none" : overlays,
        ledger.overlayFrames, ledger.tabChecks, ledger.tabChecksCovered);
    return 0;
  }

  /// The last actions, for a report from the sanitizers.
  void PrintTrail() const {
    fmt::print(stderr, "monkey seed {}, action {}; the last actions:\n", settings.seed, action);
    for (const std::string& line : trail) fmt::print(stderr, "  {}\n", line);
  }

 private:
  // The game's own seed is drawn from the monkey's generator, so each start gets a fresh seed that
  // is still fixed by the one on the command line. The watcher goes before the game because it was
  // built on it. The ledger is not reset, so its counts run on across restarts.
  void Start() {
    watcher.reset();
    game.reset();
    playtest::Options options{.dataFolder = settings.dataFolder, .seed = random(), .now = now};
    options.locale = locales[Pick(3)];
    game = std::make_unique<Playtest>(options);
    watcher = std::make_unique<Watcher>(*game, ledger);
  }

  /// The game closes as the window would, and starts again on the same files.
  void Restart() {
    // Carries the device's clock into the next start, so that earlier clock jumps are not undone
    // by a restart.
    now = game->Device().now.UnixSeconds();
    // Taken while the game is still up: this is what the file on disk is compared with once the
    // game has closed.
    const std::string live = ProfileJson();
    watcher.reset();
    game.reset();
    ++restarts;
    // An empty string means that no data manager was awake, so there is nothing to compare. A
    // breach already waiting is kept, so the first one found is the one reported.
    if (!live.empty() && !restartBreach) {
      std::stringstream text;
      text << std::ifstream(settings.dataFolder / "MainProfile.json").rdbuf();
      const auto saved = verdantOrb::SaveFormat::Decode(text.str());
      if (!saved) {
        restartBreach = "the profile written on quitting does not load";
      } else if (Breach why = CompareProfiles(live, verdantOrb::SaveFormat::ToJson(*saved))) {
        restartBreach = "the profile written on quitting is not the one played: " + *why;
      }
    }
    Start();
  }

  std::string ProfileJson() const {
    if (!verdantOrb::DataManager::IsAwake()) return {};
    return verdantOrb::SaveFormat::ToJson(*verdantOrb::DataManager::Instance().GetCurrentData());
  }

  // The order matters. A game that has quit is replaced first, so the watcher then looks at a live
  // one, and a breach found while restarting is reported before any new check. The saved profile
  // comes last, and just on multiples of profileEvery: with 25, on actions 25, 50, 75 and so on.
  Breach Check() {
    if (verdantOrb::DataManager::IsAwake())
      mostDays = std::max(mostDays, verdantOrb::DataManager::Instance().LastDay());
    if (game->HasQuit()) {
      Note("the game quit; it starts again");
      Restart();
    }
    // Check is where a breach from Restart surfaces, as Restart itself returns nothing and may be
    // called deep inside an action.
    if (restartBreach) return std::exchange(restartBreach, std::nullopt);
    if (Breach why = watcher->AfterAction()) return why;
    // Reads and clears the flag in one step, so an entry is checked once and not again after later
    // actions.
    if (std::exchange(isTabEntered, false)) {
      // The wait plays on, so the general rules are checked a second time before the tabs are
      // looked at.
      game->Wait(kTabSettleSeconds);
      Note(fmt::format("  wait {} s for the tabs to settle", kTabSettleSeconds));
      if (Breach why = watcher->AfterAction()) return why;
      if (Breach why = watcher->CheckTabs()) return why;
    }
    if (action % settings.profileEvery == 0) return watcher->CheckProfile();
    return {};
  }

  int Fail(const std::string& why) {
    fmt::print(stderr, "monkey seed {}, profile {}: action {} broke a rule: {}\n  where: {}\n", settings.seed,
               settings.profile, action, why, watcher->Where());
    PrintTrail();
    fmt::print(stderr, "again: monkey --seed {} --actions {} --profile {} --verbose\n", settings.seed, action,
               settings.profile);
    return 1;
  }

  // Called after an action has been carried out, so its line tells what really happened. An action
  // that notes its own steps, such as ReturnToMenu, has them ahead of its summary in the trail.
  // The trail is kept whether or not verbose is set, and drops its oldest line when a 41st
  // arrives.
  void Note(const std::string& what) {
    const std::string line = fmt::format("{}: {}", action, what);
    if (settings.verbose)
      fmt::print("{}{}\n", line, watcher ? " [" + watcher->WhyPaused().value_or("running") + "]" : "");
    trail.push_back(line);
    if (trail.size() > kTrailLength) trail.pop_front();
  }

  // Gives 0 to count - 1, so count must be at least 1 and callers rule out empty lists first. As a
  // condition, Pick(3) holds two times in three and Pick(2) half the time. The standard leaves the
  // distributions' algorithm open, so another standard library may play a seed differently.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
  Vec2 AnyPoint() {
    const Vec2 size = game->Device().viewport.pixels;
    // The braces fix the order of evaluation, x before y; as arguments of an ordinary call the two
    // draws could swap and change what a seed plays.
    return {static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))};
  }

  /// The centres of the shown controls that take touches now, on every canvas.
  std::vector<std::pair<std::string, Vec2>> Controls() {
    std::vector<std::pair<std::string, Vec2>> found;
    for (engine::Canvas* canvas : game->Game().scenes.FindAll<engine::Canvas>()) {
      // Brings the layout up to date before positions are read from it.
      canvas->LayOutNow();
      // A lambda cannot name itself, so it is handed to itself as self to walk the tree.
      const auto visit = [&](auto& self, engine::Widget& widget) -> void {
        // Returning here drops the whole subtree: nothing below a hidden, nearly transparent or
        // untouchable widget is listed.
        if (!widget.IsActiveInTree() || widget.EffectiveAlpha() <= 0.01f || !widget.acceptsTouches) return;
        if (widget.IsControl() && widget.IsInteractable()) {
          const Vec2 centre = widget.ScreenArea().Center();
          if (canvas->WidgetAt(centre)) found.emplace_back(widget.name, centre);
        }
        // Children are visited even when the widget is itself a control, so controls nested in one
        // another are all found.
        engine::ForEachWidgetChild(widget, [&](engine::Widget& child) { self(self, child); });
      };
      visit(visit, canvas->Root());
    }
    return found;
  }

  // Does one action and returns its description. Each bound is the running total of the weights,
  // so an action's share is the distance from the bound before: entering a run has 9 in 100, a tap
  // on a random point 20 - 9 = 11, a tap on a control 44 - 20 = 24. The last 6 fall through to the
  // quick taps. Changing one bound shifts the share of its neighbour too.
  std::string Act() {
    // Weights out of 100.
    const int roll = Pick(100);
    if (roll < 9) return EnterRun();
    if (roll < 20) {
      const Vec2 point = AnyPoint();
      game->Tap(point);
      return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
    }
    if (roll < 44) {
      const auto controls = Controls();
      if (controls.empty()) {
        game->Wait(0.2);
        return "wait 0.2 (nothing to tap)";
      }
      auto chosen = controls.begin() + Pick(static_cast<int>(controls.size()));
      const auto offer = std::ranges::find_if(
          controls, [](const auto& control) { return kVideoOffers.contains(control.first); });
      // When an offer is up, a third of the taps go straight to it, on top of its ordinary share.
      // With one offer among ten controls that makes 1/3 + 2/3 * 1/10, or 40 in 100 instead of 10.
      if (offer != controls.end() && Pick(3) == 0) chosen = offer;
      const auto& [name, point] = *chosen;
      game->Tap(point);
      NoteEntry(name);
      return fmt::format("tap {} at {:.0f} {:.0f}", name, point.x, point.y);
    }
    if (roll < 50) {
      const auto controls = Controls();
      if (controls.empty()) return DoubleTap(AnyPoint());
      const auto& [name, point] = controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))];
      NoteEntry(name);
      return DoubleTap(point) + " on " + name;
    }
    if (roll < 58) {
      const int taps = 1 + Pick(10);
      for (int tap = 0; tap < taps; ++tap) {
        // Tap by name returns a value when it could not tap, so a true result means failure. If
        // the fourth tap fails, tap is 3, the number that went through.
        if (game->Tap(std::string(Playtest::kPlanet)))
          return fmt::format("tap the planet {} times, then it was gone", tap);
      }
      return fmt::format("tap the planet {} times", taps);
    }
    if (roll < 63) {
      const Vec2 from = AnyPoint();
      // Half of the drags are level swipes of up to 300 either way. Their end is not held to the
      // screen: from x = 100 a swipe of -300 ends at -200.
      const Vec2 to = Pick(2) ? AnyPoint() : from + Vec2(static_cast<float>(Uniform(-300, 300)), 0);
      game->Drag(from, to);
      return fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    }
    if (roll < 68) {
      game->Back();
      return "back";
    }
    if (roll < 79) {
      // Three waits in four are under 0.6 s, so that actions mostly land in the middle of fades
      // and other changes; the rest run up to 4 s.
      const double seconds = Pick(4) ? Uniform(0.05, 0.6) : Uniform(0.6, 4);
      game->Wait(seconds);
      return fmt::format("wait {:.2f}", seconds);
    }
    if (roll < 81) return EnterTab();
    if (roll < 83) return ChangeLanguage();
    if (roll < 88) return JumpClock(true);
    if (roll < 91) return JumpClock(false);
    if (roll < 92) {
      Restart();
      return "quit and start again";
    }
    if (roll < 93) {
      if (Breach why = ReturnToMenu()) return "back to the menu failed: " + *why;
      return "back to the menu";
    }
    if (roll < 94) return BringRunToItsEnd(Pick(2) == 0);
    // The list is taken once for all six taps. What an early tap opens or closes does not update
    // it, so later taps may land on something else, as a hasty player's would. With no controls,
    // no tap is made.
    const auto controls = Controls();
    std::string tapped;
    for (int i = 0; i < 6 && !controls.empty(); ++i) {
      const auto& [name, point] = controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))];
      game->Tap(point);
      NoteEntry(name);
      tapped += " " + name;
    }
    return "six quick taps on controls:" + tapped;
  }

  /// From the menu into a run, as a player who means to play: continue it, or choose a mode for a new one.
  std::string EnterRun() {
    // Drawn once, before the loop, so that all the steps aim at the same mode.
    const char* const mode =
        Pick(3) ? "ScreenMenu/modeDefault/selectModeButton" : "ScreenMenu/modeGod/selectModeButton";
    // In order of preference: the first one that can be tapped now is taken, and the search starts
    // over at each step because a tap changes what is shown.
    const char* const ways[] = {"PolicyWindow/okButton", "ScreenMenu/continueButton", mode,
                                "ScreenMenu/newGameSecondButton", "ScreenMenu/newGameButton"};
    std::string taken = "enter a run:";
    // Eight steps at most, as the menu may not lead into a run from here. A game that quits on the
    // way is left for Check to restart.
    for (int step = 0; step < 8 && game->Game().scenes.CurrentName() != "game" && !game->HasQuit(); ++step) {
      const auto way =
          std::ranges::find_if(ways, [&](const char* name) { return !game->WhyNotTappable(name); });
      if (way == std::end(ways)) {
        // Something is over the menu: the back key closes it.
        game->Back();
        taken += " back";
        game->Wait(0.3);
        continue;
      }
      game->Tap(*way);
      taken += fmt::format(" {}", *way);
      game->Wait(0.3);
    }
    // Waits for the loading to end, 40 * 0.25 = 10 s at most. When the game is not paused the
    // optional is empty, which never equals "loading", and the loop stops.
    for (int wait = 0; wait < 40 && watcher->WhyPaused() == "loading"; ++wait) game->Wait(0.25);
    return taken;
  }

  /// Moves the run's threshold next to its main value, as a long run would bring it, so that runs end often.
  std::string BringRunToItsEnd(bool wins) {
    // Without a started run that is still going there are no thresholds worth moving, and the
    // action does nothing.
    if (!verdantOrb::VerdantGame::IsAwake() || !verdantOrb::VerdantGame::Instance().IsStarted() ||
        verdantOrb::VerdantGame::Instance().ClickerController().IsRunEnded())
      return "no run to bring to its end";
    auto& store = verdantOrb::DataManager::Instance();
    auto& run = *store.VerdantOrbData();
    const float main = store.MainParameter();
    // The direction is read from the thresholds themselves: a win above the loss means that the
    // main value has to climb.
    const bool isRising = run.LoseParameter <= run.WinParameter;
    // One hundredth of the value plus 1, so that the step is never zero, even when the main value
    // is.
    const float step = std::abs(main) * 0.01f + 1;
    if (wins) {
      // Puts the win threshold just behind the main value, which then counts as past it. With main
      // at 100 the step is 2, so a rising run gets 98 and a falling one 102.
      run.WinParameter = isRising ? main - step : main + step;
    } else {
      // Puts the loss threshold halfway between the main value and the win, so the main value is
      // on the losing side. Rising, with main 100 and win 200, it becomes 150; falling, with main
      // 100 and win 0, it becomes 50.
      run.LoseParameter =
          isRising ? main + (run.WinParameter - main) / 2 : main - (main - run.WinParameter) / 2;
    }
    store.SetDataDirty();
    return fmt::format("the run is brought next to its {}", wins ? "win" : "loss");
  }

  /// One of the tabs or the top bar's shop buttons, where one can be tapped.
  std::string EnterTab() {
    std::vector<std::string> ways;
    // The set is walked in sorted order, so the list of ways, and with it the pick, is the same
    // each time a seed is played.
    for (const std::string_view entry : kTabEntries) {
      // The bar is told from the name: entries that begin with "Button" are looked for in the
      // bottom bar, the others in the top bar. A new entry in the set has to follow this.
      const std::string way =
          fmt::format("{}/{}", entry.starts_with("Button") ? "ScreenBottomBar" : "ScreenTopBar", entry);
      if (!game->WhyNotTappable(way)) ways.push_back(way);
    }
    if (ways.empty()) {
      game->Wait(0.2);
      return "wait 0.2 (no tab to tap)";
    }
    const std::string& way = ways[static_cast<size_t>(Pick(static_cast<int>(ways.size())))];
    game->Tap(way);
    // Set directly, since NoteEntry compares bare names and this way has its screen in front.
    isTabEntered = true;
    return "tap " + way;
  }

  /// A tab or shop button tapped: once the fades have ended, one tab screen is in view.
  void NoteEntry(const std::string& control) { isTabEntered = isTabEntered || kTabEntries.contains(control); }

  std::string DoubleTap(Vec2 point) {
    auto& input = game->Game().input;
    if (Pick(2)) {
      // Both taps inside one frame.
      input.Push({engine::PointerEvent::Kind::Down, point});
      input.Push({engine::PointerEvent::Kind::Up, point});
      input.Push({engine::PointerEvent::Kind::Down, point});
      input.Push({engine::PointerEvent::Kind::Up, point});
      // No frame runs between the four pushes, so all of them are waiting in the queue when this
      // single frame begins.
      game->Wait(1.0 / 60);
      return fmt::format("double tap in a frame at {:.0f} {:.0f}", point.x, point.y);
    }
    game->Tap(point);
    game->Tap(point);
    return fmt::format("double tap at {:.0f} {:.0f}", point.x, point.y);
  }

  std::string ChangeLanguage() {
    const char* opener =
        game->Game().scenes.CurrentName() == "game" ? "ScreenTopBar/menuButton" : "ScreenMenu/settigButton";
    // The opener is needed just when the language buttons cannot be tapped; with the settings
    // already open this step is skipped.
    if (game->WhyNotTappable("ScreenSetting/englishButton")) {
      if (game->Tap(opener)) return fmt::format("open the settings by {} (not there)", opener);
      game->Wait(0.4);
    }
    const char* button = kLanguageButtons[Pick(3)];
    if (game->Tap(button)) return fmt::format("tap {} (not there)", button);
    // Half the time the settings stay open, so the actions after this one meet them as well.
    if (Pick(2)) {
      game->Tap("ScreenSetting/settingCloseButton");
      return fmt::format("change the language by {} and close the settings", button);
    }
    return fmt::format("change the language by {}", button);
  }

  // Two jumps in three are of up to an hour, the others of up to 3 * 86400 = 259200 s, three days.
  // Going back uses the same range with the sign turned: 7200 becomes -7200.
  std::string JumpClock(bool forward) {
    const double seconds = Pick(3) ? Uniform(1, 3600) : Uniform(3600, 3 * 86400.0);
    const double by = forward ? seconds : -seconds;
    if (Pick(2)) {
      game->Away(by);
      return fmt::format("away, the clock moved by {:.0f} s", by);
    }
    // The other way moves the clock under a game that is still running, and lets it see the change
    // in one frame.
    game->Device().now = game->Device().now.AddSeconds(by);
    game->Wait(1.0 / 60);
    return fmt::format("the clock moved by {:.0f} s", by);
  }

  /// From wherever the game is, a bounded number of steps a player would take reaches the menu.
  Breach ReturnToMenu() {
    ++returns;
    // Earlier entries win when several can be tapped, so the policy window and the exit question
    // are dealt with before the menu buttons.
    static const char* const kWays[] = {"PolicyWindow/okButton",      "ScreenMessageExit/noButton",
                                        "ScreenWin/menuButton",       "ScreenLose/menuButton",
                                        "ScreenSetting/menuButton",   "ScreenTopBar/menuButton",
                                        "DeviceAdCard/closeButton",   "DeviceAdCard/skipButton",
                                        "DeviceAdCard/collectButton", "ScreenDailyBonus/getButton"};
    constexpr int kMostSteps = 40;
    for (int step = 0; step < kMostSteps; ++step) {
      // Looked at on every step, since a step may end the game. Restart replaces both game and
      // watcher, which is why the loop goes through the members and holds no reference to either.
      if (game->HasQuit()) Restart();
      if (watcher->IsAtMenu()) {
        Note(fmt::format("at the menu after {} steps", step));
        return {};
      }
      bool tapped = false;
      for (const char* way : kWays) {
        if (!game->WhyNotTappable(way)) {
          game->Tap(way);
          Note(fmt::format("  on the way to the menu: tap {}", way));
          tapped = true;
          break;
        }
      }
      if (!tapped) {
        game->Back();
        Note("  on the way to the menu: back");
        // If the back key brought up the question about leaving, it is answered with no, so that
        // the way to the menu does not lead out of the game.
        if (!game->WhyNotTappable("ScreenMessageExit/noButton")) game->Tap("ScreenMessageExit/noButton");
      }
      game->Wait(0.5);
    }
    // Every step waits at least 0.5 s, so this means that 20 s or more of play did not lead to the
    // menu.
    return fmt::format("the menu was not reached in {} steps", kMostSteps);
  }

  Settings settings;
  std::mt19937_64 random;
  std::unique_ptr<Playtest> game;
  // Declared after the game so that it is destroyed before it, the same order that Start and
  // Restart keep by hand.
  std::unique_ptr<Watcher> watcher;
  Ledger ledger;
  std::deque<std::string> trail;
  // Empty until the first restart, so the first game starts without a clock handed over from here.
  std::optional<double> now;
  // Filled by Restart and emptied by Check.
  Breach restartBreach;
  const char* const locales[3] = {"en", "ru", "de"};
  int action = 0;
  // Set by an action that tapped a tab or shop button, and cleared by the next Check.
  bool isTabEntered = false;
  int restarts = 0;
  int returns = 0;
  int mostDays = 0;
};

// The sanitizers' callback takes no arguments, so it can reach the monkey just through a global.
// It is null whenever no monkey is alive.
Monkey* running = nullptr;

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
  CLI::App app("Plays the game at random from a seed and checks what must always hold");
  monkey::Settings settings;
  app.add_option("--seed", settings.seed, "The seed of the actions and of the game");
  app.add_option("--actions", settings.actions, "How many actions");
  app.add_option("--data-dir", settings.dataFolder, "The device's folder; a fresh one by default");
  app.add_option("--profile", settings.profile, "The player: a new device, or a poor or a rich profile")
      ->check(CLI::IsMember({"new", "poor", "rich"}));
  app.add_option("--profile-every", settings.profileEvery, "Actions between checks of the saved profile");
  app.add_option("--menu-every", settings.menuEvery, "Actions between returns to the menu");
  app.add_flag("--verbose", settings.verbose, "Print every action");
  CLI11_PARSE(app, argc, argv);

  // Set just when the folder is made up here, which marks it as ours to delete; a folder given
  // with --data-dir is never removed.
  std::optional<monkey::fs::path> ownFolder;
  if (settings.dataFolder.empty()) {
    // The process id keeps runs of the same seed apart when they play at the same time: seed 7 in
    // process 1234 gets monkey-7-1234.
    ownFolder = monkey::fs::temp_directory_path() / fmt::format("monkey-{}-{}", settings.seed, getpid());
    settings.dataFolder = *ownFolder;
  }
  monkey::fs::create_directories(settings.dataFolder);
  int result = 1;
  {
    // Lives in a block of its own, so the game is closed and has finished with its files before
    // the folder is removed below.
    monkey::Monkey monkey(settings);
    monkey::running = &monkey;
    // The symbol is weak: without a sanitizer linked in its address is null, and calling it would
    // crash.
    if (__sanitizer_set_death_callback) {
      __sanitizer_set_death_callback([] {
        if (monkey::running) monkey::running->PrintTrail();
      });
    }
    result = monkey.Run();
    // Cleared before the monkey is destroyed, so a report that comes later, while the program
    // ends, does not touch a dead object.
    monkey::running = nullptr;
  }
  // After a failure the folder stays, with the files the game left in it, for a look at what went
  // wrong.
  if (ownFolder && result == 0) monkey::fs::remove_all(*ownFolder);
  return result;
}
