#pragma once

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The challenge scene's way to the server.
class ChallengeNetworkManager : public SingletonComponent<ChallengeNetworkManager>, public RequestForwarder {
    REFLECT(ChallengeNetworkManager, Component)
};

}  // namespace Korvex
