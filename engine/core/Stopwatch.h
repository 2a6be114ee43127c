#pragma once

#include <cstdint>

namespace Engine {

// Measures elapsed real time on the runtime's clock (the manual clock in tests), in whole ticks of
// 100 ns. Each reading of the clock is rounded to a whole tick before differences are taken, so frames
// of 0.1 s on the manual clock add up to exact milliseconds (three of them give 300 ms, not 299).
// Without a running engine it reads the process's steady clock.
//
//   Engine::Stopwatch watch = Engine::Stopwatch::StartNew();
//   ...
//   watch.Stop();
//   std::int64_t ms = watch.ElapsedMilliseconds();
class Stopwatch {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    static Stopwatch StartNew();

    void Start();
    void Stop();
    // Stops and sets the elapsed time to zero.
    void Reset();
    // Sets the elapsed time to zero and starts.
    void Restart();

    bool IsRunning() const { return running_; }
    std::int64_t ElapsedTicks() const;
    // Whole milliseconds, truncated.
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TicksPerMillisecond; }
    double ElapsedSeconds() const { return static_cast<double>(ElapsedTicks()) / TicksPerSecond; }

    // The current reading of the clock in ticks.
    static std::int64_t NowTicks();

private:
    std::int64_t elapsed_ = 0;
    std::int64_t startedAt_ = 0;
    bool running_ = false;
};

} // namespace Engine
