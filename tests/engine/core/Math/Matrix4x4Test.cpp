/*
 * Tests 4x4 transforms: their storage layout, how they are built, combined, inverted and taken
 * apart, and the projections. Matrices act on column vectors, so in a product the right-hand one
 * acts first. Objects face along +Z, whereas the projections look down -Z and map depth to -1..1,
 * a difference to keep in mind when changing either.
 */
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Exceptions.h"
#include "tests/engine/core/Math/MathAssertions.h"

#include <gtest/gtest.h>

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;
using Engine::Testing::SameRotation;
using Engine::Testing::VectorsNear;

namespace {

::testing::AssertionResult MatricesNear(const Matrix4x4& actual, const Matrix4x4& expected,
                                        float tolerance = 1e-4f) {
    // Compares the flat storage, so the index in a failure message is column * 4 + row.
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual.values[i] - expected.values[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual.values[i] << " vs " << expected.values[i] << "\n"
                   << actual.ToString();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    EXPECT_EQ(t.m(0, 3), 1.0f);
    EXPECT_EQ(t.m(2, 3), 3.0f);
    // Row 0, column 3 is stored at 3 * 4 + 0 = 12, which puts the translation in elements 12 to
    // 14.
    EXPECT_EQ(t.values[12], 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.Transpose().m(3, 0), 1.0f);
    EXPECT_THROW(t.m(4, 0), Engine::IndexOutOfRangeException);
    EXPECT_THROW(t.m(0, -1), Engine::IndexOutOfRangeException);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    Vector3 position(1, 2, 3);
    Quaternion rotation = Quaternion::Euler(0, 90, 0);
    Vector3 scale(2, 2, 2);
    Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved to (3, 2, 3).
    // Another order would give a different point.
    EXPECT_TRUE(VectorsNear(trs.MultiplyPoint3x4(Vector3::Forward()), Vector3(3, 2, 3)));
    EXPECT_TRUE(VectorsNear(trs.MultiplyPoint(Vector3::Forward()), Vector3(3, 2, 3)));
    // A vector is a direction, so it takes the scale and rotation but not the translation.
    EXPECT_TRUE(VectorsNear(trs.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0)));
    EXPECT_TRUE(MatricesNear(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) *
                                      Matrix4x4::Scale(scale)));
    EXPECT_TRUE(VectorsNear(trs.GetPosition(), position));
    EXPECT_TRUE(SameRotation(trs.Rotation(), rotation));
    EXPECT_TRUE(VectorsNear(trs.LossyScale(), scale));
}

TEST(Matrix4x4, InverseUndoesTrs) {
    // Besides ordinary transforms, the list has a mirroring scale with a negative determinant and
    // a perspective matrix, whose bottom row is not (0, 0, 0, 1). An inverse that handles just
    // plain transforms would fail on the last.
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 3)),
        Matrix4x4::TRS(Vector3(-5, 0, 7), Quaternion::Euler(0, 270, 45), Vector3(0.5f, 0.5f, 4)),
        Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3(-1, 1, 1)),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f),
    };
    Vector3 point(0.3f, -4, 2);
    for (const auto& m : cases) {
        Matrix4x4 inverse = m.Inverse();
        // Both orders are checked, since the product must be the identity from either side.
        EXPECT_TRUE(MatricesNear(m * inverse, Matrix4x4::Identity()));
        EXPECT_TRUE(MatricesNear(inverse * m, Matrix4x4::Identity()));
        // MultiplyPoint divides by w, which is what lets the point survive the perspective matrix
        // and its inverse. Rounding adds up over two steps, hence the wider tolerance.
        EXPECT_TRUE(VectorsNear(inverse.MultiplyPoint(m.MultiplyPoint(point)), point, 1e-3f));
    }
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).Determinant(), 24.0f);
    // A zero scale flattens the y axis and can't be undone; the result is the zero matrix, with no
    // exception.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, MultiplicationAppliesTheRightOperandFirst) {
    Matrix4x4 move = Matrix4x4::Translate(Vector3(10, 0, 0));
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(VectorsNear((move * turn).MultiplyPoint(Vector3::Forward()), Vector3(11, 0, 0)));
    // Moving first gives (10, 0, 1). The quarter turn then sends z to x and x to -z, giving (1, 0,
    // -10).
    EXPECT_TRUE(VectorsNear((turn * move).MultiplyPoint(Vector3::Forward()), Vector3(1, 0, -10)));
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    EXPECT_EQ(Matrix4x4::Identity() * Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    Matrix4x4 projection = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    // The near plane lies at z = -1 and maps to depth -1, and the far plane at -100 maps to +1.
    EXPECT_TRUE(VectorsNear(projection.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));
    EXPECT_TRUE(VectorsNear(projection.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1)));
    // The top edge of a 90 degree frustum at depth 10 is y = 10; x spans twice that.
    EXPECT_TRUE(VectorsNear(projection.MultiplyPoint(Vector3(20, 10, -10)).ToVector2().ToVector3(),
                            Vector3(1, 1, 0)));
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    Matrix4x4 projection = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    // Near and far are positive distances, so the near plane at 0.5 lies at z = -0.5.
    EXPECT_TRUE(VectorsNear(projection.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(VectorsNear(projection.MultiplyPoint(Vector3(4, 2, -10.5f)), Vector3(1, 1, 1)));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    // The result places an object in the world and is not a view matrix: local forward turns
    // towards the target, and the local origin lands on the first argument.
    Matrix4x4 look = Matrix4x4::LookAt(Vector3(0, 5, 0), Vector3(0, 5, -10), Vector3::Up());
    EXPECT_TRUE(VectorsNear(look.MultiplyVector(Vector3::Forward()), Vector3::Back()));
    EXPECT_TRUE(VectorsNear(look.MultiplyVector(Vector3::Up()), Vector3::Up()));
    EXPECT_TRUE(VectorsNear(look.MultiplyPoint3x4(Vector3::Zero()), Vector3(0, 5, 0)));
}
