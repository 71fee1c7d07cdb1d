#pragma once

#include "engine/base/Log.h"

namespace Korvex {

struct RewardResponse;

/// The login-bonus screen. Not built yet.
class UIHomeLoginBonus {
public:
    static void ResetLoginBonusResponse() { Engine::Unimplemented(); }
    static void SetLoginBonusResponse(const RewardResponse& response) { Engine::Unimplemented(); }
};

}  // namespace Korvex
