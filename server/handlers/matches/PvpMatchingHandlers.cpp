#include <algorithm>
#include <functional>
#include <limits>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/referee/Referees.h"
#include "server/state/AppliedIds.h"
#include "server/state/ComputerUsers.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/net/api/battle/MatchingMessages.h"

// The league matching, friend rooms and the rooms' judge. Every call may be repeated after a lost answer: a poll that
// finds the caller's room formed answers with it again, and a judgement gives the same verdict and seed each time.
namespace Korvex::Server {
namespace {

/// Bytes of the keys of a room: the session tag, the frame cipher's key and the authentication key.
constexpr size_t kSessionKeyBytes = 4;
constexpr size_t kCipherKeyBytes = 16;
constexpr size_t kHmacKeyBytes = 32;
/// Bytes of a member's own token of the relay, written in hex after its address.
constexpr size_t kRelayMemberTokenBytes = 16;
/// The highest friend-room number: five digits.
constexpr uint32_t kHighestRoomNumber = 99999;
/// The innings a friend room may ask for.
constexpr uint32_t kMostInnings = 9;

/// A new room's keys and seed, the session key unique among the rooms that have not ended. The keys read and write the
/// room's frames, so they come from the system's cryptographic source; the seed is the match's own draw.
void DrawKeys(CallContext& call, PvpRoom& room) {
    PvpRooms rooms(call.db);
    do {
        room.sessionKey = Secret::Bytes(kSessionKeyBytes);
    } while (rooms.SessionInUse(room.sessionKey));
    room.cipherKey = Secret::Bytes(kCipherKeyBytes);
    room.hmacKey = Secret::Bytes(kHmacKeyBytes);
    room.seed = static_cast<int>(call.random.Range(1, std::numeric_limits<int32_t>::max()));
}

/// The region whose league the user plays now; 0 for a user who is not there.
int RegionOf(const CallContext& call, uint32_t userId) {
    const std::optional<Account> account = call.accounts.Find(userId);
    return account ? account->regionId : 0;
}

/// The stadium of the user's region, or the first stadium.
uint32_t StadiumOf(const CallContext& call, uint32_t userId) {
    const std::optional<Account> account = call.accounts.Find(userId);
    const auto& regions = call.master.Tables().regions;
    const auto region =
        std::ranges::find(regions, static_cast<RegionId>(account ? account->regionId : 0), &RegionMasterModel::id);
    if (region != regions.end()) return static_cast<uint32_t>(std::max(1, region->SafeStadiumId()));
    return 1;
}

/// The room that tells the client that its matching was given up.
std::shared_ptr<QuickRoomModel> CancelledRoom() {
    auto model = std::make_shared<QuickRoomModel>();
    model->type = static_cast<uint8_t>(QuickRoomModel::HostType::Cancel);
    return model;
}

std::shared_ptr<QuickRoomModel> WaitingRoom() {
    auto model = std::make_shared<QuickRoomModel>();
    model->lobbyStatus = static_cast<uint32_t>(QuickRoomModel::Status::Waiting);
    return model;
}

/// Marks the room as handed to `user`; the caller stores it.
void Take(PvpRoom& room, uint32_t user) {
    (user == room.hostUser ? room.hostTaken : room.guestTaken) = true;
}

bool Taken(const PvpRoom& room, uint32_t user) {
    return user == room.hostUser ? room.hostTaken : room.guestTaken;
}

/// A computer-run user of another club than the caller's, drawn by the server's random source.
uint32_t DrawComputerUser(CallContext& call) {
    std::vector<uint32_t> candidates;
    for (const uint32_t id : ComputerUsers::Ids(call.db)) {
        const std::optional<Account> account = call.accounts.Find(id);
        if (account && account->teamId != call.account->teamId) candidates.push_back(id);
    }
    if (candidates.empty()) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    return candidates[static_cast<size_t>(call.random.Range(0, static_cast<int64_t>(candidates.size()) - 1))];
}

PvpRoom NewLeagueRoom(CallContext& call, PvpRoom::Kind kind, uint32_t host, uint32_t guest) {
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    PvpRoom room;
    room.kind = kind;
    room.hostUser = host;
    room.guestUser = guest;
    room.status = kind == PvpRoom::Kind::Computer ? PvpRoom::Status::PlayingComputer : PvpRoom::Status::Playing;
    room.stadiumId = StadiumOf(call, host);
    room.hostRegion = RegionOf(call, host);
    room.guestRegion = RegionOf(call, guest);
    room.inning = call.leagueInnings > 0 ? static_cast<uint32_t>(call.leagueInnings) : rule.leagueInnings;
    room.battingFirst = static_cast<uint32_t>(call.random.Range(0, 1));
    room.createdAt = call.now;
    room.formedAt = call.now;
    DrawKeys(call, room);
    return room;
}

/// Hands a room between two players that has just formed to the server's referee, with what its host's client plays
/// the match from: the room's seed and innings, and its matching digest as the host is answered it, less his own
/// token of the relay, which the referee, sending nothing, has no use for. A room whose digest cannot be made is left
/// to the book rules; the forming goes on.
void BeginReferee(CallContext& call, const PvpRoom& room) {
    if (!call.referees || !call.referees->Runs()) return;
    CallContext hostCall = call;
    hostCall.account = call.accounts.Find(room.hostUser);
    if (!hostCall.account) return;
    try {
        BattleMatchingDigestResponse digest = MatchingDigestOf(hostCall, room);
        if (digest.quickRoom) {
            digest.quickRoom = std::make_shared<QuickRoomModel>(*digest.quickRoom);
            digest.quickRoom->nodeHost = RelayNode(call);
        }
        call.referees->Begin({.sessionKey = room.sessionKey,
                              .roomId = static_cast<uint64_t>(room.id),
                              .seed = room.seed,
                              .innings = static_cast<int>(room.inning),
                              .digestJson = Engine::EncodeJson(Engine::ToValue(digest))});
    } catch (const Refusal& refusal) {
        call.log("no referee for room " + std::to_string(room.id) + ": its matching digest was refused (" +
                 std::to_string(static_cast<int>(refusal.code)) + ")");
    }
}

/// Whether a room between two players formed now would have its referee from its first pitch: the server runs none,
/// or one of its places is free. No such room is formed otherwise.
bool RefereePlaceFree(const CallContext& call) {
    return !call.referees || !call.referees->Runs() || call.referees->HasPlace();
}

/// A room between two players that `user` leaves for another before its first pitch keeps no referee's place: its
/// referee loses the match by his conduct, so that each account holds at most one room that has not begun to play.
void LeaveUnplayed(CallContext& call, const PvpRoom& room, uint32_t user) {
    if (!call.referees || !call.referees->Runs() || room.kind == PvpRoom::Kind::Computer || !room.IsMember(user)) {
        return;
    }
    const RefereedMatch match = call.referees->Match(room.sessionKey);
    if (match.set || match.pitch) return;
    const bool host = user == room.hostUser;
    call.referees->Lose(
        room.sessionKey,
        std::string(host ? "the host" : "the guest") + " left the room for another before its first pitch",
        host ? 1 : 2);
}

/// The ids of `FirstTime` for a member who has left a league match between two players to search anew.
constexpr const char* kLeagueLeftKind = "league-left";

/// Gives up the caller's formed friend room for the room or search that he asks for now, when the other member is not
/// there to play it: the relay never carried it both ways (the friend never came), or has seen the other member go
/// (he was lost in the lobby). A room whose other member may still be playing its match stays until its result, or
/// until he goes and the rule of a match left under way gives it to one of them.
bool GiveUpUnplayedFriendRoom(CallContext& call, PvpRoom& room) {
    PvpRooms rooms(call.db);
    if (room.kind != PvpRoom::Kind::Friend || !room.IsFormed()) return false;
    const uint32_t other = room.OtherOf(call.account->id);
    const bool carried = rooms.CarriedBoth(room);
    if (carried && !Applied(call.db, other, kFriendRelayLeftKind, room.id)) return false;
    // One that went through the relay ends as played, so that a result of it that is still on its way is taken.
    room.status = carried ? PvpRoom::Status::Ended : PvpRoom::Status::Cancelled;
    rooms.Update(room);
    LeaveUnplayed(call, room, call.account->id);
    return true;
}

/// One poll of the league matching, for `tutorial` always against the computer.
template <class Reply, class Request>
Reply Poll(CallContext& call, const Request& request, bool tutorial) {
    const uint32_t user = call.account->id;
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    PvpRooms rooms(call.db);
    Reply reply;
    // The tutorial's match is played once: after its result no other is formed.
    if (tutorial && Applied(call.db, user, kTutorialPaidKind, 0)) {
        call.log("the tutorial match of user " + std::to_string(user) + " has been played");
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY};
    }
    std::optional<PvpRoom> room = rooms.OpenRoomOf(user);
    if (room && GiveUpUnplayedFriendRoom(call, *room)) room.reset();
    if (room) {
        // A room that this caller was handed a while ago and polls past has been left, and he is matched anew. A poll
        // soon after, the retry of a lost answer, is answered with it again. Losing the opponent never stops a league
        // match: the one between two players runs on for the other member until his result, or until he leaves it
        // too; any other ends.
        const bool left =
            Taken(*room, user) && call.now - room->formedAt > rule.retakeSeconds && room->kind != PvpRoom::Kind::Friend;
        const bool runsOn = left && room->kind == PvpRoom::Kind::League &&
                            !Applied(call.db, room->OtherOf(user), kLeagueLeftKind, room->id);
        if (room->IsFormed() && !left) {
            Take(*room, user);
            rooms.Update(*room);
            reply.quickRoom = RoomFor(call, *room, user);
            reply.seed = room->seed;
            return reply;
        }
        if (left) LeaveUnplayed(call, *room, user);
        if (runsOn) {
            FirstTime(call.db, user, kLeagueLeftKind, room->id);
        } else if (left) {
            room->status = PvpRoom::Status::Ended;
            rooms.Update(*room);
        } else if (room->kind == PvpRoom::Kind::Friend) {
            throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY};
        }
    }
    // A wait that nobody polled for as long as a waiting player stays matchable was left without a cancel (the
    // client was closed or reset): its polls and its start must not count against the wait that begins now.
    PvpRooms::Waiting waiting = rooms.Poll(user, request.starterId, call.now, call.now - rule.waitingStaleSeconds);
    if (call.now - waiting.since > rule.matchingLimitSeconds) {
        rooms.StopWaiting(user);
        reply.quickRoom = CancelledRoom();
        return reply;
    }
    if (!tutorial) {
        if (const std::optional<PvpRooms::Waiting> other =
                rooms.LongestWaiting(user, call.now - rule.waitingStaleSeconds)) {
            // Both wait on, with the lobby's own searching sign, until a referee's place is free: neither is matched
            // with the computer meanwhile, nor with the other in a room that no referee would judge.
            if (!RefereePlaceFree(call)) {
                call.log("users " + std::to_string(other->user) + " and " + std::to_string(user) +
                         " wait for a referee's place: all " + std::to_string(call.referees->Places()) + " are held");
                reply.quickRoom = WaitingRoom();
                return reply;
            }
            PvpRoom room = NewLeagueRoom(call, PvpRoom::Kind::League, other->user, user);
            room.hostStarter = other->starter;
            room.guestStarter = request.starterId;
            Take(room, user);
            rooms.Insert(room);
            rooms.StopWaiting(other->user);
            rooms.StopWaiting(user);
            BeginReferee(call, room);
            reply.quickRoom = RoomFor(call, room, user);
            reply.seed = room.seed;
            return reply;
        }
    }
    if (tutorial || waiting.polls > rule.computerAfterPolls) {
        PvpRoom room = NewLeagueRoom(call, PvpRoom::Kind::Computer, user, DrawComputerUser(call));
        room.hostStarter = request.starterId;
        Take(room, user);
        rooms.Insert(room);
        if (tutorial) FirstTime(call.db, user, kTutorialRoomKind, room.id);
        rooms.StopWaiting(user);
        reply.quickRoom = RoomFor(call, room, user);
        reply.seed = room.seed;
        return reply;
    }
    reply.quickRoom = WaitingRoom();
    return reply;
}

BattleMatchingAutoResponse MatchingAuto(CallContext& call, const BattleMatchingAutoRequest& request) {
    return Poll<BattleMatchingAutoResponse>(call, request, false);
}

BattleMatchingTutorialResponse MatchingTutorial(CallContext& call, const BattleMatchingTutorialRequest& request) {
    return Poll<BattleMatchingTutorialResponse>(call, request, true);
}

/// Leaves the queue. When an opponent was found first the room is answered instead, and the next matching poll
/// answers with it and its seed, so that the client connects with the shared seed.
BattleCancelResponse Cancel(CallContext& call, const Network::Api&) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    rooms.StopWaiting(user);
    BattleCancelResponse reply;
    if (std::optional<PvpRoom> room = rooms.OpenRoomOf(user); room && room->IsFormed()) {
        room->hostTaken = room->hostTaken && user != room->hostUser;
        room->guestTaken = room->guestTaken && user != room->guestUser;
        room->formedAt = call.now;
        rooms.Update(*room);
        reply.quickRoom = RoomFor(call, *room, user);
    }
    return reply;
}

/// A new friend room, or a poll of the caller's waiting one by its number.
BattleCreateRoomResponse CreateRoom(CallContext& call, const BattleCreateRoomRequest& request) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    BattleCreateRoomResponse reply;
    if (request.roomNumber != 0) {
        std::optional<PvpRoom> room = rooms.OpenRoomOf(user);
        if (!room || room->kind != PvpRoom::Kind::Friend || room->number != request.roomNumber ||
            room->hostUser != user) {
            throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
        }
        if (room->IsFormed()) {
            Take(*room, user);
            rooms.Update(*room);
        }
        reply.quickRoom = RoomFor(call, *room, user);
        reply.seed = room->IsFormed() ? room->seed : 0;
        return reply;
    }
    if (request.inning < 1 || request.inning > kMostInnings || request.battingFirst > 1 ||
        std::ranges::count(call.master.Tables().stadiums, static_cast<uint32_t>(request.stadiumId),
                           &StadiumModel::id) == 0) {
        throw Refusal{Network::ErrorCode::INVALID_FORMAT};
    }
    if (std::optional<PvpRoom> open = rooms.OpenRoomOf(user); open && !GiveUpUnplayedFriendRoom(call, *open)) {
        // A room made before and never played is given up for the new one.
        if (open->IsFormed()) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY};
        open->status = PvpRoom::Status::Cancelled;
        rooms.Update(*open);
    }
    rooms.StopWaiting(user);
    PvpRoom room;
    room.kind = PvpRoom::Kind::Friend;
    do {
        // The number lets a friend in, so no one may foretell it.
        room.number = static_cast<uint32_t>(Secret::Range(1, kHighestRoomNumber));
    } while (rooms.NumberInUse(room.number));
    room.hostUser = user;
    room.status = PvpRoom::Status::Waiting;
    room.stadiumId = static_cast<uint32_t>(request.stadiumId);
    room.inning = request.inning;
    room.battingFirst = request.battingFirst;
    room.gameMode = request.gameMode;
    room.skyType = request.skyType;
    room.hostStarter = request.starterId;
    room.createdAt = call.now;
    DrawKeys(call, room);
    rooms.Insert(room);
    reply.quickRoom = RoomFor(call, room, user);
    return reply;
}

/// Joins the waiting friend room of that number; another's only.
BattleMatchingManualResponse MatchingManual(CallContext& call, const BattleMatchingManualRequest& request) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    BattleMatchingManualResponse reply;
    if (std::optional<PvpRoom> open = rooms.OpenRoomOf(user)) {
        if (open->kind == PvpRoom::Kind::Friend && open->number == request.quickRoomId && open->guestUser == user) {
            reply.quickRoom = RoomFor(call, *open, user);  // the retry of a lost answer
            reply.seed = open->seed;
            return reply;
        }
        if (!GiveUpUnplayedFriendRoom(call, *open)) {
            if (open->IsFormed()) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY};
            open->status = PvpRoom::Status::Cancelled;
            rooms.Update(*open);
        }
    }
    std::optional<PvpRoom> room = rooms.FindFriendRoom(request.quickRoomId);
    if (request.quickRoomId < 1 || request.quickRoomId > kHighestRoomNumber || !room || room->hostUser == user) {
        throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    }
    // The guest is told that the server is busy, and may try again; the host's room waits for him meanwhile.
    if (!RefereePlaceFree(call)) {
        throw Refusal{.code = Network::ErrorCode::HTTP_SERVER_UNAVAILABLE,
                      .rule = "all " + std::to_string(call.referees->Places()) + " referees' places are held"};
    }
    rooms.StopWaiting(user);
    room->guestUser = user;
    room->guestStarter = request.starterId;
    room->status = PvpRoom::Status::Playing;
    room->formedAt = call.now;
    Take(*room, user);
    rooms.Update(*room);
    BeginReferee(call, *room);
    reply.quickRoom = RoomFor(call, *room, user);
    reply.seed = room->seed;
    return reply;
}

/// The host gives his waiting friend room up; once a friend has joined, the room is answered instead.
BattleCancelFriendResponse CancelFriend(CallContext& call, const Network::Api&) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    BattleCancelFriendResponse reply;
    std::optional<PvpRoom> room = rooms.OpenRoomOf(user);
    if (!room || room->kind != PvpRoom::Kind::Friend) return reply;
    if (room->IsFormed()) {
        reply.quickRoom = RoomFor(call, *room, user);
        return reply;
    }
    room->status = PvpRoom::Status::Cancelled;
    rooms.Update(*room);
    return reply;
}

/// The member of the room that the user is: 1 the host, 2 the guest.
uint8_t PeerOf(const PvpRoom& room, uint32_t user) {
    return user == room.hostUser ? 1 : 2;
}

/// Before a judgement: its seed is drawn and kept as the judgement's own, once, with the relay's time at which it is
/// given, and the seeds that now follow on from those handed over before go to the room's referee in their order, once
/// each; then the judgement waits, a while at most, for the referee to take the seed at the disputed play.
std::function<void()> AheadOfJudge(CallContext& call, const BattlePvPJudgeRequest& request) {
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(call.account->id);
    if (!room || !room->IsFormed() || !HasReferee(call, *room) || request.judgeCount < 1) return {};
    PvpRooms rooms(call.db);
    const int handed = static_cast<int>(rooms.JudgeSeedsFrom(room->id, 1).size());
    if (!rooms.StoredJudgeSeed(room->id, request.judgeCount)) {
        // The referee gives the seed to the play that the members disputed last before it was given: a play from
        // which both went on before it had no verdict asked.
        const std::optional<std::chrono::milliseconds> at = call.referees->RelayTime(room->sessionKey);
        rooms.JudgeSeed(room->id, request.judgeCount,
                        static_cast<int>(call.random.Range(1, std::numeric_limits<int32_t>::max())),
                        at ? std::optional<int64_t>(at->count()) : std::nullopt);
    }
    // A seed asked for out of order waits for those before it: the referee takes them as the members do, in order.
    std::vector<PvpRooms::GivenSeed> verdicts = rooms.JudgeSeedsFrom(room->id, handed + 1);
    // The judgement made before stands: only the first call waits for the referee.
    const bool made = rooms.RightPeer(room->id, request.judgeCount).has_value();
    if (made && verdicts.empty()) return {};
    // The relay's time as the ask came, to which the call's judgement holds the referee after the wait.
    const std::optional<std::chrono::milliseconds> asked = call.referees->RelayTime(room->sessionKey);
    if (asked) call.relayArrival = asked->count();
    Referees* referees = call.referees;
    return [referees, wait = RefereeWait(call, *room), key = room->sessionKey, number = request.judgeCount,
            verdicts = std::move(verdicts), made, asked] {
        for (const PvpRooms::GivenSeed& verdict : verdicts) {
            referees->Verdict(
                key, verdict.judgeCount, verdict.seed,
                verdict.givenAt ? std::optional(std::chrono::milliseconds(*verdict.givenAt)) : std::nullopt);
        }
        if (made) return;
        // A verdict asked of no disputed play is told by the referee playing on past the ask with no dispute to take
        // it.
        wait(
            [number, asked](const RefereedMatch& match) {
                return DisputeOfVerdict(match, number) != nullptr ||
                       (asked && CaughtUpTo(match, asked->count() + kAskedAheadMargin.count()));
            },
            "the disputed play of verdict " + std::to_string(number));
    };
}

/// Settles a disagreement of the two clients: per room and judgement number, both are given the same new seed, and
/// the member whose view of the play the room's referee holds is right. Where the referee cannot say, the host is. The
/// judgement is made once: every later call answers as the first.
BattlePvPJudgeResponse Judge(CallContext& call, const BattlePvPJudgeRequest& request) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    const std::optional<PvpRoom> room = rooms.OpenRoomOf(user);
    if (!room || !room->IsFormed()) throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    NoteVerdictAsked(call, *room, user, request.judgeCount);
    const std::optional<int> stored = rooms.StoredJudgeSeed(room->id, request.judgeCount);
    const int seed = stored
                         ? *stored
                         : rooms.JudgeSeed(room->id, request.judgeCount,
                                           static_cast<int>(call.random.Range(1, std::numeric_limits<int32_t>::max())));
    std::optional<uint8_t> right = rooms.RightPeer(room->id, request.judgeCount);
    if (!right) {
        // A referee whose book has parted from the members' at an earlier judgement judges none after it.
        const RefereedMatch match = RefereedMatchOf(call, *room);
        if (HasReferee(call, *room) && FollowsMembers(call, *room, match)) {
            right = RightPeerOf(match, request.judgeCount);
            const RefereedDispute* dispute = DisputeOfVerdict(match, request.judgeCount);
            const std::string of = "the referee of room " + std::to_string(room->id) + " holds ";
            const std::string play = dispute ? " view of disputed play " + std::to_string(dispute->number) +
                                                   ", of verdict " + std::to_string(request.judgeCount)
                                             : std::string();
            if (right) {
                call.log(of + "the " + (*right == 1 ? "host's" : "guest's") + play);
            } else if (dispute) {
                call.log(of + "neither member's" + play);
                call.referees->Lose(room->sessionKey, "it held neither member's" + play);
            } else if (AskedAheadOfDispute(call, *room, match, request.judgeCount)) {
                // Nobody has disputed a play since the last verdict: this one is not yet asked of any, and the
                // first call must not decide the play that the members come to dispute next. Its seed is kept, and
                // the referee gives it to that play, whose verdict it then judges.
                throw Refusal{.code = Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID,
                              .rule = "verdict " + std::to_string(request.judgeCount) + " of room " +
                                      std::to_string(room->id) + " was asked by the " +
                                      (PeerOf(*room, user) == 1 ? "host" : "guest") +
                                      " before the referee saw a disputed play of it"};
            } else if (match.running) {
                // The wait ahead of the call has lost a referee that did not come to the play in time; one that
                // still plays the room and cannot say has fallen out of it all the same.
                call.referees->Lose(room->sessionKey, "it could not tell the play of verdict " +
                                                          std::to_string(request.judgeCount) + " after its wait");
            }
        }
        // A referee lost by one member's conduct (his flood, his silence at a barrier) wins him no verdict.
        if (!right && HasReferee(call, *room)) {
            const RefereedMatch lost = RefereedMatchOf(call, *room);
            if (lost.lost && (lost.lostBy == 1 || lost.lostBy == 2)) right = lost.lostBy == 1 ? 2 : 1;
        }
        // The relay tells the referee of the room's end as soon as it loses a member, and where it lost one while the
        // other stayed, the referee knows nothing after that: the member whom the relay kept is right, so that leaving
        // the relay and coming back wins no verdict.
        if (!right && rooms.LeftAlone(room->id, room->guestUser)) right = 2;
        if (!right && rooms.LeftAlone(room->id, room->hostUser)) right = 1;
        // Where the referee that the server runs cannot say and no member's conduct lost it, no view is right by
        // default: nobody can judge the match, and it is void for both, as the clients end one without a verdict.
        if (!right && HasReferee(call, *room) && call.referees->Runs()) {
            const RefereedMatch unjudged = RefereedMatchOf(call, *room);
            call.log("verdict " + std::to_string(request.judgeCount) + " of room " + std::to_string(room->id) +
                     " has nobody to judge it (" + (unjudged.lost ? unjudged.why : "the referee cannot say") +
                     "): the match is void");
            VoidMatch(call, *room);
            EndRelayPlaceOf(call, *room, user, "the match is void");
            BattlePvPJudgeResponse reply;
            reply.Error = Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH;
            reply.ErrorRedirect = Network::ErrorRedirect::HOME;
            return reply;
        }
        // A server that runs no referee keeps the host's view.
        if (!right) right = 1;
        rooms.KeepRightPeer(room->id, request.judgeCount, *right);
    }
    return {.judge = PeerOf(*room, user) == *right, .seed = seed};
}

/// The friend-match menu: no invitation campaign runs on this server.
BattleFriendTopResponse FriendTop(CallContext&, const BattleFriendTopRequest&) {
    return {};
}

/// A friend match that could not go on ends for the caller without a result: its rewards are never given.
BattleInvalidResultResponse InvalidResult(CallContext& call, const Network::Api&) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    std::optional<PvpRoom> room = rooms.OpenRoomOf(user);
    if (room && room->kind == PvpRoom::Kind::Friend) {
        FirstTime(call.db, user, "pvp-result", room->id);
        rooms.Finish(*room, user);
    }
    return {};
}

/// A friend room's member says that he is still there. His client says so from the start of the match on, so the room's
/// match is under way from his first word.
UserFriendMatchAliveResponse FriendMatchAlive(CallContext& call, const UserFriendMatchAliveRequest&) {
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(call.account->id);
    if (!room || room->kind != PvpRoom::Kind::Friend) throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    if (room->IsFormed()) FirstTime(call.db, call.account->id, kFriendMatchAliveKind, room->id);
    return {};
}

}  // namespace

std::shared_ptr<QuickRoomModel> RoomFor(const CallContext& call, const PvpRoom& room, uint32_t user) {
    auto model = std::make_shared<QuickRoomModel>();
    model->quickRoomId = room.kind == PvpRoom::Kind::Friend ? room.number : static_cast<uint32_t>(room.id);
    model->nodeHost = RelayNode(call);
    if (room.kind == PvpRoom::Kind::Computer) {
        model->type = static_cast<uint8_t>(QuickRoomModel::HostType::Cpu);
        model->targetCpuUserId = room.guestUser;
    } else {
        const bool host = user == room.hostUser;
        model->type = static_cast<uint8_t>(host ? QuickRoomModel::HostType::Host : QuickRoomModel::HostType::Guest);
        model->nodeHost += "/" + RelayMemberToken(call, room, host ? 1 : 2);
    }
    model->stadiumId = room.stadiumId;
    model->inning = room.inning;
    model->maxInning = room.inning;
    model->tieBreakInning = room.tieBreakInning;
    model->battingFirst = room.battingFirst;
    model->gameMode = room.gameMode;
    model->skyType = room.skyType;
    model->s = room.sessionKey;
    model->c = room.cipherKey;
    model->h = room.hmacKey;
    model->hostUserId = room.hostUser;
    model->clientUserId = room.guestUser;
    model->lobbyStatus = static_cast<uint32_t>(room.status);
    model->mt = room.createdAt;
    return model;
}

PvpRoom NewMatchRoom(CallContext& call, bool againstComputer, uint32_t host, uint32_t guest) {
    return NewLeagueRoom(call, againstComputer ? PvpRoom::Kind::Computer : PvpRoom::Kind::League, host, guest);
}

std::string RelayNode(const CallContext& call) {
    return call.relayUrl.empty() ? std::string(kDefaultRelayNode) : call.relayUrl;
}

std::string RelayMemberToken(const CallContext& call, const PvpRoom& room, uint8_t peer) {
    Engine::Bytes named;
    for (int shift = 0; shift < 64; shift += 8) named.push_back(static_cast<uint8_t>(room.id >> shift));
    named.push_back(peer);
    named.insert(named.end(), room.sessionKey.begin(), room.sessionKey.end());
    Engine::Bytes code = Engine::Crypto::HmacSha256(named, Engine::AsBytes(call.relayMemberKey));
    code.resize(kRelayMemberTokenBytes);
    return Engine::Text::ToHex(code);
}

void AddPvpMatchingHandlers(Router& router) {
    router.Add(MatchingAuto);
    router.Add(MatchingTutorial);
    router.Add(Cancel);
    router.Add(CreateRoom);
    router.Add(MatchingManual);
    router.Add(CancelFriend);
    router.Add(Judge);
    router.AddAhead(AheadOfJudge);
    router.Add(FriendTop);
    router.Add(InvalidResult);
    router.Add(FriendMatchAlive);
}

}  // namespace Korvex::Server
