/*
 * Checks the text forms of time spans and of a UTC clock that can be set by hand.
 */
#include "engine/core/Format.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

using Engine::TimeSpan;

TEST(TimeSpan, PrintsTheConstantForm) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    // A tick is 100 ns, hence seven decimals, left out for whole seconds. 93,784,005 ms is one
    // day, 2 h, 3 min and 4.005 s. INT64_MIN has no positive counterpart in 64 bits.
    const Case cases[] = {
        {TimeSpan::FromMilliseconds(2600).ticks, "00:00:02.6000000"},
        {0, "00:00:00"},
        {1, "00:00:00.0000001"},
        {TimeSpan::FromMilliseconds(3'723'000).ticks, "01:02:03"},
        {TimeSpan::FromMilliseconds(93'784'005).ticks, "1.02:03:04.0050000"},
        {-TimeSpan::FromMilliseconds(1500).ticks, "-00:00:01.5000000"},
        {INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpan{c.ticks}.ToString(), c.text) << c.ticks;
    EXPECT_EQ(Engine::Format("Retry after {0}", TimeSpan::FromMilliseconds(2600)), "Retry after 00:00:02.6000000");
}

TEST(UtcClock, ASetTimeIsReadAndPrintedInTheInvariantForm) {
    Engine::UtcClock::Set(1'767'225'600'000);
    EXPECT_EQ(Engine::UtcClock::NowUnixMilliseconds(), 1'767'225'600'000);
    EXPECT_EQ(Engine::UtcClock::NowText(), "01/01/2026 00:00:00");
    // One day, 1 h, 1 min and 1.5 s; the text drops the half second.
    Engine::UtcClock::Advance(90'061'500);
    EXPECT_EQ(Engine::UtcClock::NowText(), "01/02/2026 01:01:01");
    // Clears the set time, so later readers get the real clock.
    Engine::UtcClock::Set(std::nullopt);
    EXPECT_GT(Engine::UtcClock::NowUnixMilliseconds(), 1'700'000'000'000);
    EXPECT_EQ(Engine::UtcClock::ToText(0), "01/01/1970 00:00:00");
}
