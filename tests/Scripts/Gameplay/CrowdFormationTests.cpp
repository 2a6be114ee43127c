/*
 * Checks the two slot tables that place a crowd's members around their leader: a small staggered
 * grid behind it and concentric rings around it. Both are computed by static functions from plain
 * numbers, so no scene or leader is needed. Slot order matters as much as position, because
 * members are given slots by index.
 */
#include "Scripts/Gameplay/CrowdLeader.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Engine::Vector3;
using Game::Gameplay::CrowdLeader;

namespace {

// The size is asserted first because the loop indexes both lists. A failed assertion leaves this
// helper but not the calling test.
void ExpectSlots(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected,
                 const char* label) {
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << label << " slot " << i;
        EXPECT_FLOAT_EQ(actual[i].y, 0.0f) << label << " slot " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f) << label << " slot " << i;
    }
}

} // namespace

TEST(CrowdFormation, TheDefaultGridHasFiveStaggeredSlotsFilledFromTheCentreOutward) {
    // Three columns are filled centre, right, left. The front row is shifted by -0.2 and the next,
    // one unit deeper, by +0.2, so its centre slot is at 0.2.
    ExpectSlots(CrowdLeader::ComputeGridSlots(5, 1.0f, 1.0f, 0.2f),
                {{-0.2f, 0, -0.2f}, {0.8f, 0, -0.2f}, {-1.2f, 0, -0.2f}, {0.2f, 0, -1.2f}, {1.2f, 0, -1.2f}},
                "default");
}

TEST(CrowdFormation, GridSizeAndSpacingShapeTheTable) {
    // The sideways shift scales with the spacing. At spacing 2 the two columns lie at +1 and -1
    // and the shift is 0.4, which gives 0.6 and -1.4 in front and 1.4 behind. A count of zero or
    // less yields an empty table.
    const struct {
        const char* label;
        int count;
        float sideways, depth, behind;
        std::vector<Vector3> expected;
    } cases[] = {
        {"one slot", 1, 1.0f, 1.0f, 0.2f, {{-0.2f, 0, -0.2f}}},
        // Two columns centre on the middle between them; column 1 comes first, then column 0.
        {"two by two",
         4,
         1.0f,
         1.0f,
         0.2f,
         {{0.3f, 0, -0.2f}, {-0.7f, 0, -0.2f}, {0.7f, 0, -1.2f}, {-0.3f, 0, -1.2f}}},
        {"wider and deeper", 3, 2.0f, 3.0f, 1.0f, {{0.6f, 0, -1.0f}, {-1.4f, 0, -1.0f}, {1.4f, 0, -4.0f}}},
        {"empty", 0, 1.0f, 1.0f, 0.2f, {}},
        {"negative count", -3, 1.0f, 1.0f, 0.2f, {}},
    };
    for (const auto& c : cases)
        ExpectSlots(CrowdLeader::ComputeGridSlots(c.count, c.sideways, c.depth, c.behind), c.expected,
                    c.label);
}

TEST(CrowdFormation, RingsHoldSixTwelveEighteenAndSoOnUpToFiveHundredSlots) {
    const std::vector<Vector3> slots = CrowdLeader::ComputeRingSlots(1.0f);
    ASSERT_EQ(slots.size(), 500u);
    // A ring of radius r holds the whole part of 2 * pi * r: 6.28 gives 6 and 25.13 gives 25.
    // Twelve full rings hold 484 slots, so the 13th takes the remaining 16.
    const std::vector<int> expectedRings = {6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 69, 75, 16};
    std::vector<int> rings;
    for (const Vector3& slot : slots) {
        // At spacing 1 the distance from the centre is the ring's number, and rounding absorbs the
        // float error.
        const int ring = static_cast<int>(std::lround(slot.Magnitude()));
        if (rings.size() < static_cast<std::size_t>(ring))
            rings.resize(static_cast<std::size_t>(ring), 0);
        ++rings[static_cast<std::size_t>(ring - 1)];
    }
    EXPECT_EQ(rings, expectedRings);

    // Slots go round each ring from angle 0, evenly spaced, ring after ring.
    EXPECT_NEAR(slots[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(slots[0].z, 0.0f, 1e-5f);
    EXPECT_NEAR(slots[1].x, std::cos(Engine::Mathf::PI / 3.0f), 1e-5f);
    EXPECT_NEAR(slots[1].z, std::sin(Engine::Mathf::PI / 3.0f), 1e-5f);
    // Slot 6 opens the second ring, back at angle 0.
    EXPECT_NEAR(slots[6].x, 2.0f, 1e-5f);
    EXPECT_NEAR(slots[6].z, 0.0f, 1e-5f);
}

TEST(CrowdFormation, RingSpacingScalesTheRadiiButNotTheCounts) {
    const std::vector<Vector3> slots = CrowdLeader::ComputeRingSlots(2.5f);
    ASSERT_EQ(slots.size(), 500u);
    EXPECT_NEAR(slots[5].Magnitude(), 2.5f, 1e-4f);
    EXPECT_NEAR(slots[6].Magnitude(), 5.0f, 1e-4f) << "the second ring starts at slot 6";
    EXPECT_NEAR(slots[499].Magnitude(), 32.5f, 1e-3f) << "the last slots are on the 13th ring";
}

TEST(CrowdFormation, ARingSpacingThatCannotFillTheRingsIsRejected) {
    // 1e38 is finite, but its fourth multiple already exceeds the largest float, so the outer
    // radii would overflow.
    for (float spacing : {0.0f, -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(), 1e38f})
        EXPECT_THROW(CrowdLeader::ComputeRingSlots(spacing), Engine::ArgumentOutOfRangeException) << spacing;
}
