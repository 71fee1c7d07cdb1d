// The dugout's check of an order's combos and strength.
#include <algorithm>

#include "server/Accounts.h"
#include "server/MasterData.h"
#include "server/handlers/cards/dugout/DugoutParts.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Baseball::Position;

/// A player's soul at a place: cut by the share that the master configuration gives the rank of his aptitude there, as
/// the client's own sum does.
int SoulAt(const MasterData& master, const UserCharaParamModel& params, Position position) {
    const Baseball::Rank rank = Baseball::Logic::Param::CalcRank(position, params.fielders, params.pitchers);
    int cut = 0;
    if (rank != Baseball::Rank::DISABLE) {
        const auto id =
            static_cast<ConfigParameter>(static_cast<int>(ConfigParameter::Rank_G) + static_cast<int>(rank) - 1);
        const auto row = std::ranges::find(master.Tables().config, id, &MasterCatalog::ConfigRow::id);
        if (row != master.Tables().config.end() && row->values.size() > 1) cut = Engine::Math::ToInt(row->values[1]);
    }
    return params.soul - params.soul * cut / 100;
}

/// The deck's strength without combos: each player's soul at the place he holds, as the dugout adds it up.
int BaseSoulOf(const MasterData& master, const Order& order, const std::map<uint64_t, CardPtr>& owned) {
    int soul = 0;
    for (const auto& [position, id] : order.cards) {
        const CardPtr& card = owned.at(id);
        if (card->p) soul += SoulAt(master, *card->p, position);
    }
    return soul;
}

/// What the combos that the order earns add to its strength, with those combos: each combo adds its soul to every
/// player who earns it, as a match adds it to the team's soul.
int ComboSoulOf(const CallContext& call, const Order& order, const std::map<uint64_t, CardPtr>& owned,
                std::vector<CharaComboModel>* combos) {
    int soul = 0;
    for (const ApplyCharaComboModel& earned :
         CombosOf(call.master, order, owned, static_cast<Baseball::Team>(call.account->teamId))) {
        soul += earned.charaCombo->addSoul * static_cast<int>(earned.applyUserCharaIdList.size());
        if (combos) combos->push_back(*earned.charaCombo);
    }
    return soul;
}

DeckCheckComboResponse CheckCombo(CallContext& call, const DeckCheckComboRequest& request) {
    RequireDeck(call, request.d);
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const Order before = StoredOrder(call, request.d);
    Order after = before;
    ApplyChanges(after, request.ucm, request.d, owned);
    DeckCheckComboResponse reply;
    // The order as the dugout shows it, pending changes included: its strength without combos, and with them.
    reply.beforeSoul = BaseSoulOf(call.master, after, owned);
    reply.afterSoul = reply.beforeSoul + ComboSoulOf(call, after, owned, &reply.charaComboList);
    return reply;
}

}  // namespace

void AddComboHandlers(Router& router) {
    router.Add(CheckCombo);
}

}  // namespace Korvex::Server::Dugout
