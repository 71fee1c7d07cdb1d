#pragma once

#include "src/core/base/Singleton.h"
#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The calls of the age dialog and the gold shop.
class MenuNetworkManager : public Singleton<MenuNetworkManager>, public RequestForwarder {};

}  // namespace Korvex
