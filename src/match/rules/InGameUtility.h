#pragma once

/// Conversions that the match's rules and balls share.
namespace Korvex::InGameUtility {

/// 0 for a speed of 0 or below.
inline float KmhToMs(float kmh) {
    return kmh <= 0.0f ? 0.0f : kmh * 1000.0f / 3600.0f;
}
inline float MsToKmh(float ms) {
    return ms <= 0.0f ? 0.0f : ms * 3600.0f / 1000.0f;
}

}  // namespace Korvex::InGameUtility
