#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpResultParts.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/AppliedIds.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/battle/DigestMessages.h"

// The real-time match that a client asks about as it starts or comes back: the one under way that he can rejoin, or the
// league match that the other member ended while he was away.
namespace Korvex::Server {

using namespace PvpResults;

std::optional<PvpRoom> EndedMatchOf(const CallContext& call) {
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(user);
    if (!room || room->kind != PvpRoom::Kind::League) return std::nullopt;
    if (room->status != PvpRoom::Status::Ended && !room->DoneOf(room->OtherOf(user))) return std::nullopt;
    if (!(user == room->hostUser ? room->hostTaken : room->guestTaken)) return std::nullopt;
    // Finished by the other member's result, and not yet reported by the caller: a room left and given up, or one
    // whose result the caller has seen, is no longer his to look at.
    if (!Applied(call.db, room->OtherOf(user), kResultKind, room->id) ||
        Applied(call.db, user, kResultKind, room->id)) {
        return std::nullopt;
    }
    // A match that the relay never carried both ways was the other member's alone: the caller was never in it.
    if (!PvpRooms(call.db).CarriedBoth(*room)) return std::nullopt;
    return room;
}

namespace {

/// The league match between two players that the other member has finished while the caller was away: both users
/// and the final score, without a room or a situation, so that the caller sees its result and reports his own.
BattleCheckDigestResponse EndedMatchDigest(CallContext& call) {
    BattleCheckDigestResponse reply;
    const std::optional<PvpRoom> room = EndedMatchOf(call);
    if (!room) return reply;
    const std::optional<Account> host = call.accounts.Find(room->hostUser);
    const std::optional<Account> guest = call.accounts.Find(room->guestUser);
    if (!host || !guest) return reply;
    const bool hostAway = room->battingFirst == 1;
    reply.userList = std::vector<std::shared_ptr<UserModel>>{UserOf(call, hostAway ? *host : *guest),
                                                             UserOf(call, hostAway ? *guest : *host)};
    reply.teamSoulList = {0, 0};
    reply.totalScore = ReportedScore(call, *room);
    return reply;
}

}  // namespace

namespace PvpResults {

/// The real-time match that the caller has been handed and not finished, with both users.
BattleCheckDigestResponse CheckDigest(CallContext& call, const Network::Api&) {
    BookLeftMatches(call);
    BattleCheckDigestResponse reply;
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(user);
    if (!room || !room->IsFormed() || room->kind == PvpRoom::Kind::Friend ||
        !(user == room->hostUser ? room->hostTaken : room->guestTaken) || EndedMatchOf(call)) {
        return EndedMatchDigest(call);
    }
    const std::optional<Account> host = call.accounts.Find(room->hostUser);
    const std::optional<Account> guest = call.accounts.Find(room->guestUser);
    if (!host || !guest) return reply;
    // The visitor first: the host's side bats first when battingFirst is 1.
    const bool hostAway = room->battingFirst == 1;
    reply.userList = std::vector<std::shared_ptr<UserModel>>{UserOf(call, hostAway ? *host : *guest),
                                                             UserOf(call, hostAway ? *guest : *host)};
    reply.teamSoulList = {0, 0};
    reply.totalScore = {0, 0};
    // The match stands where a rejoining player would step in: the batter due up against the pitcher who faces him,
    // in the next half after a third out, with the count of the at-bat under way.
    reply.stepInCondition = StandingStepIn(call, *room, user);
    reply.totalScore = reply.stepInCondition->totalScore;
    auto model = std::make_shared<QuickRoomModel>();
    model->quickRoomId = room->kind == PvpRoom::Kind::Friend ? room->number : static_cast<uint32_t>(room->id);
    model->type =
        static_cast<uint8_t>(user == room->hostUser ? QuickRoomModel::HostType::Host : QuickRoomModel::HostType::Guest);
    model->lobbyStatus = static_cast<uint32_t>(room->status);
    reply.quickRoom = model;
    return reply;
}

}  // namespace PvpResults

}  // namespace Korvex::Server
