#include <algorithm>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/PvpRules.h"
#include "server/state/Cards.h"
#include "server/state/PvpRooms.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"

namespace Korvex::Server {
namespace {

constexpr int kStartersInRotation = 5;

/// The best value of an ability.
constexpr int kTopAbility = 100;

/// The opponent asked for, or else each of the other clubs in turn.
std::shared_ptr<TargetUserModel> ChooseOpponent(const CallContext& call, std::optional<uint32_t> wanted) {
    auto candidates = OpponentsOf(call);
    std::erase_if(candidates, [wanted](const auto& candidate) { return wanted && candidate->id != wanted; });
    if (candidates.empty()) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    return candidates[static_cast<size_t>(call.account->matchCount) % candidates.size()];
}

/// A member's deck in play as both members of a room see it, with the starter he chose marked.
CardList RoomDeck(const CallContext& call, uint32_t userId, uint64_t starter) {
    CardList deck = Cards(call.db, userId).DeckRecords(call.master, Decks(call.db, userId).InPlay());
    ApplyRests(call, userId, deck);
    if (starter == 0) return deck;
    for (CardPtr& card : deck) {
        if (!card || card->starter == (card->id == starter)) continue;
        card = std::make_shared<UserCharaDataModel>(*card);
        card->starter = card->id == starter;
    }
    return deck;
}

/// Both decks of the caller's room, the target being its other member. Identical on both sides.
BattleDeckResponse RoomDecks(CallContext& call, const PvpRoom& room, std::optional<uint32_t> target) {
    const uint32_t user = call.account->id;
    const uint32_t other = room.OtherOf(user);
    if (target && *target != other) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    const std::optional<Account> account = call.accounts.Find(other);
    if (!account) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    const bool host = user == room.hostUser;
    const auto opponent = TargetUserOf(call, *account);
    return {.myDeck = RoomDeck(call, user, host ? room.hostStarter : room.guestStarter),
            .targetDeck = RoomDeck(call, other, host ? room.guestStarter : room.hostStarter),
            .targetUser = opponent,
            .targetUserPvpStatus = opponent->pvp};
}

/// The caller's formed room, if he has one.
std::optional<PvpRoom> FormedRoom(const CallContext& call) {
    std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(call.account->id);
    return room && room->IsFormed() ? room : std::nullopt;
}

BattleDeckFriendResponse FriendDecks(CallContext& call, const BattleDeckFriendRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room || room->kind != PvpRoom::Kind::Friend) throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    BattleDeckFriendResponse reply;
    static_cast<BattleDeckResponse&>(reply) = RoomDecks(call, *room, request.target);
    return reply;
}

BattleDeckResponse BothDecks(CallContext& call, const BattleDeckRequest& request) {
    if (const std::optional<PvpRoom> room = FormedRoom(call); room && request.target) {
        return RoomDecks(call, *room, request.target);
    }
    const auto opponent = ChooseOpponent(call, request.target);
    const int rotation = call.account->matchCount++ % kStartersInRotation;
    call.accounts.Update(*call.account);
    return {.myDeck = DeckOf(call),
            .targetDeck = call.master.BuildDeck(opponent->teamId, opponent->id, rotation),
            .targetUser = opponent,
            .targetUserPvpStatus = opponent->pvp};
}

/// The tutorial match is always against the first of the other clubs, and counts as no match played.
TutorialDeckResponse TutorialDeck(CallContext& call, const TutorialDeckRequest&) {
    const auto opponent = ChooseOpponent(call, std::nullopt);
    return {.myDeck = DeckOf(call),
            .targetDeck = call.master.BuildDeck(opponent->teamId, opponent->id, 0),
            .targetUser = opponent,
            .coachers = call.master.StaffCards(CharaModel::CharaCategory::COACHER)};
}

/// Whether every id is a card of either deck, or 0 where a place may be empty.
bool InDecks(const std::vector<uint64_t>& ids, const CardList& first, const CardList& second) {
    const auto known = [&](uint64_t id) {
        const auto has = [id](const CardList& deck) {
            return std::ranges::any_of(deck, [id](const CardPtr& card) { return card && card->id == id; });
        };
        return id == 0 || has(first) || has(second);
    };
    return std::ranges::all_of(ids, known);
}

bool HasCard(const CardList& deck, uint64_t id) {
    return std::ranges::any_of(deck, [id](const CardPtr& card) { return card && card->id == id; });
}

/// Folds an at-bat's record into where the room's match stands. Both members report every at-bat, so only the
/// reports of the first member who reports one are folded in.
void FoldAtBat(CallContext& call, const PvpRoom& room, const BattingData& batting, const CardList& mine) {
    PvpRooms rooms(call.db);
    const uint32_t user = call.account->id;
    PvpRooms::Situation situation = rooms.SituationOf(room.id).value_or(PvpRooms::Situation{.reporter = user});
    if (situation.reporter != user) return;
    // The visitor bats in the top half: the host's side is the visitor when battingFirst is 1.
    const bool callerAway = (user == room.hostUser) == (room.battingFirst == 1);
    const bool top = HasCard(mine, batting.BatterId) == callerAway;
    const int half = top ? 0 : 1;
    if (batting.Inning != situation.inning || half != situation.topBottom) situation.outs = 0;
    situation.inning = batting.Inning;
    situation.topBottom = half;
    situation.outs = std::min(3, situation.outs + batting.AddedOut + batting.AddedOutWithoutBatting);
    (top ? situation.awayScore : situation.homeScore) += batting.AddedScore();
    for (size_t base = 0; base < situation.runners.size(); ++base) {
        situation.runners[base] = base < batting.AfterRunnerIds.size() ? batting.AfterRunnerIds[base] : 0;
    }
    situation.batter = batting.BatterId;
    situation.lineup = batting.Lineup;
    rooms.SetSituation(room.id, situation);
}

/// One pitch of the caller's running match. In a match between two players its records must name players of the two
/// decks: an at-bat, a substitution or a steal that does not is refused with its own error, which the client traces.
/// A match against a computer-run user is the caller's alone, and its client finishes no at-bat records, so only its
/// count is kept.
BattleSaveDigestResponse SaveDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room) {
        // The other member's result may have ended the room while this member's last pitch was on its way: a report
        // after the game set changes nothing.
        const std::optional<PvpRoom> latest = PvpRooms(call.db).LatestRoomOf(call.account->id);
        if (latest && latest->status == PvpRoom::Status::Ended) return {};
        throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    }
    const uint32_t user = call.account->id;
    if (room->kind == PvpRoom::Kind::Computer) {
        PvpRooms(call.db).SaveDigest(room->id, user, request.strike, request.ball, request.pitcherId, false);
        return {};
    }
    const CardList mine = RoomDeck(call, user, 0);
    const CardList theirs = RoomDeck(call, room->OtherOf(user), 0);
    if (const auto& batting = request.stepInBattingData) {
        std::vector<uint64_t> ids = {batting->BatterId, batting->PitcherId, batting->ErrorPlayerId};
        ids.insert(ids.end(), batting->BeforeRunnerIds.begin(), batting->BeforeRunnerIds.end());
        ids.insert(ids.end(), batting->AfterRunnerIds.begin(), batting->AfterRunnerIds.end());
        ids.insert(ids.end(), batting->HomeinRunnerIds.begin(), batting->HomeinRunnerIds.end());
        if (batting->BatterId == 0 || !InDecks(ids, mine, theirs)) {
            throw Refusal{Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID};
        }
    }
    if (const auto& change = request.stepInChangeData) {
        if (!InDecks({change->InPlayerId, change->OutPlayerId}, mine, theirs)) {
            throw Refusal{Network::ErrorCode::STEP_IN_CHANGE_DATA_IS_INVALID};
        }
    }
    if (const auto& steal = request.stepInStealData) {
        std::vector<uint64_t> ids = {steal->BatterId, steal->PitcherId};
        ids.insert(ids.end(), steal->BeforeRunnerIds.begin(), steal->BeforeRunnerIds.end());
        ids.insert(ids.end(), steal->AfterRunnerIds.begin(), steal->AfterRunnerIds.end());
        ids.insert(ids.end(), steal->HomeinRunnerIds.begin(), steal->HomeinRunnerIds.end());
        if (!InDecks(ids, mine, theirs)) throw Refusal{Network::ErrorCode::STEP_IN_STEAL_DATA_IS_INVALID};
    }
    PvpRooms(call.db).SaveDigest(room->id, user, request.strike, request.ball, request.pitcherId,
                                 request.stepInBattingData != nullptr);
    if (request.stepInBattingData) FoldAtBat(call, *room, *request.stepInBattingData, mine);
    return {};
}

/// The decks and the room of the caller's running match, to rejoin it; after its end only the decks.
BattleMatchingDigestResponse MatchingDigest(CallContext& call, const Network::Api&) {
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(user);
    if (!room || !(room->IsFormed() || room->status == PvpRoom::Status::Ended)) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    const BattleDeckResponse decks = RoomDecks(call, *room, std::nullopt);
    BattleMatchingDigestResponse reply;
    reply.myDeck = decks.myDeck;
    reply.targetDeck = decks.targetDeck;
    reply.targetUser = decks.targetUser;
    reply.targetUserPvpStatus = decks.targetUserPvpStatus;
    // The host's side bats first when battingFirst is 1; the batting-first side is the visitor.
    const bool hostAway = room->battingFirst == 1;
    reply.isHome = (user == room->hostUser) != hostAway;
    reply.seed = room->seed;
    if (room->status == PvpRoom::Status::Playing) {
        auto model = std::make_shared<QuickRoomModel>();
        model->quickRoomId = room->kind == PvpRoom::Kind::Friend ? room->number : static_cast<uint32_t>(room->id);
        model->type = static_cast<uint8_t>(user == room->hostUser ? QuickRoomModel::HostType::Host
                                                                  : QuickRoomModel::HostType::Guest);
        model->stadiumId = room->stadiumId;
        model->inning = room->inning;
        model->maxInning = room->inning;
        model->battingFirst = room->battingFirst;
        model->s = room->sessionKey;
        model->c = room->cipherKey;
        model->h = room->hmacKey;
        model->hostUserId = room->hostUser;
        model->clientUserId = room->guestUser;
        model->lobbyStatus = static_cast<uint32_t>(room->status);
        model->nodeHost = RelayNode(call);
        reply.quickRoom = model;
    }
    return reply;
}

BattleInfoResponse Info(CallContext& call, const BattleInfoRequest&) {
    return {.myDeck = DeckOf(call)};
}

}  // namespace

CardList DeckOf(const CallContext& call, std::optional<uint16_t> wanted) {
    const uint32_t user = call.account->id;
    const auto chosen = wanted ? static_cast<Baseball::Deck>(*wanted) : Decks(call.db, user).InPlay();
    CardList deck = Cards(call.db, user).DeckRecords(call.master, chosen);
    ApplyRests(call, user, deck);
    if (call.ownClubBonus == 0) return deck;
    const auto raise = [&call](int& value) { value = std::clamp(value + call.ownClubBonus, 1, kTopAbility); };
    for (const CardPtr& card : deck) {
        if (!card->p) continue;
        auto params = std::make_shared<UserCharaParamModel>(*card->p);
        for (int* value : {&params->meet, &params->power, &params->running, &params->defense, &params->throwing,
                           &params->control, &params->stamina}) {
            raise(*value);
        }
        params->speed += call.ownClubBonus / 3;
        card->p = std::move(params);
    }
    return deck;
}

void AddBattleHandlers(Router& router) {
    router.Add(BothDecks);
    router.Add(FriendDecks);
    router.Add(SaveDigest);
    router.Add(MatchingDigest);
    router.Add(TutorialDeck);
    router.Add(Info);
}

}  // namespace Korvex::Server
