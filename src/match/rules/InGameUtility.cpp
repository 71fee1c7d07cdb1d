#include "src/match/rules/InGameUtility.h"

#include <algorithm>
#include <cmath>

namespace Korvex::InGameUtility {

bool IsBehind(const Vector3& direction, const Vector3& currentPosition, const Vector3& targetPosition) {
    const Vector3 d(targetPosition.x - currentPosition.x, 0.0f, targetPosition.z - currentPosition.z);
    if (d.SqrLength() < 0.0001f) return false;
    return Vector3::Dot(direction, d.Normalized()) < -0.5f;
}

float HAngle(const Vector3& from, const Vector3& to, bool checkDirection) {
    const Vector3 a = Vector3(from.x, 0.0f, from.z).Normalized();
    const Vector3 b = Vector3(to.x, 0.0f, to.z).Normalized();
    const float cosine = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(cosine) * Math::Rad2Deg;
    if (checkDirection && Vector3::Cross(a, b).y > 0.0f) angle = -angle;
    return angle;
}

bool IsCloseEnough(const Vector3& lhs, const Vector3& rhs, float measure) {
    const float dx = lhs.x - rhs.x;
    const float dz = lhs.z - rhs.z;
    return std::sqrt(dx * dx + dz * dz) < measure;
}

}  // namespace Korvex::InGameUtility
