#pragma once

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The tutorial's way to the server. No endpoint is barred to it, so every call is forwarded.
class TutorialEventNetworkManager : public SingletonComponent<TutorialEventNetworkManager>, public RequestForwarder {
    REFLECT(TutorialEventNetworkManager, Component)
};

}  // namespace Korvex
