// The day step with no screens, at an early and a late day of a run of the shipped Default mode: each alone,
// and both in turn, round by round, for the ratio of the two.
#include <benchmark/benchmark.h>

#include "InTurn.h"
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

/// The two days in turn, in five rounds of 50 ms blocks from each, the day and the population set back at the
/// start of each block.
void DaySteps(benchmark::State& state) {
  RulesRun run(ModeGame::Default, 1);
  auto& store = run.Store();
  const auto from = [&store](int day) {
    return [&store, day] {
      store.LastDayInfo()->id = day;
      store.LastDayInfo()->MainParameter = 4e7f;
    };
  };
  const auto step = [&run] { benchmark::DoNotOptimize(run.Model().GenerateDay()); };
  bench::TimeInTurn(state, {{"early", from(100), step}, {"late", from(100000), step}},
                    {.milliseconds = 50, .warmUps = 100});
}

BENCHMARK(DayStep)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DaySteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdantOrb
