#pragma once

/// Cosines by angle in degrees. Some lie one unit in the last place off the rounded value; thresholds rely on that.
namespace Korvex::ConstUtil {

inline constexpr float Cos0 = 1.0f;
inline constexpr float Cos1 = 0.9998477f;
inline constexpr float Cos2 = 0.99939084f;
inline constexpr float Cos5 = 0.9961947f;
inline constexpr float Cos8 = 0.99026805f;
inline constexpr float Cos15 = 0.9659258f;
inline constexpr float Cos25 = 0.90630776f;
inline constexpr float Cos30 = 0.8660254f;
inline constexpr float Cos38 = 0.7880108f;
inline constexpr float Cos40 = 0.76604444f;
inline constexpr float Cos42 = 0.7431448f;
inline constexpr float Cos45 = 0.70710677f;
inline constexpr float Cos47 = 0.6819984f;
inline constexpr float Cos60 = 0.49999997f;
inline constexpr float Cos75 = 0.25881907f;
inline constexpr float Cos90 = 0.0f;
inline constexpr float Cos120 = -0.50000006f;
inline constexpr float Cos135 = -0.70710677f;
inline constexpr float Cos137 = -0.73135376f;
inline constexpr float Cos150 = -0.8660254f;

}  // namespace Korvex::ConstUtil
