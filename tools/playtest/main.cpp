// Plays the game from a script or standard input, with no display or sound card, and answers in JSON.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "playtest/Script.h"

// Returns 2 when the arguments or the script file cannot be used, before a game is made, and 1
// when an exception ends the run.
int main(int argc, char** argv) {
  CLI::App cli("Plays Verdant Orb from a script: one command a line, one line of JSON back.", "playtest");
  playtest::Options options;
  std::string size = "540x960";
  std::string script;
  cli.add_option("--data-dir", options.dataFolder, "Folder of the player's files")->required();
  cli.add_option("--size", size, "Window size in pixels")->capture_default_str();
  cli.add_option("--seed", options.seed, "Seed of the random draws")->capture_default_str();
  cli.add_option("--now", options.now, "Wall clock at the start, in Unix seconds");
  cli.add_option("--locale", options.locale, "The system's language")->capture_default_str();
  cli.add_option("SCRIPT", script, "Commands, one a line; standard input when absent");
  try {
    cli.parse(argc, argv);
    const auto cross = size.find('x');
    if (cross == std::string::npos)
      throw CLI::ValidationError("--size", "must be WIDTHxHEIGHT, such as 540x960");
    // "540x960" is cut at the x into 540 and 960. `stof` throws on a part that does not start with
    // a number, and the handler below reports it like any other bad argument.
    options.size = {std::stof(size.substr(0, cross)), std::stof(size.substr(cross + 1))};
    if (options.size.x < 120 || options.size.y < 200) throw CLI::ValidationError("--size", "is too small");
  } catch (const CLI::CallForHelp& help) {
    // A request for help arrives as an exception as well. It must be caught ahead of the general
    // handler, which would print it as an error.
    return cli.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
  }

  // Declared out here because `input` may refer to it until the last line is read.
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      fmt::print(stderr, "playtest: cannot read {}\n", script);
      return 2;
    }
  }
  std::istream& input = script.empty() ? std::cin : file;

  bool hasFailed = false;
  try {
    playtest::Playtest game(options);
    game.Device().echoesLog = true;
    for (std::string line; std::getline(input, line);) {
      // Blank lines and comments get no answer, so answers pair up with commands and not with
      // lines of the script.
      if (line.find_first_not_of(" \t\r") == std::string::npos || line.starts_with('#')) continue;
      const std::string answer = playtest::RunCommand(game, line);
      hasFailed |= answer.starts_with("{\"ok\":false");
      // `endl` flushes, so a program at the other end of a pipe can read this answer before it
      // sends its next command.
      std::cout << answer << std::endl;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
  return hasFailed ? 1 : 0;
}
