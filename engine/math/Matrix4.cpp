/*
 * Builds affine and projection matrices, and multiplies, applies and inverts them. Elements are
 * stored by column, so each line of the initialiser in TRS is a column, not a row. Ortho goes
 * through TRS, while Inverse works in glm doubles and converts back.
 */
#include "engine/math/Matrix4.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

glm::dmat4 ToGlm(const Matrix4& matrix) {
    return glm::dmat4(glm::make_mat4(matrix.m));
}

}  // namespace

// The rotation must have unit length. Each column of its matrix takes one scale factor, which is
// what makes the scaling happen first.
Matrix4 Matrix4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const auto [x, y, z, w] = rotation;
    return {{(1 - 2 * (y * y + z * z)) * scale.x, 2 * (x * y + w * z) * scale.x, 2 * (x * z - w * y) * scale.x, 0,  //
             2 * (x * y - w * z) * scale.y, (1 - 2 * (x * x + z * z)) * scale.y, 2 * (y * z + w * x) * scale.y, 0,  //
             2 * (x * z + w * y) * scale.z, 2 * (y * z - w * x) * scale.z, (1 - 2 * (x * x + y * y)) * scale.z, 0,  //
             position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1.0f / Math::Tan(verticalDegrees * Math::Deg2Rad * 0.5f);
    Matrix4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    // Together with w = z, these two terms take near to -1 and far to 1. For near 1 and far 3 they
    // are 2 and -3, so z = 3 gives (6 - 3) / 3 = 1.
    result(2, 2) = (far + near) / (far - near);
    result(2, 3) = -2.0f * far * near / (far - near);
    result(3, 2) = 1.0f;
    return result;
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 scale(2.0f / (right - left), 2.0f / (top - bottom), 2.0f / (far - near));
    const Vector3 center = Vector3(left + right, bottom + top, near + far) * 0.5f;
    // The translation acts after the scale, so the centre is scaled as well: for 0 to 10, scale
    // 0.2 and offset -1 take 10 to 1.
    return TRS(-Vector3::Scale(center, scale), Quaternion::Identity, scale);
}

void Matrix4::SetColumn(int i, const Vector4& v) {
    for (int row = 0; row < 4; ++row) {
        (*this)(row, i) = v[row];
    }
}

Vector3 Matrix4::ProjectPoint(const Vector3& v) const {
    const Vector4 projected = *this * Vector4(v, 1.0f);
    return projected.w != 0.0f ? projected.XYZ() / projected.w : Vector3::Zero;
}

Matrix4 Matrix4::Inverse() const {
    // Doubles lose less precision in the determinant, which is compared with exactly zero.
    const glm::dmat4 source = ToGlm(*this);
    Matrix4 result;
    if (glm::determinant(source) != 0.0) {
        const glm::dmat4 inverse = glm::inverse(source);
        const double* values = glm::value_ptr(inverse);
        for (int i = 0; i < 16; ++i) {
            result.m[i] = static_cast<float>(values[i]);
        }
    }
    return result;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 result;
    for (int column = 0; column < 16; column += 4) {
        const float* v = other.m + column;
        for (int row = 0; row < 4; ++row) {
            // Each result column is this matrix applied to a column of `other`, so `other` acts
            // first on a vector.
            result.m[column + row] = m[row] * v[0] + m[row + 4] * v[1] + m[row + 8] * v[2] + m[row + 12] * v[3];
        }
    }
    return result;
}

Vector4 Matrix4::operator*(const Vector4& v) const {
    return {Vector4::Dot(Row(0), v), Vector4::Dot(Row(1), v), Vector4::Dot(Row(2), v), Vector4::Dot(Row(3), v)};
}

}  // namespace Engine
