#pragma once

#include "src/net/api/Pack.h"

namespace KorvexDebug::Ingame {

/// A batting situation, recorded so that it can be reproduced. Only the record's identity is built so far.
struct ReproData : Korvex::Network::IPackMap {
    uint32_t TargetUserId = 0;
    int RandomSeed = 0;

    REFLECT_RECORD(ReproData, void, TargetUserId, RandomSeed)
};

}  // namespace KorvexDebug::Ingame
