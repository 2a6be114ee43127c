// Costs of the task library's hot paths: a coroutine resuming from Yield, and the player loop polling
// many pending delays.

#include "engine/core/EngineRuntime.h"
#include "engine/core/PlayerLoop.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/Waits.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

namespace {

using namespace Engine;

Task<int> YieldTimes(int count) {
    for (int i = 0; i < count; ++i)
        co_await Yield();
    co_return count;
}

Task<void> Wait(int milliseconds) {
    co_await Delay(milliseconds);
}

// One coroutine awaiting 100,000 Yields; each Update poll resumes it once.
void AwaitYields(benchmark::State& state) {
    EngineRuntime runtime;
    constexpr int yields = 100000;
    for (auto _ : state) {
        TaskHandle<int> handle = Start(YieldTimes(yields));
        while (!handle.IsCompleted())
            PlayerLoop::RunContinuations(PlayerLoopTiming::Update);
        benchmark::DoNotOptimize(handle.Result());
    }
    state.SetItemsProcessed(state.iterations() * yields);
}
BENCHMARK(AwaitYields)->Unit(benchmark::kMillisecond);

// One Update poll over 10,000 delays that are still running.
void TickConcurrentDelays(benchmark::State& state) {
    EngineRuntime runtime;
    constexpr int delays = 10000;
    std::vector<TaskHandle<void>> handles;
    handles.reserve(delays);
    for (int i = 0; i < delays; ++i)
        handles.push_back(Start(Wait(std::numeric_limits<int>::max())));
    for (auto _ : state)
        PlayerLoop::RunContinuations(PlayerLoopTiming::Update);
    state.SetItemsProcessed(state.iterations() * delays);
}
BENCHMARK(TickConcurrentDelays)->Unit(benchmark::kMicrosecond);

// 10,000 delays of 100 ms started together and run to the end in frames of 10 ms.
void RunConcurrentDelaysToTheEnd(benchmark::State& state) {
    EngineRuntime runtime;
    constexpr int delays = 10000;
    for (auto _ : state) {
        std::vector<TaskHandle<void>> handles;
        handles.reserve(delays);
        for (int i = 0; i < delays; ++i)
            handles.push_back(Start(Wait(100)));
        runtime.RunFrames(11, 0.01);
        benchmark::DoNotOptimize(handles.back().IsCompleted());
    }
    state.SetItemsProcessed(state.iterations() * delays);
}
BENCHMARK(RunConcurrentDelaysToTheEnd)->Unit(benchmark::kMillisecond);

} // namespace
