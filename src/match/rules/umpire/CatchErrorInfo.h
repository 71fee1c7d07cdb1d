#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/rules/events/InGameEventManager.h"

namespace Korvex {

NAMED_ENUM(CatchErrorType, int, None, Fumble, Tunnel)

/// A fielder's miss in the current play, which the umpire keeps. Only a plain catch of a ball that could be fielded
/// makes the at-bat an error.
struct CatchErrorInfo {
    RoleType Role = RoleType::Unassigned;
    BattedBallCatchType CatchType = BattedBallCatchType::Normal;
    Korvex::CatchErrorType ErrorType = CatchErrorType::None;
    bool IsTooHotHit = false;

    bool IsError() const {
        return Role >= RoleType::Pitcher && Role <= RoleType::Right && ErrorType != CatchErrorType::None;
    }
    bool IsErrorRecord() const { return IsError() && CatchType == BattedBallCatchType::Normal && !IsTooHotHit; }
    void Clear() { *this = {}; }
};

}  // namespace Korvex
