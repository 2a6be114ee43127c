/*
 * Checks the 2D float vector and the integer vectors in two and three dimensions, covering angles,
 * lengths, conversions, text and index limits. The tests use only literal values and share no
 * state, so they can run in any order.
 */
#include "engine/core/Math/Vector2.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Math/Vector2Int.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Math/Vector3Int.h"
#include "tests/engine/core/Math/MathAssertions.h"

#include <gtest/gtest.h>

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Testing::VectorsNear;

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(-1, 0)), 180.0f, 1e-3f);
    // A zero vector has no direction; the angle is a plain 0 instead of NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector2, LengthOperations) {
    EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    // Too short to give a reliable direction, so the result is zero and not a unit vector.
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    EXPECT_TRUE(VectorsNear(Vector2::ClampMagnitude(Vector2(6, 8), 5.0f), Vector2(3, 4)));
    // The target is 10 away, so a step of 5 goes halfway.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(6, 8), 5.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2(2, 4), 3.0f), Vector2(2, 4));
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector2, ConvertsAndPrints) {
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector2(1, 2).ToVector3(5), Vector3(1, 2, 5));
    // 0.125 is exact in binary, a true tie, and is printed rounded away from zero.
    EXPECT_EQ(Vector2(0.125f, -7).ToString(), "(0.13, -7.00)");
    Vector2 v;
    EXPECT_THROW(v[2], Engine::IndexOutOfRangeException);
}

TEST(VectorInt, ExactArithmeticAndRounding) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4) * 2, Vector2Int(7, 10));
    // Ties go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    // Floor goes towards negative infinity, so -0.5 gives -1 where a cast would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.9f, 2)), Vector3Int(-1, 1, 2));
    EXPECT_EQ(Vector3Int(1, 2, 3).ToString(), "(1, 2, 3)");
    EXPECT_EQ(Vector3Int(1, 2, 3).ToVector3(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int::Zero(), Vector3Int(2, 3, 6)), 7.0f);
    Vector3Int cell;
    EXPECT_THROW(cell[3], Engine::IndexOutOfRangeException);
}
