#include <algorithm>
#include <optional>
#include <utility>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/Combos.h"
#include "server/handlers/matches/BattleParts.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/holdings/Cards.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"

// The decks of a match, both sides' with the combos in force, and the calls of the match that AddBattleHandlers
// registers.
namespace Korvex::Server {

using namespace Battle;

std::optional<PvpRoom> Battle::FormedRoom(const CallContext& call) {
    std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(call.account->id);
    return room && room->IsFormed() ? room : std::nullopt;
}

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

/// Raises the abilities of a deck of the player's own club by the server's bonus for it, if any.
void AddOwnClubBonus(const CallContext& call, CardList& deck) {
    if (call.ownClubBonus == 0) return;
    const auto raise = [&call](int& value) { value = std::clamp(value + call.ownClubBonus, 1, kTopAbility); };
    for (CardPtr& card : deck) {
        if (!card || !card->p) continue;
        auto params = std::make_shared<UserCharaParamModel>(*card->p);
        for (int* value : {&params->meet, &params->power, &params->running, &params->defense, &params->throwing,
                           &params->control, &params->stamina}) {
            raise(*value);
        }
        params->speed += call.ownClubBonus / 3;
        card->p = std::move(params);
    }
}

/// The combos in force on both sides of a match: the caller's for his club, the opponent's for the opponent's club.
template <class Reply>
void AddCombos(const CallContext& call, Reply& reply) {
    reply.myCharaComboList =
        CombosInForce(call.master, reply.myDeck, static_cast<Baseball::Team>(call.account->teamId));
    reply.targetCharaComboList = reply.targetUser
                                     ? CombosInForce(call.master, reply.targetDeck, reply.targetUser->teamId)
                                     : std::vector<ApplyCharaComboModel>{};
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
    BattleDeckResponse reply{.myDeck = RoomDeck(call, room, user, host ? room.hostStarter : room.guestStarter),
                             .targetDeck = RoomDeck(call, room, other, host ? room.guestStarter : room.hostStarter),
                             .targetUser = opponent,
                             .targetUserPvpStatus = opponent->pvp};
    AddCombos(call, reply);
    return reply;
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
    BattleDeckResponse reply{.myDeck = DeckOf(call),
                             .targetDeck = call.master.BuildDeck(opponent->teamId, opponent->id, rotation),
                             .targetUser = opponent,
                             .targetUserPvpStatus = opponent->pvp};
    AddCombos(call, reply);
    return reply;
}

/// The tutorial match is always against the first of the other clubs, and counts as no match played.
TutorialDeckResponse TutorialDeck(CallContext& call, const TutorialDeckRequest&) {
    const auto opponent = ChooseOpponent(call, std::nullopt);
    TutorialDeckResponse reply{.myDeck = DeckOf(call),
                               .targetDeck = call.master.BuildDeck(opponent->teamId, opponent->id, 0),
                               .targetUser = opponent,
                               .coachers = call.master.StaffCards(CharaModel::CharaCategory::COACHER)};
    AddCombos(call, reply);
    return reply;
}

/// The decks and the room of the caller's running match, to rejoin it; after its end only the decks.
BattleMatchingDigestResponse MatchingDigest(CallContext& call, const Network::Api&) {
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(call.account->id);
    if (!room || !(room->IsFormed() || room->status == PvpRoom::Status::Ended)) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    return MatchingDigestOf(call, *room);
}

BattleInfoResponse Info(CallContext& call, const BattleInfoRequest&) {
    return {.myDeck = DeckOf(call)};
}

}  // namespace

BattleMatchingDigestResponse MatchingDigestOf(CallContext& call, const PvpRoom& room) {
    const uint32_t user = call.account->id;
    const BattleDeckResponse decks = RoomDecks(call, room, std::nullopt);
    BattleMatchingDigestResponse reply;
    reply.myDeck = decks.myDeck;
    reply.targetDeck = decks.targetDeck;
    reply.myCharaComboList = decks.myCharaComboList;
    reply.targetCharaComboList = decks.targetCharaComboList;
    reply.targetUser = decks.targetUser;
    reply.targetUserPvpStatus = decks.targetUserPvpStatus;
    reply.isHome = SideOf(room, user) == HomeAway::HOME;
    reply.seed = room.seed;
    if (room.IsFormed() && !room.DoneOf(user) && !EndedMatchOf(call)) reply.quickRoom = RoomFor(call, room, user);
    return reply;
}

CardList RoomDeck(const CallContext& call, const PvpRoom& room, uint32_t userId, uint64_t starter) {
    PvpRooms rooms(call.db);
    std::vector<DeckPlace> places = rooms.KeptDeck(room.id, userId);
    if (places.empty()) {
        const Decks decks(call.db, userId);
        places = decks.Places(decks.InPlay());
        rooms.KeepDeck(room.id, userId, places);
    }
    CardList deck = Cards(call.db, userId).DeckRecords(call.master, places);
    ApplyRests(call, userId, deck);
    // Against a computer-run user the player is the room's host, and his club is the one the bonus strengthens.
    if (room.kind == PvpRoom::Kind::Computer && userId == room.hostUser) AddOwnClubBonus(call, deck);
    if (starter == 0) return deck;
    for (CardPtr& card : deck) {
        if (!card || card->starter == (card->id == starter)) continue;
        card = std::make_shared<UserCharaDataModel>(*card);
        card->starter = card->id == starter;
    }
    return deck;
}

CardList DeckOf(const CallContext& call, std::optional<uint16_t> wanted) {
    const uint32_t user = call.account->id;
    const auto chosen = wanted ? static_cast<Baseball::Deck>(*wanted) : Decks(call.db, user).InPlay();
    CardList deck = Cards(call.db, user).DeckRecords(call.master, chosen);
    ApplyRests(call, user, deck);
    AddOwnClubBonus(call, deck);
    return deck;
}

void AddBattleHandlers(Router& router) {
    router.Add(BothDecks);
    router.Add(FriendDecks);
    router.Add(SaveDigest);
    router.AddAhead(AheadOfSaveDigest);
    router.Add(MatchingDigest);
    router.Add(LoadDigest);
    router.Add(TutorialDeck);
    router.Add(Info);
}

}  // namespace Korvex::Server
