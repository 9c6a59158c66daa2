// Starts the game in a window.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

#include "app/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/host/WindowHost.h"
#include "engine/sound/MixerOutput.h"

namespace {

// Reads "540x960" as 540 and 960, and throws on anything malformed or outside 120 to 8192 wide and
// 200 to 8192 high.
engine::Vec2 ParseSize(const std::string& text) {
  const auto cross = text.find('x');
  // The zeros matter: an empty or overflowing number, as in "x960", leaves its variable at 0,
  // which the lower bound then refuses.
  int width = 0;
  int height = 0;
  const char* end = text.data() + text.size();
  // Each number must use up its whole part, so "540x960px" fails because reading stops at the p.
  const bool isRead = cross != std::string::npos &&
                      std::from_chars(text.data(), text.data() + cross, width).ptr == text.data() + cross &&
                      std::from_chars(text.data() + cross + 1, end, height).ptr == end;
  if (!isRead || width < 120 || height < 200 || width > 8192 || height > 8192) {
    throw std::runtime_error(
        fmt::format("--size must be WIDTHxHEIGHT in pixels, such as 540x960, not \"{}\"", text));
  }
  return {width, height};
}

int Run(int argc, char** argv) {
  CLI::App options("Verdant Orb: keep a living planet growing.", "verdant-orb");
  std::string dataFolder;
  std::string size = "540x960";
  options.add_option("--data-dir", dataFolder, "Folder of the player's files");
  options.add_option("--size", size, "Window size in pixels")->capture_default_str();
  // CallForHelp is itself a ParseError, so it is caught first; otherwise --help would be reported
  // as an error with code 2.
  try {
    options.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return options.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "verdant-orb: {}\n", error.what());
    return 2;
  }

  const engine::Vec2 windowSize = ParseSize(size);
  // The host is declared before the engine that refers to it, so it is destroyed after it.
  engine::WindowHost host(
      dataFolder.empty() ? engine::DefaultDataFolder() : std::filesystem::path(dataFolder), windowSize,
      std::make_unique<engine::MixerOutput>());
  engine::Engine engine(host);
  verdantOrb::InstallGame(engine);
  host.Run(engine);
  return 0;
}

}  // namespace

// Exceptions that leave Run, such as a bad --size, end here with a message and code 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "verdant-orb: %s\n", error.what());
  } catch (...) {
    std::fputs("verdant-orb: an unknown error\n", stderr);
  }
  return 1;
}
