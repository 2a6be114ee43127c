/*
 * Gives the math tests tolerant comparisons that print both values when they fail. They return an
 * AssertionResult for use inside EXPECT_TRUE, so a failure carries the numbers and not just
 * "false".
 */
#pragma once

#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {

// The tolerance applies to each component, not to the length of the difference. A NaN component
// makes its comparison false and so fails the check.
inline ::testing::AssertionResult VectorsNear(const Vector3& actual, const Vector3& expected,
                                              float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult VectorsNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    // Both sides take the same conversion, so the 2D check shares the 3D comparison and message.
    return VectorsNear(Vector3(actual), Vector3(expected), tolerance);
}

// Same rotation, whichever sign the quaternion has.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 0.01f) {
    // The tolerance is in degrees, so it bounds the turn between the two and not their component
    // differences.
    float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: " << actual.ToString() << " vs "
           << expected.ToString();
}

} // namespace Engine::Testing
