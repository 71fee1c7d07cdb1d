#include <algorithm>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/Cards.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"

namespace Korvex::Server {
namespace {

constexpr int kStartersInRotation = 5;

/// The best value of an ability.
constexpr int kTopAbility = 100;

/// One of the caller's decks as stored: the one asked for, or else the one in play.
CardList DeckOf(const CallContext& call, std::optional<uint16_t> wanted = std::nullopt) {
    const uint32_t user = call.account->id;
    const auto chosen = wanted ? static_cast<Baseball::Deck>(*wanted) : Decks(call.db, user).InPlay();
    CardList deck = Cards(call.db, user).DeckRecords(call.master, chosen);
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

/// The opponent asked for, or else each of the other clubs in turn.
std::shared_ptr<TargetUserModel> ChooseOpponent(const CallContext& call, std::optional<uint32_t> wanted) {
    auto candidates = OpponentsOf(call);
    std::erase_if(candidates, [wanted](const auto& candidate) { return wanted && candidate->id != wanted; });
    if (candidates.empty()) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    return candidates[static_cast<size_t>(call.account->matchCount) % candidates.size()];
}

BattleDeckResponse BothDecks(CallContext& call, const BattleDeckRequest& request) {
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

MyDeckResponse MyDeck(CallContext& call, const MyDeckRequest& request) {
    return {.myDeck = DeckOf(call, request.deck)};
}

BattleInfoResponse Info(CallContext& call, const BattleInfoRequest&) {
    return {.myDeck = DeckOf(call)};
}

/// This server hosts no matches between players, so none is ever running.
BattleCheckDigestResponse CheckDigest(CallContext&, const Network::Api&) {
    return {};
}

}  // namespace

void AddBattleHandlers(Router& router) {
    router.Add(BothDecks);
    router.Add(TutorialDeck);
    router.Add(MyDeck);
    router.Add(Info);
    router.Add(CheckDigest);
}

}  // namespace Korvex::Server
