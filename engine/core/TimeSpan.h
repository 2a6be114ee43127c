#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A length of time in ticks of 100 ns. ToString() gives the constant form, "[-][d.]hh:mm:ss[.fffffff]",
// with the fraction only when it is not zero: "00:00:02.6000000", "00:00:00", "1.02:03:04". So
// Engine::Format("{0}", span) prints it that way.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) {
        return TimeSpan{milliseconds * TicksPerMillisecond};
    }

    std::int64_t ticks = 0;

    std::int64_t TotalMilliseconds() const { return ticks / TicksPerMillisecond; }
    std::string ToString() const;

    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

} // namespace Engine
