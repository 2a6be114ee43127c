#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// The current UTC date and time, as Unix milliseconds. It reads the system clock unless a time was set,
// so tests (and anything that stamps texts with the date) get fixed values. Main thread only.
//
//   Engine::UtcClock::Set(1'767'225'600'000);   // 2026-01-01 00:00:00 UTC
//   Engine::UtcClock::NowText();                 // "01/01/2026 00:00:00"
//   Engine::UtcClock::Set(std::nullopt);         // back to the system clock
class UtcClock {
public:
    static std::int64_t NowUnixMilliseconds();
    // A fixed reading; none returns to the system clock.
    static void Set(std::optional<std::int64_t> unixMilliseconds);
    // Moves a fixed reading on (nothing while the system clock is read).
    static void Advance(std::int64_t milliseconds);

    // The invariant culture's default text of a date and time: "MM/dd/yyyy HH:mm:ss".
    static std::string NowText();
    static std::string ToText(std::int64_t unixMilliseconds);
};

} // namespace Engine
