#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <map>

#include "engine/reflect/Encoding.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/DrawnPlayers.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Items.h"
#include "server/state/holdings/Presents.h"
#include "src/net/api/Message.h"
#include "src/net/api/cards/GachaMessages.h"

namespace Korvex::Server {
namespace {

/// Each user's draw token: the one that his next draw must send, and the last one that a draw took with the answer
/// it gave, so that a draw retried after a lost answer gets that answer again instead of a second draw.
const Migrations::Step kGachaTokenTable{610, "player draw tokens", R"(
    CREATE TABLE gacha_tokens (
        user_id INTEGER PRIMARY KEY,
        token TEXT NOT NULL,
        used_token TEXT NOT NULL DEFAULT '',
        used_reply BLOB
    );
)"};

/// The ids of `FirstTime` for a draw: the token that it took.
constexpr const char* kDrawKind = "gacha-draw";
/// The name under which the present box holds a drawn player that found no room among the user's cards.
constexpr const char* kOverflowName = "スカウトの選手";
/// How many of each club's players of the top rarity the cabinet shows.
constexpr int kCabinetPerClub = 1;
constexpr int kTopRarity = 4;

[[noreturn]] void Refuse(Network::ErrorCode code = Network::ErrorCode::ERROR) {
    throw Refusal{code};
}

/// Bytes of a draw token, which is sent as twice as many hexadecimal digits: far too many to guess, and never
/// handed out twice, by this server or another, before a restart or after it.
constexpr size_t kTokenBytes = 16;

struct TokenRow {
    std::string token;
    std::string usedToken;
    std::string usedReply;
};

std::optional<TokenRow> ReadToken(const CallContext& call) {
    SQLite::Statement row =
        Sql::Query(call.db, "SELECT token, used_token, used_reply FROM gacha_tokens WHERE user_id = ?",
                   static_cast<int64_t>(call.account->id));
    if (!row.executeStep()) return std::nullopt;
    return TokenRow{row.getColumn(0).getString(), row.getColumn(1).getString(),
                    row.getColumn(2).isNull() ? std::string() : row.getColumn(2).getString()};
}

/// Gives the user a new token for his next draw, and returns it.
std::string RenewToken(CallContext& call) {
    std::string token = Secret::HexToken(kTokenBytes);
    Sql::Execute(call.db,
                 "INSERT INTO gacha_tokens (user_id, token) VALUES (?, ?) "
                 "ON CONFLICT (user_id) DO UPDATE SET token = excluded.token",
                 static_cast<int64_t>(call.account->id), token);
    return token;
}

const MasterCatalog::GachaRow* FindGacha(const CallContext& call, int gachaId) {
    const auto& rows = call.master.Tables().gachas;
    const auto row = std::ranges::find(rows, gachaId, &MasterCatalog::GachaRow::id);
    return row != rows.end() ? &*row : nullptr;
}

bool Drawable(const MasterCatalog::CardRow& row) {
    return row.chara.category == CharaModel::CharaCategory::PLAYER && row.chara.rarity >= 1 && row.chara.rarity <= 4;
}

/// Draws the players of one draw: each card's rarity by the draw's weights, among the rarities that have players, then
/// a player of that rarity.
std::vector<const MasterCatalog::CardRow*> DrawPlayers(CallContext& call, const MasterCatalog::GachaRow& gacha) {
    std::vector<std::vector<const MasterCatalog::CardRow*>> byRarity(5);
    for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
        if (Drawable(row)) byRarity[static_cast<size_t>(row.chara.rarity)].push_back(&row);
    }
    std::vector<int64_t> weights(5, 0);
    int64_t total = 0;
    for (size_t rarity = 1; rarity <= 4; ++rarity) {
        const int weight = rarity - 1 < gacha.weights.size() ? std::max(0, gacha.weights[rarity - 1]) : 0;
        weights[rarity] = byRarity[rarity].empty() ? 0 : weight;
        total += weights[rarity];
    }
    if (total <= 0 || gacha.cards <= 0) Refuse();
    std::vector<const MasterCatalog::CardRow*> drawn;
    for (int card = 0; card < gacha.cards; ++card) {
        int64_t pick = call.random.Range(0, total - 1);
        size_t rarity = 1;
        while (pick >= weights[rarity]) pick -= weights[rarity++];
        const auto& pool = byRarity[rarity];
        drawn.push_back(pool[static_cast<size_t>(call.random.Range(0, static_cast<int64_t>(pool.size()) - 1))]);
    }
    return drawn;
}

CharaGachaCabinetListResponse CabinetList(CallContext& call, const CharaGachaCabinetListRequest&) {
    CharaGachaCabinetListResponse reply{.model = std::make_shared<CharaGachaCabinetListModel>()};
    // The stars of the draw: the first players of the top rarity of each club, in the order of the master data.
    std::map<uint32_t, int> shown;
    for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
        if (!Drawable(row) || row.chara.rarity != kTopRarity) continue;
        int& count = shown[static_cast<uint32_t>(row.chara.teamId)];
        if (count >= kCabinetPerClub) continue;
        ++count;
        reply.model->AddUcdm(MasterData::NewCard(row, row.chara.id));
    }
    reply.abc = RenewToken(call);
    return reply;
}

DrawCharaGachaResponse Draw(CallContext& call, const DrawCharaGachaRequest& request) {
    const std::optional<TokenRow> token = ReadToken(call);
    if (token && !request.abc.empty() && request.abc == token->usedToken && !token->usedReply.empty()) {
        // The same draw again, after its answer was lost: it is not drawn twice.
        DrawCharaGachaResponse again;
        if (!Network::Message::Unpack(Engine::DecodeMessagePack(token->usedReply), again)) Refuse();
        return again;
    }
    if (!token || request.abc.empty() || request.abc != token->token) Refuse(Network::ErrorCode::VALID_ABC_ERROR);
    const MasterCatalog::GachaRow* gacha = FindGacha(call, request.gachaId);
    if (!gacha) Refuse(Network::ErrorCode::NOT_EXIST_GACHA_TYPE);
    DrawCharaGachaResponse reply;
    reply.abc = RenewToken(call);
    Balances balances(call.db, call.account->id);
    if (!balances.SpendGold(gacha->gold)) {
        // Refused, but the token still moves on, so that the next draw sends the one of this answer.
        reply.Error = Network::ErrorCode::GOLD_NOT_ENOUGH;
        return reply;
    }
    if (!FirstTime(call.db, call.account->id, kDrawKind, request.abc)) Refuse(Network::ErrorCode::VALID_ABC_ERROR);
    const std::vector<const MasterCatalog::CardRow*> drawn = DrawPlayers(call, *gacha);
    reply.model = std::make_shared<DrawCharaGachaModel>(GiveDrawnPlayers(call, drawn, kOverflowName));
    // No draw gives a bonus item here: each card's entry is empty.
    reply.itemList.assign(reply.model->ucdms.size(), "");
    reply.user = UserOf(call);
    reply.userItems = Items(call.db, call.account->id).Records();
    Sql::Execute(call.db, "UPDATE gacha_tokens SET used_token = ?, used_reply = ? WHERE user_id = ?", request.abc,
                 Engine::EncodeMessagePack(Network::Message::Pack(reply)), static_cast<int64_t>(call.account->id));
    return reply;
}

DrawTutorialCharaGachaResponse DrawTutorial(CallContext& call, const DrawTutorialCharaGachaRequest& request) {
    const std::optional<TokenRow> token = ReadToken(call);
    if (!token || request.abc != token->token) Refuse(Network::ErrorCode::VALID_ABC_ERROR);
    DrawTutorialCharaGachaResponse reply{.model = std::make_shared<DrawTutorialCharaGachaModel>()};
    reply.abc = RenewToken(call);
    return reply;
}

}  // namespace

void AddGachaHandlers(Router& router) {
    router.Add(CabinetList);
    router.Add(Draw, CopyKeys::UsedUp<DrawCharaGachaRequest>);
    router.Add(DrawTutorial, CopyKeys::UsedUp<DrawTutorialCharaGachaRequest>);
}

}  // namespace Korvex::Server
