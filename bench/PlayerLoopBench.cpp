// One pass of the player loop over N empty systems, as every animator and navigation agent registers
// one: the pass should cost the same per system whatever N is (no look-ups, no allocation).
//
//   build/release/bench/PlayerLoopBench

#include "engine/core/EngineRuntime.h"
#include "engine/core/PlayerLoop.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;

void BM_RunSystems(benchmark::State& state) {
    EngineRuntime runtime;
    std::vector<PlayerLoopSystemHandle> systems;
    int calls = 0;
    for (int i = 0; i < state.range(0); ++i)
        systems.push_back(PlayerLoop::AddSystem(PlayerLoopTiming::PreLateUpdate, 0, [&calls] { ++calls; }));
    for (auto _ : state)
        PlayerLoop::RunSystems(PlayerLoopTiming::PreLateUpdate);
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(state.range(0));
    state.counters["per_system"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_RunSystems)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
