#pragma once
// The plane geometry and the YAML numbers that the ballpark generators share. Home plate is the origin, +z points to
// centre field and +x to first base; angles are in degrees from +z toward +x.

#include <cmath>
#include <string>
#include <vector>

#include "pack/generators/Numbers.h"

namespace Pack::Ballpark {

inline constexpr float kPi = 3.14159265f;
/// From one base to the next, in metres.
inline constexpr float kBaseDistance = 27.431f;
/// The height of the mound's flat top, on which the pitcher stands, over the rest of the field.
inline constexpr float kMoundTop = 0.24f;

struct P2 {
    float x = 0;
    float z = 0;
};

inline P2 operator+(P2 a, P2 b) {
    return {a.x + b.x, a.z + b.z};
}
inline P2 operator-(P2 a, P2 b) {
    return {a.x - b.x, a.z - b.z};
}
inline P2 operator*(P2 a, float k) {
    return {a.x * k, a.z * k};
}
inline float Length(P2 a) {
    return std::sqrt(a.x * a.x + a.z * a.z);
}
inline P2 Normalized(P2 a) {
    const float length = Length(a);
    return length > 0 ? a * (1.0f / length) : a;
}

/// A point at `distance` from `origin`, `degrees` from +z toward +x.
inline P2 Polar(float distance, float degrees, P2 origin = {}) {
    const float radians = degrees * kPi / 180.0f;
    return {origin.x + distance * std::sin(radians), origin.z + distance * std::cos(radians)};
}

inline float AngleOf(P2 p) {
    return std::atan2(p.x, p.z) * 180.0f / kPi;
}

inline std::string Num(float value) {
    return TrimmedNumber(value, 3);
}

inline std::string V3(float x, float y, float z) {
    return "[" + Num(x) + ", " + Num(y) + ", " + Num(z) + "]";
}
inline std::string V3(P2 p, float y = 0) {
    return V3(p.x, y, p.z);
}

inline std::string Path(const std::vector<P2>& points, float y) {
    std::string text = "[";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + V3(points[i], y);
    return text + "]";
}

inline std::string Outline(const std::vector<P2>& points) {
    std::string text = "[";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + V3(points[i].x, points[i].z, 0);
    return text + "]";
}

}  // namespace Pack::Ballpark
