#include <algorithm>

#include "engine/base/DateTime.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/PackRewards.h"
#include "server/handlers/PvpRules.h"
#include "server/state/AppliedIds.h"
#include "server/state/Balances.h"
#include "server/state/Cards.h"
#include "server/state/LeagueProgress.h"
#include "server/state/PvpRooms.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"

// The results of real-time and friend matches, each applied once per room, the running room that the client asks
// about, and the rests of the starting pitchers with the item that ends them.
namespace Korvex::Server {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
/// The ids of `FirstTime` for the result of a room.
constexpr const char* kResultKind = "pvp-result";

/// The room whose result the caller reports: his latest of the kinds given, formed or just ended, against the user
/// he names.
PvpRoom ResultRoom(const CallContext& call, std::initializer_list<PvpRoom::Kind> kinds, uint32_t toUserId) {
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(user);
    const bool played = room && (room->IsFormed() || room->status == PvpRoom::Status::Ended);
    if (!played || std::ranges::count(kinds, room->kind) == 0) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    if (room->OtherOf(user) != toUserId) throw Refusal{Network::ErrorCode::INVALID_RESULT};
    return *room;
}

/// Ends the room, and starts the rest of the pitcher who started for the caller.
void EndRoom(CallContext& call, PvpRoom room) {
    PvpRooms rooms(call.db);
    room.status = PvpRoom::Status::Ended;
    rooms.Update(room);
    const uint32_t user = call.account->id;
    const uint64_t starter = user == room.hostUser ? room.hostStarter : room.guestStarter;
    const int hours = PvpRuleOf(call.master).restHours;
    if (starter != 0 && hours > 0) rooms.Rest(user, starter, call.now + hours * kSecondsPerHour);
}

void AddExperience(CallContext& call, int amount) {
    if (amount <= 0) return;
    call.account->experience += amount;
    const auto& levels = call.master.Tables().userLevels;
    for (const LevelUpExperienceModel& level : levels) {
        if (static_cast<int>(level.level) > call.account->level && call.account->experience >= level.experience) {
            call.account->level = static_cast<int>(level.level);
        }
    }
    call.accounts.Update(*call.account);
}

/// The change of the caller's standing in his region's league: a win adds to his wins and his streak, a loss ends
/// the streak, a draw leaves both.
UserLeagueRecordModel ChangeStanding(CallContext& call, int win) {
    LeagueProgress progress(call.db, call.account->id);
    const auto region = static_cast<RegionId>(call.account->regionId);
    const std::vector<UserLeagueRecordModel> records = progress.Regions();
    const auto found = std::ranges::find(records, region, &UserLeagueRecordModel::regionId);
    UserLeagueRecordModel record = found != records.end() ? *found : UserLeagueRecordModel{.regionId = region};
    if (win > 0) {
        ++record.totalWin;
        ++record.winStreak;
        record.bestWinStreak = std::max(record.bestWinStreak, record.winStreak);
    } else if (win < 0) {
        record.winStreak = 0;
    }
    progress.SetRegion(record);
    return record;
}

struct Rewards {
    int money = 0;
    int experience = 0;
};

Rewards LeagueRewards(const MasterCatalog::PvpRule& rule, int win) {
    if (win > 0) return {rule.winMoney, rule.winExperience};
    if (win < 0) return {rule.loseMoney, rule.loseExperience};
    return {rule.drawMoney, rule.loseExperience};
}

void Grant(CallContext& call, const Rewards& rewards) {
    if (rewards.money > 0) Balances(call.db, call.account->id).Add(Currency::Money, rewards.money);
    AddExperience(call, rewards.experience);
}

/// The packs that the result gives, into the answer.
template <class Reply>
void GivePacks(CallContext& call, int win, Reply& reply) {
    MatchPacks packs = GiveMatchPacks(call, win);
    reply.newCardPacks = std::move(packs.newCardPacks);
    reply.newUserCardPacks = std::move(packs.newUserCardPacks);
}

/// The answer of a real-time result; the rewards and the standing are applied the first time only.
template <class Reply, class Request>
Reply RealtimeResult(CallContext& call, const Request& request, bool standing) {
    const PvpRoom room = ResultRoom(call, {PvpRoom::Kind::League, PvpRoom::Kind::Computer}, request.toUserId);
    const int win = std::clamp(request.win, -1, 1);
    const Rewards rewards = LeagueRewards(PvpRuleOf(call.master), win);
    Reply reply;
    if (FirstTime(call.db, call.account->id, kResultKind, room.id)) {
        Grant(call, rewards);
        if (standing) {
            ChangeStanding(call, win);
            PvpRooms(call.db).CountResult(call.account->id, win);
        }
        GivePacks(call, win, reply);
        EndRoom(call, room);
    }
    reply.userCardPacks = UserPackRecords(call);
    reply.userPackOpeners = UserOpenerRecords(call);
    reply.user = UserOf(call);
    reply.addExperience = rewards.experience;
    reply.coinCount = 0;
    // The reward row of the result screen: how often, the money, the condition and the scout points.
    const char* outcome = win > 0 ? "勝利" : win < 0 ? "敗北" : "引き分け";
    reply.coinDetail["MATCH_RESULT"] = {"1", std::to_string(rewards.money), outcome, "0"};
    if constexpr (requires { reply.leagueRecord; }) {
        const std::vector<UserLeagueRecordModel> records = LeagueProgress(call.db, call.account->id).Regions();
        const auto found =
            std::ranges::find(records, static_cast<RegionId>(call.account->regionId), &UserLeagueRecordModel::regionId);
        if (found != records.end()) reply.leagueRecord = std::make_shared<UserLeagueRecordModel>(*found);
    }
    return reply;
}

BattlePvpResultResponse PvpResult(CallContext& call, const BattlePvpResultRequest& request) {
    return RealtimeResult<BattlePvpResultResponse>(call, request, true);
}

BattlePvpResultTutorialResponse TutorialResult(CallContext& call, const BattlePvpResultTutorialRequest& request) {
    return RealtimeResult<BattlePvpResultTutorialResponse>(call, request, false);
}

BattleFriendResultResponse FriendResult(CallContext& call, const BattleFriendResultRequest& request) {
    const PvpRoom room = ResultRoom(call, {PvpRoom::Kind::Friend}, request.toUserId);
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    BattleFriendResultResponse reply;
    if (FirstTime(call.db, call.account->id, kResultKind, room.id)) {
        Grant(call, {rule.friendMoney, rule.friendExperience});
        GivePacks(call, std::clamp(request.win, -1, 1), reply);
        EndRoom(call, room);
    }
    reply.userCardPacks = UserPackRecords(call);
    reply.userPackOpeners = UserOpenerRecords(call);
    reply.user = UserOf(call);
    reply.addExperience = rule.friendExperience;
    reply.incentiveRest = rule.friendRewardMatches;
    return reply;
}

/// The real-time match that the caller has been handed and not finished, with both users.
BattleCheckDigestResponse CheckDigest(CallContext& call, const Network::Api&) {
    BattleCheckDigestResponse reply;
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(user);
    if (!room || room->status != PvpRoom::Status::Playing ||
        !(user == room->hostUser ? room->hostTaken : room->guestTaken)) {
        return reply;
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
    reply.stepInCondition = std::make_shared<StepInConditionModel>();
    auto model = std::make_shared<QuickRoomModel>();
    model->quickRoomId = room->kind == PvpRoom::Kind::Friend ? room->number : static_cast<uint32_t>(room->id);
    model->type =
        static_cast<uint8_t>(user == room->hostUser ? QuickRoomModel::HostType::Host : QuickRoomModel::HostType::Guest);
    model->lobbyStatus = static_cast<uint32_t>(room->status);
    reply.quickRoom = model;
    return reply;
}

/// Whether the deck's starting rotation is all resting: every card in a starter's place rests.
bool AllStartersRest(const CardList& deck) {
    int starters = 0;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty()) continue;
        const auto place = static_cast<int>(card->d.front().position);
        if (place < static_cast<int>(Baseball::Position::STARTER_1) ||
            place > static_cast<int>(Baseball::Position::STARTER_5)) {
            continue;
        }
        ++starters;
        if (!card->IsDuringGameInterval()) return false;
    }
    return starters > 0;
}

MyDeckResponse MyDeck(CallContext& call, const MyDeckRequest& request) {
    MyDeckResponse reply{.myDeck = DeckOf(call, request.deck)};
    reply.isFullUseStarterPitcher = AllStartersRest(reply.myDeck);
    reply.refreshItemGold = PvpRuleOf(call.master).refreshItemGold;
    return reply;
}

/// Ends the rest of every card for the item's price in gold. With nothing resting nothing is charged, so a call
/// repeated after a lost answer costs nothing more.
UseRefreshIntervalItemResponse UseRefreshItem(CallContext& call, const UseRefreshIntervalItemRequest& request) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    if (!rooms.Rests(user, call.now).empty()) {
        if (!Balances(call.db, user).SpendGold(PvpRuleOf(call.master).refreshItemGold)) {
            throw Refusal{Network::ErrorCode::GOLD_NOT_ENOUGH};
        }
        rooms.EndRests(user, call.now);
    }
    return {.myDeck = DeckOf(call, request.deck), .user = UserOf(call)};
}

}  // namespace

void ApplyRests(const CallContext& call, uint32_t userId, CardList& cards) {
    const std::map<uint64_t, int64_t> rests = PvpRooms(call.db).Rests(userId, call.now);
    if (rests.empty()) return;
    for (CardPtr& card : cards) {
        if (!card) continue;
        const auto rest = rests.find(card->id);
        if (rest == rests.end()) continue;
        card = std::make_shared<UserCharaDataModel>(*card);
        card->gameInterval = Engine::DateTime::FromUnixSeconds(rest->second);
    }
}

void FillPvpRecord(const CallContext& call, uint32_t userId, UserPvpStatusModel& status) {
    const PvpRooms::Record record = PvpRooms(call.db).RecordOf(userId);
    status.winCount = static_cast<uint32_t>(record.wins);
    status.drawCount = static_cast<uint32_t>(record.draws);
    status.loseCount = static_cast<uint32_t>(record.losses);
}

const MasterCatalog::PvpRule& PvpRuleOf(const MasterData& master) {
    static const MasterCatalog::PvpRule kDefaults;
    const auto& rules = master.Tables().pvpRules;
    return rules.empty() ? kDefaults : rules.front();
}

void AddPvpResultHandlers(Router& router) {
    router.Add(PvpResult);
    router.Add(TutorialResult);
    router.Add(FriendResult);
    router.Add(CheckDigest);
    router.Add(MyDeck);
    router.Add(UseRefreshItem);
}

}  // namespace Korvex::Server
