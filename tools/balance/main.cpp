// Plays the real rules with no screens as the players of the balance goals, and prints one line of JSON for
// each run.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "BalancePlayers.h"

// Reads the options, then plays every chosen player over the same range of seeds, so that their
// results can be compared seed by seed. The outer loop turns a name into a player and the inner
// one plays it once per seed and prints the result.
int main(int argc, char** argv) {
  CLI::App cli{"Plays planet runs of the real rules as scripted players"};
  std::vector<std::string> players;
  uint64_t seed = 1;
  int seeds = 1;
  int maxDays = 20000;
  bool listAchievements = false;
  cli.add_option("--player", players, "idle, casual, keen, veteran or god; more than one plays each")
      ->required()
      ->check(CLI::IsMember({"idle", "casual", "keen", "veteran", "god"}));
  cli.add_option("--seed", seed, "The random seed");
  cli.add_option("--seeds", seeds, "Plays this many seeds from --seed on")->check(CLI::PositiveNumber);
  cli.add_option("--max-days", maxDays, "Days after which a run is left open");
  cli.add_flag("--achievements", listAchievements, "Adds each earned achievement with its second");
  // On bad options or --help this macro returns from main, so no run starts.
  CLI11_PARSE(cli, argc, argv);

  for (const auto& name : players) {
    verdantOrb::BalancePlayer player{};
    verdantOrb::ParsePlayer(name, player);
    for (int i = 0; i < seeds; ++i) {
      // With --seed 5 and --seeds 3, each player gets seeds 5, 6 and 7.
      const auto result = verdantOrb::PlayBalance(player, seed + static_cast<uint64_t>(i), maxDays);
      std::printf("%s\n", verdantOrb::Describe(result, listAchievements).c_str());
      // Flushed per run, so that finished results reach a pipe or file even if a long batch is
      // stopped.
      std::fflush(stdout);
    }
  }
  return 0;
}
