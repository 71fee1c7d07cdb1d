#pragma once

/// The time base of a match.
namespace Korvex::InGameDefine {

inline constexpr int FRAME_PER_SEC = 60;
inline constexpr float FRAME = 1.0f / FRAME_PER_SEC;

}  // namespace Korvex::InGameDefine
