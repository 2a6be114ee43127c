#pragma once

#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Math/Vector4.h"

#include <array>
#include <string>

namespace Engine {

// A 4x4 float matrix stored column-major: m(row, col) is values[col * 4 + row]. Points are column
// vectors, so A * B applies B first. Projection matrices follow the OpenGL clip-space convention
// (camera looks down -Z, depth in [-1, 1]).
struct Matrix4x4 {
    std::array<float, 16> values{};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : values{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                 column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world transform of an object at `from` whose Forward points at `to`.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // Element access; throws IndexOutOfRangeException for a row or column outside 0..3.
    float m(int row, int col) const;
    float& m(int row, int col);
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    float Determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    bool IsIdentity() const { return *this == Identity(); }

    // Full projective transform, divided by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (rotation, scale, translation); the bottom row is ignored.
    Vector3 MultiplyPoint3x4(const Vector3& point) const { return MultiplyVector(point) + GetPosition(); }
    // Direction transform: no translation.
    Vector3 MultiplyVector(const Vector3& v) const {
        const auto& a = values;
        return {a[0] * v.x + a[4] * v.y + a[8] * v.z, a[1] * v.x + a[5] * v.y + a[9] * v.z,
                a[2] * v.x + a[6] * v.y + a[10] * v.z};
    }
    Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }
    // The rotation part, assuming no shear.
    Quaternion Rotation() const;
    // Column lengths; negative x when the matrix mirrors.
    Vector3 LossyScale() const;

    Matrix4x4 operator*(const Matrix4x4& rhs) const;
    Vector4 operator*(const Vector4& v) const;
    // Exact element-wise comparison.
    bool operator==(const Matrix4x4& o) const { return values == o.values; }
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // Four rows, each "m0\tm1\tm2\tm3" with five decimals, one per line.
    std::string ToString() const;
};

// Every transform's world matrix is built here, so callers inline it.

inline Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    Quaternion q = rotation.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result = Identity();
    auto& v = result.values; // column-major: m(row, col) is v[col * 4 + row]
    v[0] = 1.0f - 2.0f * (yy + zz);
    v[4] = 2.0f * (xy - wz);
    v[8] = 2.0f * (xz + wy);
    v[1] = 2.0f * (xy + wz);
    v[5] = 1.0f - 2.0f * (xx + zz);
    v[9] = 2.0f * (yz - wx);
    v[2] = 2.0f * (xz - wy);
    v[6] = 2.0f * (yz + wx);
    v[10] = 1.0f - 2.0f * (xx + yy);
    return result;
}

inline Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 result = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        result.values[0 * 4 + row] *= scale.x;
        result.values[1 * 4 + row] *= scale.y;
        result.values[2 * 4 + row] *= scale.z;
    }
    result.values[12] = position.x;
    result.values[13] = position.y;
    result.values[14] = position.z;
    return result;
}

} // namespace Engine
