#include "engine/core/UtcClock.h"

#include <chrono>
#include <cstdio>

namespace Engine {

namespace {
std::optional<std::int64_t>& Fixed() {
    static std::optional<std::int64_t> fixed;
    return fixed;
}
} // namespace

std::int64_t UtcClock::NowUnixMilliseconds() {
    if (Fixed())
        return *Fixed();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void UtcClock::Set(std::optional<std::int64_t> unixMilliseconds) {
    Fixed() = unixMilliseconds;
}

void UtcClock::Advance(std::int64_t milliseconds) {
    if (Fixed())
        *Fixed() += milliseconds;
}

std::string UtcClock::NowText() {
    return ToText(NowUnixMilliseconds());
}

std::string UtcClock::ToText(std::int64_t unixMilliseconds) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(unixMilliseconds)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

} // namespace Engine
