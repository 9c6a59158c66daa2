// Plays the real rules with no screens as the players of the balance goals, and prints the day of each
// win or loss.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BalancePlayers.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays planet runs of the real rules as scripted players"};
  std::vector<std::string> players{"idle", "casual", "keen", "god"};
  uint64_t seed = 1;
  int maxDays = 20000;
  cli.add_option("players", players, "idle, casual, keen or god")
      ->check(CLI::IsMember({"idle", "casual", "keen", "god"}));
  cli.add_option("--seed", seed, "The random seed");
  cli.add_option("--max-days", maxDays, "Days after which a run counts as unfinished");
  CLI11_PARSE(cli, argc, argv);

  for (const auto& name : players) {
    const auto result = verdantOrb::PlayBalance(verdantOrb::ParsePlayer(name), seed, maxDays);
    std::printf("%s\n", verdantOrb::Describe(result).c_str());
    std::fflush(stdout);
  }
  return 0;
}
