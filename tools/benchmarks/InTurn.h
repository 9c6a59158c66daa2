// Timing several kinds of work in turn, a block of each in every round, so that a ratio between two kinds is
// taken between blocks run a moment apart: the machine's speed moves from one second to the next by itself,
// by more than a goal's margin, and two benchmarks run seconds apart see it move between them.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// The middle one; the upper of the two middle ones of an even count; 0 of none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// A kind of work timed in turn with others: its name, what readies it before each of its blocks, and one
/// step of it (a frame, a day).
struct InTurn {
  const char* name;
  std::function<void()> ready;
  std::function<void()> step;
};

struct Blocks {
  int rounds = 5;
  double milliseconds = 300;
  /// Steps run untimed at the start of each block.
  int warmUps = 30;
};

/// Gives, by each kind's name, the median of its blocks' milliseconds a step ("<name>Ms"), and for every kind
/// after the first, the median of its rounds' ratios to the first kind's block of the same round, with the
/// least and the most of them ("<name>PerFirst", "…Low", "…High").
inline void TimeInTurn(benchmark::State& state, const std::vector<InTurn>& kinds, Blocks blocks = {}) {
  std::vector<std::vector<double>> ms(kinds.size());
  for (auto _ : state) {
    for (int round = 0; round < blocks.rounds; ++round) {
      for (size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind].ready) kinds[kind].ready();
        for (int i = 0; i < blocks.warmUps; ++i) kinds[kind].step();
        const auto start = std::chrono::steady_clock::now();
        int steps = 0;
        double spent = 0;
        do {
          kinds[kind].step();
          ++steps;
          spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        } while (spent < blocks.milliseconds);
        ms[kind].push_back(spent / steps);
      }
    }
  }
  for (size_t kind = 0; kind < kinds.size(); ++kind) {
    const std::string name = kinds[kind].name;
    state.counters[name + "Ms"] = Median(ms[kind]);
    if (kind == 0) continue;
    std::vector<double> ratios;
    for (size_t round = 0; round < ms[kind].size(); ++round) ratios.push_back(ms[kind][round] / ms[0][round]);
    state.counters[name + "PerFirst"] = Median(ratios);
    state.counters[name + "PerFirstLow"] = std::ranges::min(ratios);
    state.counters[name + "PerFirstHigh"] = std::ranges::max(ratios);
  }
}

}  // namespace bench
