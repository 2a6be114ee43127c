/*
 * Formats a tick count by splitting its magnitude into days, clock fields and a fraction, each
 * piece written where the previous one ended.
 */
#include "engine/core/TimeSpan.h"

#include <cstdio>

namespace Engine {

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned, so the most negative value has one too.
    const bool negative = ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t perSecond = TicksPerSecond;
    // For 26,000,000 ticks the fraction is 6,000,000 and the whole seconds are 2, which prints as
    // 00:00:02.6000000.
    const std::uint64_t fraction = magnitude % perSecond;
    const std::uint64_t seconds = magnitude / perSecond;
    const std::uint64_t days = seconds / 86400;
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0)
        length += std::snprintf(text + length, sizeof text - length, "%llu.", static_cast<unsigned long long>(days));
    // Whole days are already written, so hours wrap at 24: 93,784 seconds give 1.02:03:04.
    length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(seconds / 3600 % 24),
                            static_cast<unsigned long long>(seconds / 60 % 60),
                            static_cast<unsigned long long>(seconds % 60));
    // Seven padded digits make one tick .0000001.
    if (fraction != 0)
        std::snprintf(text + length, sizeof text - length, ".%07llu", static_cast<unsigned long long>(fraction));
    return text;
}

} // namespace Engine
