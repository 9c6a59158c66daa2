/*
 * Brings a real game to the point where its frames can be measured, and measures them. A first
 * short game writes a profile, which is edited to look like a returning player's; a second game
 * starts from it and is tapped through the menu into a run. Game logic advances on the playtest's
 * virtual device, while drawing goes to a separate window, so either can be run without the other.
 * The pass timings hook into the drawing and wait for the GPU after each pass.
 */
#include "GameScene.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/SaveFormat.h"
#include "core/screens/GUIController.h"
#include "engine/graphics/Graphics.h"
#include "game/VerdantGame.h"
#include "planet/view/PlanetEvents.h"
#include "screens/upgrades/ScreenModificators.h"
#include "simulation/events/EventConfigs.h"

namespace bench {
namespace {

// The number after the colon is in kB: "VmRSS:   204800 kB" gives 204800 / 1024 = 200. stod skips
// the leading blanks and stops at the unit. A field that is not found gives 0.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

/// A fresh folder whose player has agreed to the policy and been through the tutorial, as a returning
/// player has: every step of the saved profile completed.
std::filesystem::path Prepared(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  {
    // The block ends this first game before its profile is read and rewritten below.
    playtest::Playtest first({.dataFolder = folder});
    first.Wait(1);
    first.Tap("PolicyWindow/okButton");
    first.Wait(1);
  }
  const auto file = folder / "MainProfile.json";
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  auto profile = verdantOrb::SaveFormat::Decode(text.str());
  if (!profile) throw std::runtime_error("no profile was written on the first start");
  auto& steps = profile->PlayerData->InfoTutors;
  steps.clear();
  for (const auto step : engine::MembersOf<verdantOrb::StepTutorEnum>())
    steps.push_back(verdantOrb::MakeLive<verdantOrb::InfoTutor>(step, true));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next game opens it.
  std::ofstream(file) << verdantOrb::SaveFormat::Encode(*profile);
  return folder;
}

/// For that long, takes the daily bonus and closes awards and interstitials as they come up.
void ClearPopups(playtest::Playtest& game, double seconds) {
  // Only the quarter seconds are counted: 5 seconds make 20 rounds, and each tap adds its own half
  // second of play on top.
  for (double waited = 0; waited < seconds; waited += 0.25) {
    for (const char* button : {"ScreenDailyBonus/getButton", "ScreenNotificationAchievement/closeButton",
                               "DeviceAdCard/closeButton"}) {
      // An empty answer means that nothing stands in the way of a tap.
      if (!game.WhyNotTappable(button)) {
        game.Tap(button);
        game.Wait(0.5);
      }
    }
    game.Wait(0.25);
  }
}

}  // namespace

bool FramesOnDisplay() {
  const char* display = getenv("DISPLAY");
  return display && *display;
}

double PeakMegabytes() { return StatusMegabytes("VmHWM"); }
double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }

// Relies on the member order: folder is set before Prepared uses it, and the preparing game is
// over before game starts.
GameScene::GameScene(const std::string& folderName)
    : folder(std::filesystem::temp_directory_path() / folderName),
      game({.dataFolder = Prepared(folder)}),
      window("bench", {540, 960},
             FramesOnDisplay() ? engine::Window::Kind::OnScreen : engine::Window::Kind::Offscreen) {
  // A Failure is empty on success and otherwise holds the reason, which is passed on in the
  // exception.
  const auto check = [](playtest::Failure failure) {
    if (failure) throw std::runtime_error("the game did not come up: " + *failure);
  };
  check(game.Until("ScreenMenu/newGameSecondButton", 10));
  check(game.Tap("ScreenMenu/newGameSecondButton"));
  check(game.Until("ScreenMenu/modeDefault/selectModeButton", 2));
  check(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
  ClearPopups(game, 5);
  check(game.Until("ScreenModificators/Mod1/upgradeButton", 10));
}

GameScene::~GameScene() = default;

void GameScene::ShowUpgrades(bool isShown) {
  auto& screens = verdantOrb::GUIController::Instance();
  isShown ? screens.ShowScreen<verdantOrb::ScreenModificators>(false)
          : screens.HideScreen<verdantOrb::ScreenModificators>();
  game.Wait(0.5);
}

void GameScene::ArmTheGun() {
  // The flag is set along with the test, so a second call adds no further satellites or rockets.
  if (std::exchange(isArmed, true)) return;
  auto& root = verdantOrb::VerdantGame::Instance();
  verdantOrb::GunController& gun = root.GunController();
  root.ShooterMode = verdantOrb::ShooterMode::Shoot;
  gun.DisplayGun();
  game.Wait(1);
  // With any other kind of gun the beam is left out and the rest still happens.
  if (auto* plasma = dynamic_cast<verdantOrb::PlasmaGunObject*>(gun.CurrentGunObject())) {
    plasma->plasmaBulletGun.Init(plasma->bulletTransform, {});
    plasma->plasmaBulletGun.ActivateLaser();
  }
  verdantOrb::Planet3D& planet = *gun.Planet();
  planet.CreateSatellite(3);
  planet.StartShield();
  // The first event that shows objects around the planet, besides its colour on the planet.
  if (auto* earth = dynamic_cast<verdantOrb::PlanetEarth3D*>(&planet)) {
    for (const auto& row : earth->effectsList) {
      if (row.effectTransformList.empty()) continue;
      earth->EnableEvent(row.EventType(), verdantOrb::EventLevel{});
      break;
    }
  }
  // The rockets start 4 seconds apart, at 0, 4 and 8 seconds, and the call returns at 12.
  for (int i = 0; i < 3; ++i) {
    planet.StartRocket(900);
    game.Wait(4);
  }
}

void GameScene::Press(const std::string& name) {
  engine::Widget* widget = game.Find(name);
  // The point is remembered, so that Release lifts the finger where it went down even if the
  // widget has moved since.
  pressed = widget ? widget->ScreenArea().Center() : engine::Vec2(0);
  game.Game().input.Push({engine::PointerEvent::Kind::Down, pressed});
}

void GameScene::Release() { game.Game().input.Push({engine::PointerEvent::Kind::Up, pressed}); }

void GameScene::Frame(bool draws) {
  game.Device().RunFrame(game.Game());
  if (!draws) return;
  game.Game().Draw(window.Drawing());
  window.Present();
}

int GameScene::DrawCalls() { return window.Drawing().drawCalls; }

// The game's logic does not advance here; only its viewport is used.
void GameScene::BareFrame() {
  window.Drawing().BeginFrame(game.Game().host.viewport);
  window.Present();
}

std::map<std::string, double> GameScene::PassTimes(int frames) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point then) {
    return std::chrono::duration<double, std::milli>(Clock::now() - then).count();
  };
  std::map<std::string, double> totals;
  Clock::time_point last;
  engine::Graphics& graphics = window.Drawing();
  // Called as each pass ends. The time before glFinish is the set-up share, and the second reading
  // still counts from the same start, so it includes it: 0.4 ms of handing over and 1.6 ms of
  // waiting give 0.4 and 2.0.
  graphics.onPass = [&](std::string_view pass) {
    totals[std::string(pass) + kSetUp] += since(last);
    glFinish();
    totals[std::string(pass)] += since(last);
    last = Clock::now();
  };
  for (int i = 0; i < frames; ++i) {
    game.Device().RunFrame(game.Game());
    // Waits for GPU work still under way, which would otherwise be charged to the first pass.
    glFinish();
    last = Clock::now();
    game.Game().Draw(graphics);
    window.Present();
    totals["present"] += since(last);
  }
  // The callback refers to locals of this method, so it must be gone before they are.
  graphics.onPass = nullptr;
  // Divides by all frames, even for a pass that ran in only some: 240 ms over 120 frames is 2 ms.
  for (auto& [pass, ms] : totals) ms /= frames;
  return totals;
}

}  // namespace bench
