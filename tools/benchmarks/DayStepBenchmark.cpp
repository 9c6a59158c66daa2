// The day step with no screens, at an early and a late day of a run of the shipped Default mode.
#include <benchmark/benchmark.h>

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

BENCHMARK(DayStep)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verdantOrb
