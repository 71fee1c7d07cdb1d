#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

/// Conversions between Unix seconds and date-times.
namespace Korvex::UnixTime {

inline constexpr Engine::DateTime UNIX_EPOCH = Engine::DateTime::UnixEpoch;

/// Truncates toward zero.
constexpr int64_t FromDateTime(Engine::DateTime time) {
    return (time - UNIX_EPOCH).Ticks() / Engine::TimeSpan::TicksPerSecond;
}
constexpr Engine::DateTime FromUnixTime(int64_t seconds) {
    return Engine::DateTime::FromUnixSeconds(seconds);
}
/// By the device's clock; `TimeManager::unixTimestamp` follows the server's.
int64_t Now();

}  // namespace Korvex::UnixTime
