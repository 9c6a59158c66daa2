// The day step with no screens, at an early and a late day of a run of the shipped Default mode: each alone,
// and both in turn, round by round, for the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "RulesRun.h"
#include "core/data/DataManager.h"
#include "simulation/ecology/VerdantController.h"

namespace verdantOrb {
namespace {

void DayStep(benchmark::State& state) {
  RulesRun run(ModeGame::Default, 1);
  auto& store = run.Store();
  store.LastDayInfo()->id = static_cast<int>(state.range(0));
  // Far from both thresholds, so that no day of the loop ends the run.
  store.LastDayInfo()->MainParameter = 4e7f;
  for (auto _ : state) benchmark::DoNotOptimize(run.Model().GenerateDay());
  state.counters["lastDay"] = store.LastDay();
}

/// The microseconds a step from each of the two days takes, in five rounds of 50 ms blocks from each in
/// turn, so that both see the machine alike: the medians ("earlyUs", "lateUs"), and the median, the least
/// and the most of the rounds' ratios of the late to the early ("latePerEarly", "…Low", "…High").
void DaySteps(benchmark::State& state) {
  constexpr int kRounds = 5;
  constexpr double kBlockUs = 50'000;
  RulesRun run(ModeGame::Default, 1);
  auto& store = run.Store();
  std::vector<double> early;
  std::vector<double> late;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (const auto& [day, times] : {std::pair{100, &early}, std::pair{100000, &late}}) {
        store.LastDayInfo()->id = day;
        store.LastDayInfo()->MainParameter = 4e7f;
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(run.Model().GenerateDay());
        const auto start = std::chrono::steady_clock::now();
        int steps = 0;
        double spent = 0;
        do {
          benchmark::DoNotOptimize(run.Model().GenerateDay());
          ++steps;
          spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        } while (spent < kBlockUs);
        times->push_back(spent / steps);
      }
    }
  }
  const auto median = [](std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  std::vector<double> ratios;
  for (size_t round = 0; round < early.size(); ++round) ratios.push_back(late[round] / early[round]);
  state.counters["earlyUs"] = median(early);
  state.counters["lateUs"] = median(late);
  state.counters["latePerEarly"] = median(ratios);
  state.counters["latePerEarlyLow"] = std::ranges::min(ratios);
  state.counters["latePerEarlyHigh"] = std::ranges::max(ratios);
}

BENCHMARK(DayStep)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DaySteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdantOrb
