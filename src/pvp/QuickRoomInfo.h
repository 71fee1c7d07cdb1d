#pragma once

#include <cstdint>

#include "src/data/records/PvpRecords.h"

namespace Korvex {

/// The room that matching has found.
class QuickRoomInfo {
public:
    explicit QuickRoomInfo(const QuickRoomModel& data)
        : inning(data.inning), maxInning(data.maxInning), tieBreakInning(data.tieBreakInning) {}

    uint32_t inning = 0;
    uint32_t maxInning = 0;
    uint32_t tieBreakInning = 0;
};

}  // namespace Korvex
