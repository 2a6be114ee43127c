#pragma once

#include <cstdint>
#include <string>

namespace Kelmora::Dravik::Panels {

// A duration in the custom form "hh\:mm\:ss": hours of the day, minutes and seconds, two digits each,
// without the whole days and without a sign (a negative duration shows its length).
class DurationText {
public:
    static std::string FromMilliseconds(std::int64_t milliseconds);
    // Seconds are first rounded to whole milliseconds, half away from zero.
    static std::string FromSeconds(double seconds);
};

} // namespace Kelmora::Dravik::Panels
