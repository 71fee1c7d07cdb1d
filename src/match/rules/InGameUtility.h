#pragma once

#include <optional>

#include "src/match/ball/throw/ThrowballInfo.h"
#include "src/match/rules/MatchEnums.h"

/// Conversions that the match's rules and balls share.
namespace Korvex::InGameUtility {

/// 0 for a speed of 0 or below.
inline float KmhToMs(float kmh) {
    return kmh <= 0.0f ? 0.0f : kmh * 1000.0f / 3600.0f;
}
inline float MsToKmh(float ms) {
    return ms <= 0.0f ? 0.0f : ms * 3600.0f / 1000.0f;
}

/// A throw aimed at a base keeps the base's number.
inline ThrowBallBaseType ConvertBaseTypeToThrowBaseType(BaseType base) {
    return static_cast<ThrowBallBaseType>(static_cast<int>(base));
}
/// The base of a throw, none for a throw to the relay man.
inline std::optional<BaseType> ConvertThrowBallBaseTypeToBaseType(ThrowBallBaseType type) {
    if (type == ThrowBallBaseType::Relay) return std::nullopt;
    return static_cast<BaseType>(static_cast<int>(type));
}

}  // namespace Korvex::InGameUtility
