/*
 * Pins the random stream in two ways: exact numbers for given seeds, and bounds and spread over
 * many draws. Random keeps one state shared by the whole program, so the fixture saves it before a
 * test and restores it afterwards, and each test seeds before it draws. Within a test the order of
 * calls matters, because a draw moves the stream for the next one.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

using Engine::Random;

namespace {

// Every test seeds the stream it uses and puts the shared stream back afterwards.
class RandomStream : public ::testing::Test {
protected:
    void TearDown() override { Random::SetState(saved); }

    // Initialised when the fixture is constructed, which happens anew for each test and before its
    // body can reseed.
    Random::State saved = Random::GetState();
};

template <class F>
auto Draw(int count, F draw) {
    // The call inside decltype is not evaluated, so finding the element type uses up no draw.
    std::vector<decltype(draw())> values;
    for (int i = 0; i < count; ++i)
        values.push_back(draw());
    return values;
}

} // namespace

// The expected numbers come from a separate implementation of the same arithmetic (xoshiro128** seeded
// through SplitMix64, single-precision steps), not from this one: they pin the sequence a seed gives on
// every compiler and standard library.
TEST_F(RandomStream, ASeedGivesTheSameSequenceAsTheWrittenOutArithmetic) {
    Random::InitState(42);
    EXPECT_EQ(Draw(4, Random::NextUInt),
              (std::vector<std::uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));
    Random::InitState(42);
    // The same words as above scaled to [0, 1]: 1776835114 / 4294967296 is about 0.4137.
    EXPECT_EQ(Draw(4, Random::value), (std::vector<float>{0.4137016832828522f, 0.9697872996330261f,
                                                          0.003983974922448397f, 0.5395373702049255f}));
    Random::InitState(7);
    EXPECT_EQ(Draw(3, [] { return Random::Range(-3.5f, 10.0f); }),
              (std::vector<float>{2.1612319946289062f, 1.3855786323547363f, 5.907012939453125f}));
    Random::InitState(7);
    EXPECT_EQ(Draw(8, [] { return Random::Range(0, 10); }),
              (std::vector<std::int32_t>{9, 4, 2, 0, 6, 1, 8, 4}));
    // No reseeding here: these four continue the stream after the eight draws above, so changing
    // that count changes these numbers.
    EXPECT_EQ(Draw(4, [] { return Random::Range(5, -5); }), (std::vector<std::int32_t>{3, 4, 2, -1}));
    Random::InitState(0);
    EXPECT_EQ(Draw(2, Random::NextUInt), (std::vector<std::uint32_t>{3737715805u, 2584255861u}));
    Random::InitState(-1);
    EXPECT_EQ(Draw(2, Random::NextUInt), (std::vector<std::uint32_t>{331202089u, 2303545133u}));
}

TEST_F(RandomStream, InitStateRestartsTheOneStream) {
    Random::InitState(99);
    const std::vector<float> first = Draw(16, Random::value);
    Random::InitState(99);
    EXPECT_EQ(Draw(16, Random::value), first);
    Random::InitState(100);
    EXPECT_NE(Draw(16, Random::value), first);
}

TEST_F(RandomStream, GetStateAndSetStateResumeWhereTheStreamStood) {
    Random::InitState(5);
    // One step past the seed, so the saved state is not simply what InitState(5) would give.
    Random::NextUInt();
    const Random::State state = Random::GetState();
    const std::vector<std::uint32_t> next = Draw(8, Random::NextUInt);
    Random::SetState(state);
    EXPECT_EQ(Random::GetState(), state);
    EXPECT_EQ(Draw(8, Random::NextUInt), next);

    Random::SetState(Random::State{});
    const std::vector<std::uint32_t> fromZero = Draw(4, Random::NextUInt);
    Random::InitState(Random::DefaultSeed);
    EXPECT_EQ(Draw(4, Random::NextUInt), fromZero)
        << "an all-zero state would be stuck: default seed instead";
}

TEST_F(RandomStream, EveryEngineRuntimeStartsFromTheDefaultSeed) {
    Random::InitState(Random::DefaultSeed);
    const std::vector<float> fresh = Draw(4, Random::value);
    // Moves the stream away from the default seed, so that the match below can come only from
    // constructing the runtime.
    Random::InitState(12345);
    Random::value();
    Engine::EngineRuntime runtime;
    EXPECT_EQ(Draw(4, Random::value), fresh);
}

TEST_F(RandomStream, ValuesStayWithinTheirBounds) {
    Random::InitState(3);
    for (int i = 0; i < 20000; ++i) {
        const float value = Random::value();
        // ASSERT ends the test at the first bad draw instead of reporting thousands of them.
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(-2.0f, 0.5f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 0.5f);
        const float reversed = Random::Range(4.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 4.0f);
        const Engine::Vector3 point = Random::insideUnitSphere();
        // The slack covers float rounding when the squares are summed for a point close to the
        // surface.
        ASSERT_LE(point.SqrMagnitude(), 1.0f + 1e-6f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomStream, IntegerRangesReachEveryValueAndNoOther) {
    const struct {
        std::int32_t min;
        std::int32_t max;
        // The first bound is included and the second is not, in either direction: (5, -5) reaches
        // 5 but not -5. Equal bounds give that bound.
        std::set<std::int32_t> reached;
    } cases[] = {
        {0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},     {-3, 2, {-3, -2, -1, 0, 1}}, {5, 6, {5}}, {7, 7, {7}},
        {5, -5, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
    };
    Random::InitState(11);
    for (const auto& entry : cases) {
        std::set<std::int32_t> seen;
        // With ten possible values, missing one in 2000 draws has a chance of 0.9^2000,
        // practically none, and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::Range(entry.min, entry.max));
        EXPECT_EQ(seen, entry.reached) << "Range(" << entry.min << ", " << entry.max << ")";
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, which fits an unsigned 32-bit number but not a
        // signed one.
        const std::int32_t wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX) << "the whole 32-bit span minus one does not overflow";
    }
}

TEST_F(RandomStream, PointsInsideTheUnitSphereFillIt) {
    Random::InitState(21);
    int outerShell = 0;
    int negativeY = 0;
    for (int i = 0; i < 4000; ++i) {
        const Engine::Vector3 point = Random::insideUnitSphere();
        outerShell += point.SqrMagnitude() > 0.5f ? 1 : 0;
        negativeY += point.y < 0.0f ? 1 : 0;
    }
    // Uniform in volume: about 65 % of the points lie beyond radius 0.707, half below the equator.
    EXPECT_NEAR(outerShell / 4000.0, 0.646, 0.04);
    EXPECT_NEAR(negativeY / 4000.0, 0.5, 0.04);
}
