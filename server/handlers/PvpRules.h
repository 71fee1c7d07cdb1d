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
/// A league room of the two users, formed now, with its stadium, innings, batting order, keys and seed drawn, for the
/// caller to take and store.
PvpRoom NewMatchRoom(CallContext& call, bool againstComputer, uint32_t host, uint32_t guest);
/// The full address of the relay node that serves the rooms.
std::string RelayNode(const CallContext& call);

}  // namespace Korvex::Server
