/*
 * Checks float comparison by absolute tolerance, including NaN, symmetry and hashing, and checks
 * that an unusable tolerance is refused at construction.
 */
#include "packages/common/Runtime/FloatEqualityComparer.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

using Kelmora::Common::FloatEqualityComparer;

namespace {

struct ComparerCase {
    float x;
    float y;
    bool equal;
};

TEST(FloatEqualityComparer, EqualWithinTheAbsoluteToleranceOfOneHundredThousandth) {
    const FloatEqualityComparer comparer;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ComparerCase cases[] = {
        {0.0f, 0.0f, true},       {0.0f, 0.000009f, true}, {0.0f, -0.000009f, true}, {0.0f, 0.00002f, false},
        {1000.0f, 1000.0f, true}, {1.0f, 1.0001f, false},  {nan, nan, false},        {nan, 0.0f, false},
    };
    // Both argument orders are compared. For 1.0 and 1.0001 the difference is about ten times the
    // tolerance, so they differ.
    for (const ComparerCase& c : cases) {
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal) << c.x << " vs " << c.y;
        EXPECT_EQ(comparer.Equals(c.y, c.x), c.equal) << "symmetric";
    }
    // Values that compare equal need equal hashes, or a hash container would look for them in
    // different buckets.
    EXPECT_EQ(comparer.GetHashCode(0.0f), comparer.GetHashCode(0.000009f));
}

TEST(FloatEqualityComparer, RefusesANegativeOrNaNTolerance) {
    EXPECT_THROW(FloatEqualityComparer(-0.1f), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(FloatEqualityComparer(std::numeric_limits<float>::quiet_NaN()),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(FloatEqualityComparer(0.5f).Tolerance(), 0.5f);
}

} // namespace
