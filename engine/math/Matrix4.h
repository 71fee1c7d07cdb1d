#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// A 4x4 matrix acting on column vectors, stored column by column as the graphics API wants it. Zero by default.
struct Matrix4 {
    float m[16] = {};

    static constexpr Matrix4 Identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
    /// Scales, then rotates, then translates.
    static Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4 Translate(const Vector3& offset) { return TRS(offset, Quaternion::Identity, Vector3::One); }
    static Matrix4 Rotate(const Quaternion& rotation) { return TRS(Vector3::Zero, rotation, Vector3::One); }
    static Matrix4 Scale(const Vector3& scale) { return TRS(Vector3::Zero, Quaternion::Identity, scale); }
    /// The projections take a view space that looks along +z, and give depths in [-1, 1].
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);

    ENGINE_INLINE constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    ENGINE_INLINE constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr const float* Data() const { return m; }
    constexpr Vector4 Column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 Row(int i) const { return {m[i], m[i + 4], m[i + 8], m[i + 12]}; }
    void SetColumn(int i, const Vector4& v);
    constexpr Vector3 Translation() const { return {m[12], m[13], m[14]}; }

    /// For affine matrices; see ProjectPoint for the others.
    constexpr Vector3 MultiplyPoint(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12], m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13],
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14]};
    }
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// Multiplies and divides by w; zero where w is zero.
    Vector3 ProjectPoint(const Vector3& v) const;
    /// The zero matrix when there is no inverse.
    Matrix4 Inverse() const;

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4&) const = default;
};

}  // namespace Engine
