#pragma once

#include <cstdint>
#include <string>

#include "src/data/master/MasterCatalog.h"

namespace Korvex::Server {

class MasterData;
struct CallContext;
struct PvpRoom;

/// The relay's address that rooms name until the relay gives its own.
inline constexpr const char* kDefaultRelayNode = "wss://korvex.localhost/relay";

/// The rules of real-time matches in the master data, or their defaults where it has none.
const MasterCatalog::PvpRule& PvpRuleOf(const MasterData& master);
/// The full address of the relay node that serves the rooms.
std::string RelayNode(const CallContext& call);

}  // namespace Korvex::Server
