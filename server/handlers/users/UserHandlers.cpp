#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/CardPacks.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Items.h"
#include "server/state/holdings/Presents.h"
#include "server/state/progress/LeagueProgress.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/LeagueMessages.h"

namespace Korvex::Server {
namespace {

constexpr int64_t kSecondsPerWeek = 7 * 24 * 60 * 60;

/// A stored 64-bit sum in a 32-bit field of the wire: its top where it does not fit.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

UserResponse Download(CallContext& call, const UserRequest&) {
    // The user as the server holds him, with the matches he left to the computer that it has finished.
    BookLeftMatches(call);
    UserResponse reply;
    call.master.FillUserDownload(reply);
    reply.user = UserOf(call);
    reply.userItems = Items(call.db, call.account->id).Records();
    reply.userIdHash = Engine::Text::ToHex(Engine::Crypto::Sha256(Engine::AsBytes(std::to_string(reply.user->id))));
    return reply;
}

/// The other clubs are the opponents in every region, and the weekly ranking has only the caller in it.
template <class Reply>
Reply DescribeRegion(const CallContext& call) {
    Reply reply;
    reply.targetUsers = OpponentsOf(call);
    reply.rankingUserInfoList = {{.userId = call.account->id, .name = call.account->name, .rankingNum = 1}};
    reply.myRankingInfo = std::make_shared<WeeklyRankingUserInfoModel>(reply.rankingUserInfoList.front());
    const int64_t weekStart = call.now - call.now % kSecondsPerWeek;
    reply.weeklyRankingInfo = std::make_shared<WeeklyRankingInfoModel>(weekStart, weekStart + kSecondsPerWeek);
    return reply;
}

UserRegionResponse Region(CallContext& call, const UserRegionRequest&) {
    // The regions' records have the matches that he left to the computer, once their time has come.
    BookLeftMatches(call);
    auto reply = DescribeRegion<UserRegionResponse>(call);
    reply.leagueGroupFlowList = call.master.Tables().groupFlow;
    FillLeague(call, reply);
    return reply;
}

UserChangeRegionResponse ChangeRegion(CallContext& call, const UserChangeRegionRequest& request) {
    if (std::ranges::count(call.master.Tables().regions, request.regionId, &RegionMasterModel::id) == 0) {
        throw Refusal{Network::ErrorCode::INVALID_REGION};
    }
    call.account->regionId = static_cast<int>(request.regionId);
    call.accounts.Update(*call.account);
    return DescribeRegion<UserChangeRegionResponse>(call);
}

}  // namespace

std::shared_ptr<UserModel> UserOf(const CallContext& call) {
    return UserOf(call, *call.account);
}

std::shared_ptr<TargetUserModel> TargetUserOf(const CallContext& call, const Account& account) {
    auto target = std::make_shared<TargetUserModel>();
    static_cast<UserAbstract&>(*target) = *UserOf(call, account);
    target->isNpc = account.computer;
    return target;
}

std::shared_ptr<UserModel> UserOf(const CallContext& call, const Account& account) {
    const auto user = call.master.MakeUser(account.id, account.name, static_cast<Baseball::Team>(account.teamId));
    user->teamName = account.teamName;
    user->appealComment = account.appealComment;
    user->firstTeamId = static_cast<Baseball::Team>(account.firstTeamId);
    // The caller is signed in now; another was last when he last called the server.
    const bool isCaller = call.account && call.account->id == account.id;
    user->loginAt =
        Engine::DateTime::FromUnixSeconds(isCaller ? call.now : std::max(account.seenAt, account.createdAt));
    user->pvp->regionId = static_cast<RegionId>(account.regionId);
    user->pvp->leagueMode = LeagueModeOf(call, account.id);
    FillPvpRecord(call, account.id, *user->pvp);
    // The profile dialogs read the season's wins and draws from the battle record.
    if (user->battleRecord) {
        BattleRecordModel& battle = *user->battleRecord;
        battle.winCount = static_cast<int>(user->pvp->winCount);
        battle.drawCount = static_cast<int>(user->pvp->drawCount);
        battle.loseCount = static_cast<int>(user->pvp->loseCount);
        // The five region records: how many regions of the map stand at each frame of the region logo, a best win
        // streak of one to five and more.
        std::array<int*, 5> counts{&battle.leagueVictoryCount1, &battle.leagueVictoryCount2,
                                   &battle.leagueVictoryCount3, &battle.leagueVictoryCount4,
                                   &battle.leagueVictoryCount5};
        for (const UserLeagueRecordModel& region : LeagueProgress(call.db, account.id).Regions()) {
            const auto id = static_cast<int>(region.regionId);
            if (id < static_cast<int>(RegionId::Start) || id > static_cast<int>(RegionId::End)) continue;
            if (region.bestWinStreak > 0) ++*counts[std::min<uint32_t>(region.bestWinStreak, 5) - 1];
        }
    }
    FillTeamRecord(call, account.id, *user);
    user->level = static_cast<uint16_t>(std::clamp(account.level, 1, int{std::numeric_limits<uint16_t>::max()}));
    user->experience = Clamped(account.experience);
    // The level's own share of the experience: what it has gained since its start, and what it needs in all.
    const auto& levels = call.master.Tables().userLevels;
    const auto level = std::ranges::find(levels, uint32_t{user->level}, &LevelUpExperienceModel::level);
    const auto nextLevel = std::ranges::find(levels, uint32_t{user->level} + 1, &LevelUpExperienceModel::level);
    const int64_t levelStart = level != levels.end() ? int64_t{level->experience} : 0;
    user->levelExperience = Clamped(account.experience - levelStart);
    user->levelRequiredExperience =
        nextLevel != levels.end() ? Clamped(int64_t{nextLevel->experience} - levelStart) : 0;
    user->maxCapacity = account.maxCapacity;
    user->packMaxNum = account.packMaxNum;
    user->lastGotPackId = CardPacks(call.db, account.id).LastGotPackId();

    const Balances balances(call.db, account.id);
    user->money = balances.Get(Currency::Money);
    user->coin = Clamped(balances.Get(Currency::Coin));
    user->gold = Clamped(balances.Gold());
    user->presentNum = Clamped(Presents(call.db, account.id).WaitingCount(call.now));
    FillCareerPlayCounts(call, account.id, *user);
    FillPurchaseState(call, *user);
    FillMessageState(call, *user);
    if (isCaller && user->badge) FillBadge(call, *user->badge);

    const Cards cards(call.db, account.id);
    user->leader = nullptr;
    for (const OwnedCard& card : cards.All()) {
        if (card.leader) {
            user->leader = cards.Record(call.master, card, Decks(call.db, account.id).AllPlaces());
            break;
        }
    }
    return user;
}

std::vector<std::shared_ptr<TargetUserModel>> OpponentsOf(const CallContext& call) {
    std::vector<std::shared_ptr<TargetUserModel>> opponents;
    for (const TeamMasterModel& club : call.master.Tables().teams) {
        if (MasterData::IsClub(club.id) && static_cast<int>(club.id) != call.account->teamId) {
            opponents.push_back(call.master.MakeOpponent(club.id));
        }
    }
    return opponents;
}

void AddUserHandlers(Router& router) {
    router.Add(Download);
    router.Add(Region);
    router.Add(ChangeRegion);
}

}  // namespace Korvex::Server
