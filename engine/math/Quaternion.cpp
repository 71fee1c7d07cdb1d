/*
 * Converts between quaternions and Euler angles, axis and angle, directions or axes, and
 * interpolates rotations. LookRotation hands degenerate directions to FromToRotation, which builds
 * its result with AngleAxis. The interpolations end in Mix, and they negate one input when the dot
 * product is negative, because q and -q are the same rotation and the flip selects the shorter way
 * round.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Normalising means the weights need not sum to 1, which lets SlerpUnclamped leave out the
// division by the sine of the angle.
Quaternion Mix(const Quaternion& a, float weightA, const Quaternion& b, float weightB) {
    return Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB)
        .Normalized();
}

/// Degrees in [0, 360). Rounding noise just below zero reads as 0, not as 359.99999.
float PositiveDegrees(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = radians * 180.0 / std::numbers::pi;
    return degrees > 0.0 ? static_cast<float>(degrees) : degrees > -kNoise ? 0.0f : static_cast<float>(degrees + 360.0);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    constexpr float kHalf = Math::Deg2Rad * 0.5f;
    const float sx = Math::Sin(x * kHalf), cx = Math::Cos(x * kHalf);
    const float sy = Math::Sin(y * kHalf), cy = Math::Cos(y * kHalf);
    const float sz = Math::Sin(z * kHalf), cz = Math::Cos(z * kHalf);
    // The product yaw * pitch * roll multiplied out. Euler(0, 90, 0) gives (0, 0.707, 0, 0.707).
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const float length = axis.Length();
    if (!(length > 1e-12f)) {
        return Identity;
    }
    const float half = degrees * Math::Deg2Rad * 0.5f;
    // Dividing by the length allows an axis of any length, such as the raw cross product from
    // FromToRotation.
    const Vector3 v = axis * (Math::Sin(half) / length);
    return {v.x, v.y, v.z, Math::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up, z).Normalized();
    // x is zero when `up` is parallel to `forward` or either is zero. The fallback then ignores
    // `up`, and gives identity for a zero `forward`.
    return x == Vector3::Zero ? FromToRotation(Vector3::Forward, z) : FromAxes(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero || b == Vector3::Zero) {
        return Identity;
    }
    const float cosine = Vector3::Dot(a, b);
    const Vector3 axis = Vector3::Cross(a, b);
    // Opposite directions leave no cross product to turn about, so a perpendicular axis serves for
    // the half turn. Equal directions also give a zero axis, which AngleAxis turns into identity.
    if (cosine < 0.0f && axis == Vector3::Zero) {
        return AngleAxis(180.0f, Vector3::Perpendicular(a));
    }
    return AngleAxis(Math::Atan2(axis.Length(), cosine) * Math::Rad2Deg, axis);
}

Quaternion Quaternion::FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Each branch is the result scaled by its largest component, which keeps the division well conditioned.
    const float trace = right.x + up.y + forward.z;
    Quaternion q;
    if (trace > 0.0f) {
        // In terms of the unit result, 1 + trace is 4ww and up.z - forward.y is 4wx, so Normalized
        // removes a common factor of 4w. The identity axes give (0, 0, 0, 4).
        q = {up.z - forward.y, forward.x - right.z, right.y - up.x, 1.0f + trace};
    } else if (right.x >= up.y && right.x >= forward.z) {
        q = {1.0f + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x, up.z - forward.y};
    } else if (up.y > forward.z) {
        q = {right.y + up.x, 1.0f + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z};
    } else {
        q = {right.z + forward.x, up.z + forward.y, 1.0f + forward.z - right.x - up.y, right.y - up.x};
    }
    return q.Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Math::Clamp01(t);
    return Mix(a, 1.0f - t, b, t * Math::Sign(Dot(a, b)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    constexpr float kNearlyParallel = 0.9995f;
    const float dot = Dot(a, b);
    const float sign = Math::Sign(dot);
    // Within about 3.6 degrees of rotation the arc is nearly straight, so plain weights do. This
    // also keeps Acos from a dot product that rounding took above 1, which would give NaN.
    if (dot * sign > kNearlyParallel) {
        return Mix(a, 1.0f - t, b, t * sign);
    }
    const float angle = Math::Acos(dot * sign);
    return Mix(a, Math::Sin((1.0f - t) * angle), b, Math::Sin(t * angle) * sign);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For rotations 90 degrees apart and a limit of 30, t is 1/3. The test for zero prevents a
    // division by zero.
    return angle == 0.0f ? to : SlerpUnclamped(from, to, Math::Min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    return a == b ? 0.0f : Math::Acos(Math::Abs(Dot(a, b))) * 2.0f * Math::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm == 0.0) {
        return Vector3::Zero;
    }
    // Dividing by `norm` allows for a quaternion that is not of unit length. The atan2 calls need
    // no division, as both arguments carry the same factor.
    const double sinPitch = 2.0 * (qw * qx - qy * qz) / norm;
    // Also catches a sine that rounding took past 1, for which asin would give NaN.
    if (std::abs(sinPitch) > 0.9999999) {
        // Looking straight up or down, yaw and roll share an axis: the yaw takes it all.
        const double yaw = std::atan2(2.0 * (qw * qy - qx * qz), norm - 2.0 * (qy * qy + qz * qz));
        return {sinPitch > 0.0 ? 90.0f : 270.0f, PositiveDegrees(yaw), 0.0f};
    }
    return {PositiveDegrees(std::asin(sinPitch)),
            PositiveDegrees(std::atan2(2.0 * (qw * qy + qx * qz), norm - 2.0 * (qx * qx + qy * qy))),
            PositiveDegrees(std::atan2(2.0 * (qw * qz + qx * qy), norm - 2.0 * (qx * qx + qz * qz)))};
}

Quaternion Quaternion::Normalized() const {
    const float length = Math::Sqrt(Dot(*this, *this));
    return length > 1e-12f ? Quaternion(x / length, y / length, z / length, w / length) : Identity;
}

}  // namespace Engine
