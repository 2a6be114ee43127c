/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Elements sit in one column-major
 * array, so the methods here either index it directly as col * 4 + row or go through the checked m
 * accessor. Vectors are columns, which puts translation in elements 12 to 14. Rotation and
 * LossyScale recover the parts of a transform by pushing the unit axes through MultiplyVector.
 * Operations return new matrices, except for SetRow, SetColumn and the writable m, which change
 * the matrix in place.
 */
#include "engine/core/Math/Matrix4x4.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Math/FormatFixed.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// Row and column are tested separately because a bad pair can still give an index inside the
// array: row 5, column 0 would silently reach element (1, 1).
int CheckedIndex(int row, int col) {
    if (row < 0 || row > 3 || col < 0 || col > 3) {
        throw IndexOutOfRangeException("Invalid matrix index!");
    }
    return col * 4 + row;
}

void CheckIndex(int index) {
    if (index < 0 || index > 3) {
        throw IndexOutOfRangeException("Invalid matrix index!");
    }
}

} // namespace

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 result = Identity();
    result.values[12] = offset.x;
    result.values[13] = offset.y;
    result.values[14] = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 result = Identity();
    result.values[0] = scale.x;
    result.values[5] = scale.y;
    result.values[10] = scale.z;
    return result;
}

// Starts from the zero matrix, not identity, because element (3, 3) must stay 0. The -1 in the
// bottom row copies -z into w, and the later divide by w makes distant things smaller. With zNear
// 1 and zFar 3 the depth terms are -2 and -3, so z = -1 maps to -1 and z = -3 maps to 3 / 3 = 1.
// zNear and zFar must differ, and aspect must not be 0.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 result;
    result.m(0, 0) = cotangent / aspect;
    result.m(1, 1) = cotangent;
    result.m(2, 2) = (zFar + zNear) / depth;
    result.m(2, 3) = 2.0f * zFar * zNear / depth;
    result.m(3, 2) = -1.0f;
    return result;
}

// Each axis is scaled to a span of 2 and then shifted to centre on 0. With left 0 and right 10 the
// scale is 0.2 and the offset -1, so x = 10 maps to 1. The two bounds of each pair must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = Identity();
    result.m(0, 0) = 2.0f / (right - left);
    result.m(1, 1) = 2.0f / (top - bottom);
    result.m(2, 2) = -2.0f / (zFar - zNear);
    result.m(0, 3) = -(right + left) / (right - left);
    result.m(1, 3) = -(top + bottom) / (top - bottom);
    result.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

// This places an object in the world; it is not a view matrix. When from equals to there is no
// direction to face, and LookRotation supplies the identity rotation.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

float Matrix4x4::m(int row, int col) const {
    return values[CheckedIndex(row, col)];
}

float& Matrix4x4::m(int row, int col) {
    return values[CheckedIndex(row, col)];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index);
    return {values[index * 4], values[index * 4 + 1], values[index * 4 + 2], values[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index);
    // A row is spread through the array with a stride of 4, while a column is four neighbouring
    // elements.
    return {values[index], values[4 + index], values[8 + index], values[12 + index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index);
    for (int row = 0; row < 4; ++row) {
        values[index * 4 + row] = column[row];
    }
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index);
    for (int col = 0; col < 4; ++col) {
        values[col * 4 + index] = row[col];
    }
}

float Matrix4x4::Determinant() const {
    const auto& a = values;
    // Cofactor expansion along the first column, with 2x2 sub-determinants of the lower rows.
    float s0 = a[0] * a[5] - a[4] * a[1];
    float s1 = a[0] * a[9] - a[8] * a[1];
    float s2 = a[0] * a[13] - a[12] * a[1];
    float s3 = a[4] * a[9] - a[8] * a[5];
    float s4 = a[4] * a[13] - a[12] * a[5];
    float s5 = a[8] * a[13] - a[12] * a[9];
    // The s terms use rows 0 and 1, the c terms rows 2 and 3. Their numbers pair complementary
    // columns: s0 takes columns 0 and 1, c5 takes 2 and 3. For Scale(2, 3, 4) only s0 * c5 = 6 * 4
    // = 24 remains.
    float c5 = a[10] * a[15] - a[14] * a[11];
    float c4 = a[6] * a[15] - a[14] * a[7];
    float c3 = a[6] * a[11] - a[10] * a[7];
    float c2 = a[2] * a[15] - a[14] * a[3];
    float c1 = a[2] * a[11] - a[10] * a[3];
    float c0 = a[2] * a[7] - a[6] * a[3];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Laplace expansion by 2x2 minors, in double. The formula reads the array as row-major, i.e. as the
    // transpose; since inverse(transpose(M)) == transpose(inverse(M)), its output is already M's
    // inverse in column-major order.
    std::array<double, 16> a{};
    // The minors subtract products that may be nearly equal, so the work is done in double and
    // narrowed to float only at the end.
    for (int i = 0; i < 16; ++i) {
        a[i] = values[i];
    }
    double s0 = a[0] * a[5] - a[4] * a[1];
    double s1 = a[0] * a[9] - a[8] * a[1];
    double s2 = a[0] * a[13] - a[12] * a[1];
    double s3 = a[4] * a[9] - a[8] * a[5];
    double s4 = a[4] * a[13] - a[12] * a[5];
    double s5 = a[8] * a[13] - a[12] * a[9];
    double c5 = a[10] * a[15] - a[14] * a[11];
    double c4 = a[6] * a[15] - a[14] * a[7];
    double c3 = a[6] * a[11] - a[10] * a[7];
    double c2 = a[2] * a[15] - a[14] * a[3];
    double c1 = a[2] * a[11] - a[10] * a[3];
    double c0 = a[2] * a[7] - a[6] * a[3];
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The limit applies to the determinant, which shrinks with the cube of a uniform scale: a
    // scale of 1e-11 gives about 1e-33 and returns Zero. The isfinite test is needed for NaN,
    // which is never less than the limit.
    if (std::abs(det) < 1e-30 || !std::isfinite(det)) {
        return Zero();
    }
    double inv = 1.0 / det;
    std::array<double, 16> b{};
    // Each entry is a signed 3x3 cofactor assembled from the shared minors, divided by the
    // determinant. For Scale(2, 4, 5) this one is 4 * 5 / 40 = 0.5.
    b[0] = (a[5] * c5 - a[9] * c4 + a[13] * c3) * inv;
    b[4] = (-a[4] * c5 + a[8] * c4 - a[12] * c3) * inv;
    b[8] = (a[7] * s5 - a[11] * s4 + a[15] * s3) * inv;
    b[12] = (-a[6] * s5 + a[10] * s4 - a[14] * s3) * inv;
    b[1] = (-a[1] * c5 + a[9] * c2 - a[13] * c1) * inv;
    b[5] = (a[0] * c5 - a[8] * c2 + a[12] * c1) * inv;
    b[9] = (-a[3] * s5 + a[11] * s2 - a[15] * s1) * inv;
    b[13] = (a[2] * s5 - a[10] * s2 + a[14] * s1) * inv;
    b[2] = (a[1] * c4 - a[5] * c2 + a[13] * c0) * inv;
    b[6] = (-a[0] * c4 + a[4] * c2 - a[12] * c0) * inv;
    b[10] = (a[3] * s4 - a[7] * s2 + a[15] * s0) * inv;
    b[14] = (-a[2] * s4 + a[6] * s2 - a[14] * s0) * inv;
    b[3] = (-a[1] * c3 + a[5] * c1 - a[9] * c0) * inv;
    b[7] = (a[0] * c3 - a[4] * c1 + a[8] * c0) * inv;
    b[11] = (-a[3] * s3 + a[7] * s1 - a[11] * s0) * inv;
    b[15] = (a[2] * s3 - a[6] * s1 + a[10] * s0) * inv;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        result.values[i] = static_cast<float>(b[i]);
    }
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            result.values[row * 4 + col] = values[col * 4 + row];
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    Vector4 v = *this * Vector4(point, 1.0f);
    // A w of 0 is a point at infinity; it comes back undivided so that the result does not turn
    // into infinities or NaN.
    if (v.w == 0.0f) {
        return v.ToVector3();
    }
    return v.ToVector3() / v.w;
}

// LookRotation normalises both axes, so scale drops out. It also rebuilds the right axis itself,
// which loses any mirroring; LossyScale reports that as a negative x.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(MultiplyVector(Vector3::Forward()), MultiplyVector(Vector3::Up()));
}

Vector3 Matrix4x4::LossyScale() const {
    Vector3 right = MultiplyVector(Vector3::Right());
    Vector3 up = MultiplyVector(Vector3::Up());
    Vector3 forward = MultiplyVector(Vector3::Forward());
    // The triple product has the sign of the upper 3x3 determinant. It cannot tell which axis was
    // mirrored, so x takes the sign: Scale(2, -3, 4) reads back as (-2, 3, 4).
    float sign = Vector3::Dot(Vector3::Cross(right, up), forward) < 0.0f ? -1.0f : 1.0f;
    return {right.Magnitude() * sign, up.Magnitude(), forward.Magnitude()};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& rhs) const {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row of this matrix times column of rhs. The sum goes to a separate result, so a
                // matrix can be multiplied by itself.
                sum += values[k * 4 + row] * rhs.values[col * 4 + k];
            }
            result.values[col * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    const auto& a = values;
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z + a[12] * v.w,
            a[1] * v.x + a[5] * v.y + a[9] * v.z + a[13] * v.w,
            a[2] * v.x + a[6] * v.y + a[10] * v.z + a[14] * v.w,
            a[3] * v.x + a[7] * v.y + a[11] * v.z + a[15] * v.w};
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            text += MathFormat::FormatFixed(values[col * 4 + row], 5);
            text += col < 3 ? "\t" : "\n";
        }
    }
    return text;
}

} // namespace Engine
