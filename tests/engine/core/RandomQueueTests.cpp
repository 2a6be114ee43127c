/*
 * Queues fixed results ahead of the seeded random stream and checks how each kind of draw clamps
 * them to its own bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using Engine::Random;

TEST(RandomQueue, QueuedDrawsComeFirstInOrderThenTheStreamGoesOnUntouched) {
    Random::InitState(7);
    const Random::State before = Random::GetState();
    Random::QueueValues({0.25f, 2.0f});
    Random::QueueRanges({5, -3, 1});

    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::Range(0.0f, 4.0f), 4.0f) << "a queued value is held in [0, 1]";
    EXPECT_EQ(Random::Range(0, 3), 2) << "held inside the bounds, the excluded end left out";
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(10, 0), 1) << "(0, 10] when the bounds are the other way round";
    // Five draws were answered from the queues, so the generator has not advanced by a single
    // step.
    EXPECT_EQ(Random::GetState(), before);

    Random::QueueValues({0.5f});
    Random::InitState(7);
    EXPECT_NE(Random::value(), 0.5f) << "reseeding drops what is queued";
}
