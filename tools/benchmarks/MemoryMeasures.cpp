#include "MemoryMeasures.h"

#include <fmt/core.h>

#include "GameScene.h"
#include "RulesRun.h"
#include "core/data/DataManager.h"
#include "simulation/clock/ClickerController.h"

namespace bench {
namespace {

constexpr const char* kTabs[] = {"ButtonModificators", "ButtonEvents",      "ButtonModeDestroyer",
                                 "ButtonStorage",      "ButtonAchievement", "ButtonShop"};

void Tell(std::string_view key, double value) { fmt::print("{} {:.3f}\n", key, value); }

void Draw(GameScene& game, int frames) {
  for (int i = 0; i < frames; ++i) game.Frame(true);
}

/// The most the game holds: every tab opened and drawn, then the gun with all it brings.
int Peak() {
  GameScene game("verdant-orb-bench-peak");
  Draw(game, 30);
  for (const char* tab : kTabs) {
    const std::string name = std::string("ScreenBottomBar/") + tab;
    if (game.Game().Tap(name)) continue;
    Draw(game, 30);
  }
  game.ShowUpgrades(true);
  game.ArmTheGun();
  Draw(game, 120);
  Tell("peakMB", PeakMegabytes());
  return 0;
}

/// A hundred thousand days of the rules with no screens, as the game scene wires them, with a frame every ten
/// days; the population is held far from both ends of the run so that it goes on.
int Days() {
  verdantOrb::RulesRun run(verdantOrb::ModeGame::Default, 1);
  auto& store = run.Store();
  const auto play = [&](int days) {
    for (int day = 0; day < days; ++day) {
      store.LastDayInfo()->MainParameter = 4e7f;
      run.Clicker().Click();
      if (day % 10 == 9) run.RunFrame(1.0 / 60);
    }
  };
  play(1000);
  const double start = ResidentMegabytes();
  const int firstDay = store.LastDay();
  play(100000);
  Tell("days", store.LastDay() - firstDay);
  Tell("startMB", start);
  Tell("endMB", ResidentMegabytes());
  return 0;
}

/// From the game to the menu by the settings, and back into the run, drawing in each scene.
bool RoundTrip(GameScene& game) {
  playtest::Playtest& play = game.Game();
  const auto step = [&](const std::string& name, double seconds) {
    if (play.Until(name, seconds)) return false;
    return !play.Tap(name);
  };
  if (!step("ScreenTopBar/menuButton", 10) || !step("ScreenSetting/menuButton", 5)) return false;
  if (play.Until("ScreenMenu/continueButton", 20)) return false;
  Draw(game, 10);
  if (!step("ScreenMenu/continueButton", 5)) return false;
  // Every entry into the game after the first opens with an interstitial.
  if (!step("DeviceAdCard/closeButton", 20)) return false;
  if (play.Until("ScreenBottomBar/ButtonStorage", 20)) return false;
  Draw(game, 10);
  return true;
}

/// Fifty scene changes, the menu and the game in turn, after a first round trip that fills what is kept.
int Scenes() {
  GameScene game("verdant-orb-bench-scenes");
  if (!RoundTrip(game)) return fmt::print("the first round trip failed\n"), 1;
  const double start = ResidentMegabytes();
  int changes = 0;
  while (changes < 50) {
    if (!RoundTrip(game)) return fmt::print("round trip {} failed\n", changes / 2 + 1), 1;
    changes += 2;
  }
  Tell("changes", changes);
  Tell("startMB", start);
  Tell("endMB", ResidentMegabytes());
  return 0;
}

}  // namespace

int RunMemoryMeasure(std::string_view name) {
  if (name == "peak") return Peak();
  if (name == "days") return Days();
  if (name == "scenes") return Scenes();
  fmt::print(stderr, "no measure {}\n", name);
  return 2;
}

}  // namespace bench
