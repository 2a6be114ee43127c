#pragma once

#include "engine/core/Math/Vector3.h"

#include <gtest/gtest.h>

namespace TestSupport {

// Component-wise EXPECT_NEAR that prints the whole vector on a miss.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

} // namespace TestSupport
