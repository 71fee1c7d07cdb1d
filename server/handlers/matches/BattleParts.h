#pragma once

#include <functional>
#include <optional>

namespace Korvex {
struct BattleLoadDigestResponse;
struct BattleSaveDigestRequest;
struct BattleSaveDigestResponse;
namespace Network {
struct Api;
}
}  // namespace Korvex

namespace Korvex::Server {
struct CallContext;
struct PvpRoom;
}  // namespace Korvex::Server

// What the files of the match calls share: the caller's formed room, and the calls that AddBattleHandlers registers
// beside the decks, each in the file of its concern. For this folder alone.
namespace Korvex::Server::Battle {

/// The caller's formed room, if he has one.
std::optional<PvpRoom> FormedRoom(const CallContext& call);

std::function<void()> AheadOfSaveDigest(CallContext& call, const BattleSaveDigestRequest& request);
BattleSaveDigestResponse SaveDigest(CallContext& call, const BattleSaveDigestRequest& request);
BattleLoadDigestResponse LoadDigest(CallContext& call, const Network::Api&);

}  // namespace Korvex::Server::Battle
