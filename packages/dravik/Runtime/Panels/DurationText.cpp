/*
 * Turns durations into clock text, with the seconds form converted to milliseconds first so that
 * both share one way of splitting and formatting.
 */
#include "packages/dravik/Runtime/Panels/DurationText.h"

#include "engine/core/Format.h"

#include <cmath>
#include <limits>

namespace Kelmora::Dravik::Panels {

std::string DurationText::FromMilliseconds(std::int64_t milliseconds) {
    // The length of the duration, kept positive also for the most negative count.
    const std::uint64_t length = milliseconds < 0 ? 0 - static_cast<std::uint64_t>(milliseconds)
                                                  : static_cast<std::uint64_t>(milliseconds);
    // Drops the fraction of a second: 90061999 ms gives 90061 s, hence hour 25 % 24 = 1, minute
    // 1501 % 60 = 1 and second 1, "01:01:01".
    const std::uint64_t totalSeconds = length / 1000;
    const auto hours = static_cast<int>((totalSeconds / 3600) % 24);
    const auto minutes = static_cast<int>((totalSeconds / 60) % 60);
    const auto seconds = static_cast<int>(totalSeconds % 60);
    return Engine::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

std::string DurationText::FromSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return FromMilliseconds(0);
    const double milliseconds = std::round(seconds * 1000.0);
    // As a double this rounds up to 2^63, one past the largest int64, so equality must be refused
    // too or the cast would be undefined.
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (milliseconds >= limit || milliseconds <= -limit)
        return FromMilliseconds(0);
    return FromMilliseconds(static_cast<std::int64_t>(milliseconds));
}

} // namespace Kelmora::Dravik::Panels
