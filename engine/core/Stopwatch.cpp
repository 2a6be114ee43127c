/*
 * Adds up whole clock ticks: elapsed_ holds the finished intervals and startedAt_ the reading that
 * opened the running one, so stopping and starting again continues the total.
 */
#include "engine/core/Stopwatch.h"

#include "engine/core/EngineRuntime.h"

#include <chrono>
#include <cmath>

namespace Engine {

std::int64_t Stopwatch::NowTicks() {
    if (EngineRuntime* runtime = EngineRuntime::Current())
        return std::llround(runtime->Clock().Now() * static_cast<double>(TicksPerSecond));
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // Starting a running watch keeps its first reading; a new one would drop the time run so far.
    if (running_)
        return;
    startedAt_ = NowTicks();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_)
        return;
    // Closes the interval by adding it to the earlier ones.
    elapsed_ += NowTicks() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    elapsed_ = 0;
    running_ = false;
}

void Stopwatch::Restart() {
    elapsed_ = 0;
    startedAt_ = NowTicks();
    running_ = true;
}

std::int64_t Stopwatch::ElapsedTicks() const {
    return running_ ? elapsed_ + (NowTicks() - startedAt_) : elapsed_;
}

} // namespace Engine
