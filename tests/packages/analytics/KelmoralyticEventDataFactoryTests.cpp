/*
 * Checks that envelopes built within the same millisecond can be told apart by a running number,
 * which starts again at 0 when the clock moves on. The clock is set by hand, so the test decides
 * which envelopes share a millisecond.
 */
#include "engine/core/UtcClock.h"
#include "packages/analytics/Events/GameOpenEvent.h"
#include "packages/analytics/KelmoralyticEventDataFactory.h"

#include <gtest/gtest.h>

TEST(KelmoralyticEventDataFactory, EnvelopesOfOneMillisecondCountUpAndTheNextStartsAtZero) {
    Engine::UtcClock::Set(1767225600000);
    Kelmora::Analytics::KelmoralyticEventDataFactory factory;
    auto open = std::make_shared<Kelmora::Analytics::Events::GameOpenEvent>();
    std::vector<Kelmora::Analytics::KelmoralyticEventData> built;
    for (int i = 0; i < 3; ++i)
        built.push_back(factory.Create("u-1", open));
    Engine::UtcClock::Advance(1);
    built.push_back(factory.Create("u-1", open));
    Engine::UtcClock::Set(std::nullopt);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(built[i].subsequence, i);
        EXPECT_EQ(built[i].eventTime, 1767225600000);
        EXPECT_EQ(built[i].eventName, "Game Open");
    }
    // The first three share a time and get 0, 1 and 2; one millisecond later the number is 0
    // again, not 3.
    EXPECT_EQ(built[3].subsequence, 0);
    EXPECT_EQ(built[3].eventTime, 1767225600001);
}
