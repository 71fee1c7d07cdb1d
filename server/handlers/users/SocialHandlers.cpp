#include <algorithm>
#include <map>
#include <string>

#include "engine/base/Text.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/AppliedIds.h"
#include "server/state/ComputerUsers.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Presents.h"
#include "server/state/progress/LeagueProgress.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/net/api/social/FriendMessages.h"

// Follows and messages between users, and the league's rankings.
namespace Korvex::Server {
namespace {

const Migrations::Step kFollowTables{860, "follows between users", R"(
    CREATE TABLE follows (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        target_id INTEGER NOT NULL REFERENCES accounts (id),
        followed_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, target_id)) WITHOUT ROWID;
    CREATE INDEX follows_by_target ON follows (target_id, user_id);
)"};

const Migrations::Step kMessageTables{861, "messages between users", R"(
    CREATE TABLE messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        from_id INTEGER NOT NULL REFERENCES accounts (id),
        to_id INTEGER NOT NULL REFERENCES accounts (id),
        text TEXT NOT NULL,
        sent_at INTEGER NOT NULL,
        unread INTEGER NOT NULL DEFAULT 1);
    CREATE INDEX messages_by_pair ON messages (to_id, from_id, id);
    CREATE TABLE message_approvals (
        user_id INTEGER PRIMARY KEY REFERENCES accounts (id),
        approved_at INTEGER NOT NULL);
)"};

/// The management's account, from which the game's notices come.
constexpr uint32_t kManagementId = 1;
/// Messages on one page of a thread.
constexpr int kMessagePage = 20;
/// A message is at most this many UTF-16 units long and has fewer lines than the second, as the client checks.
constexpr int kMessageMaxLength = 30;
constexpr int kMessageMaxLines = 10;

/// How many users one may follow, and be followed by: the limits that the friend menu shows.
constexpr int kFollowMax = 50;
constexpr int kFollowerMax = 100;
/// Users on one page of a friend list or a search.
constexpr int kPageSize = 10;
/// The level search lists users within this many levels of the caller's.
constexpr int kLevelRange = 10;
/// A ranking list: the top holds this many rows, the part around the caller this many on either side of him.
constexpr int kTopRows = 100;
constexpr int kAroundRows = 10;
/// A user's fans: so many for each level and for each league win.
constexpr int kFansPerLevel = 100;
constexpr int kFansPerWin = 10;

int Count(const CallContext& call, const char* sql, uint32_t id) {
    SQLite::Statement row = Sql::Query(call.db, sql, id);
    return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

int FollowCount(const CallContext& call, uint32_t id) {
    return Count(call, "SELECT COUNT(*) FROM follows WHERE user_id = ?", id);
}

int FollowerCount(const CallContext& call, uint32_t id) {
    return Count(call, "SELECT COUNT(*) FROM follows WHERE target_id = ?", id);
}

bool Follows(const CallContext& call, uint32_t from, uint32_t to) {
    SQLite::Statement row = Sql::Query(call.db, "SELECT 1 FROM follows WHERE user_id = ? AND target_id = ?", from, to);
    return row.executeStep();
}

/// Every account but the staff's, in id order.
std::vector<Account> Users(const CallContext& call) {
    std::vector<Account> users;
    SQLite::Statement rows = Sql::Query(call.db, "SELECT id FROM accounts WHERE id > 1 ORDER BY id");
    while (rows.executeStep()) {
        if (auto account = call.accounts.Find(static_cast<uint32_t>(rows.getColumn(0).getInt64()))) {
            users.push_back(std::move(*account));
        }
    }
    return users;
}

}  // namespace

std::shared_ptr<FriendUserModel> FriendOf(const CallContext& call, const Account& account) {
    auto user = std::make_shared<FriendUserModel>();
    static_cast<TargetUserModel&>(*user) = *TargetUserOf(call, account);
    user->follow = Follows(call, call.account->id, account.id);
    user->follower = Follows(call, account.id, call.account->id);
    return user;
}

namespace {

/// One page, from 1, of a list of users; a page past the end is empty.
template <class Reply>
Reply Page(const CallContext& call, const std::vector<Account>& users, int page) {
    Reply reply;
    const int total = static_cast<int>(users.size());
    const int pages = std::max(1, (total + kPageSize - 1) / kPageSize);
    const int first = (std::max(page, 1) - 1) * kPageSize;
    for (int i = first; i < std::min(total, first + kPageSize); ++i) {
        reply.friends.push_back(FriendOf(call, users[static_cast<size_t>(i)]));
    }
    reply.paging = std::make_shared<FriendPagingModel>(FriendPagingModel{.p = page, .mp = pages, .c = total});
    return reply;
}

std::vector<Account> Linked(const CallContext& call, const char* sql) {
    std::vector<Account> users;
    SQLite::Statement rows = Sql::Query(call.db, sql, call.account->id);
    while (rows.executeStep()) {
        if (auto account = call.accounts.Find(static_cast<uint32_t>(rows.getColumn(0).getInt64()))) {
            users.push_back(std::move(*account));
        }
    }
    return users;
}

/// The other user a call names; the caller himself and the staff are no one to follow.
Account Target(const CallContext& call, uint32_t id) {
    auto account = id > 1 && id != call.account->id ? call.accounts.Find(id) : std::nullopt;
    if (!account) throw Refusal{Network::ErrorCode::FRIEND_TO_USER_DOES_NOT_EXISTS};
    return *account;
}

FriendInfoResponse Info(CallContext& call, const FriendInfoRequest&) {
    return {.followCount = FollowCount(call, call.account->id),
            .followerCount = FollowerCount(call, call.account->id),
            .followMax = kFollowMax,
            .followerMax = kFollowerMax};
}

FriendFollowListResponse FollowList(CallContext& call, const FriendFollowListRequest& request) {
    return Page<FriendFollowListResponse>(
        call, Linked(call, "SELECT target_id FROM follows WHERE user_id = ? ORDER BY followed_at DESC, target_id"),
        request.page);
}

FriendFollowerListResponse FollowerList(CallContext& call, const FriendFollowerListRequest& request) {
    return Page<FriendFollowerListResponse>(
        call, Linked(call, "SELECT user_id FROM follows WHERE target_id = ? ORDER BY followed_at DESC, user_id"),
        request.page);
}

/// Users whose name holds the text, or whose id it is, the caller left out.
FriendSearchByUserNameResponse SearchByName(CallContext& call, const FriendSearchByUserNameRequest& request) {
    std::vector<Account> found;
    const std::string text = request.userName;
    for (Account& user : Users(call)) {
        if (user.id == call.account->id || text.empty()) continue;
        if (user.name.find(text) != std::string::npos || std::to_string(user.id) == text) found.push_back(user);
    }
    return Page<FriendSearchByUserNameResponse>(call, found, request.page);
}

/// Users near the caller's level that he does not follow yet, nearest first.
FriendSearchByLevelResponse SearchByLevel(CallContext& call, const FriendSearchByLevelRequest& request) {
    std::vector<Account> found;
    for (Account& user : Users(call)) {
        if (user.id == call.account->id || std::abs(user.level - call.account->level) > kLevelRange) continue;
        if (!Follows(call, call.account->id, user.id)) found.push_back(user);
    }
    const int level = call.account->level;
    std::ranges::stable_sort(found, {}, [level](const Account& user) { return std::abs(user.level - level); });
    return Page<FriendSearchByLevelResponse>(call, found, request.page);
}

FriendFollowResponse Follow(CallContext& call, const FriendFollowRequest& request) {
    const Account target = Target(call, request.toUserId);
    if (Follows(call, call.account->id, target.id)) throw Refusal{Network::ErrorCode::FRIEND_ALREADY_FOLLOWED};
    if (FollowCount(call, call.account->id) >= kFollowMax) throw Refusal{Network::ErrorCode::INVALID_FORMAT};
    Sql::Execute(call.db, "INSERT INTO follows (user_id, target_id, followed_at) VALUES (?, ?, ?)", call.account->id,
                 target.id, call.now);
    return {};
}

FriendUnFollowResponse UnFollow(CallContext& call, const FriendUnFollowRequest& request) {
    const Account target = Target(call, request.toUserId);
    Sql::Execute(call.db, "DELETE FROM follows WHERE user_id = ? AND target_id = ?", call.account->id, target.id);
    return {};
}

FriendRemoveFollowerResponse RemoveFollower(CallContext& call, const FriendRemoveFollowerRequest& request) {
    const Account target = Target(call, request.toUserId);
    Sql::Execute(call.db, "DELETE FROM follows WHERE user_id = ? AND target_id = ?", target.id, call.account->id);
    return {};
}

// The rankings.

struct Standing {
    Account account;
    uint32_t fans = 0;
    uint32_t soul = 0;
};

std::vector<Standing> Standings(const CallContext& call) {
    std::vector<Standing> standings;
    for (Account& account : Users(call)) {
        uint32_t wins = 0;
        for (const UserLeagueRecordModel& record : LeagueProgress(call.db, account.id).Regions())
            wins += record.totalWin;
        const auto user = TargetUserOf(call, account);
        const uint32_t soul = user->leader && user->leader->p ? static_cast<uint32_t>(user->leader->p->soul) : 0;
        const uint32_t fans = static_cast<uint32_t>(std::max(account.level, 0) * kFansPerLevel) + wins * kFansPerWin;
        standings.push_back({.account = std::move(account), .fans = fans, .soul = soul});
    }
    return standings;
}

/// The ranked rows by a value, highest first and ties by id; the top, or the part around the caller.
template <class Row>
std::vector<Row> Ranked(const CallContext& call, std::vector<Standing> standings, uint32_t Standing::* value,
                        bool around) {
    std::ranges::stable_sort(standings, [value](const Standing& a, const Standing& b) { return a.*value > b.*value; });
    size_t first = 0;
    size_t last = std::min(standings.size(), static_cast<size_t>(kTopRows));
    if (around) {
        const auto mine = std::ranges::find(standings, call.account->id,
                                            [](const Standing& standing) { return standing.account.id; });
        if (mine == standings.end()) return {};
        const size_t at = static_cast<size_t>(mine - standings.begin());
        first = at > static_cast<size_t>(kAroundRows) ? at - kAroundRows : 0;
        last = std::min(standings.size(), at + kAroundRows + 1);
    }
    std::vector<Row> rows;
    for (size_t i = first; i < last; ++i) {
        Row row;
        row.userId = standings[i].account.id;
        row.fanCount = standings[i].fans;
        row.ranking = static_cast<uint32_t>(i + 1);
        if constexpr (std::is_same_v<Row, SoulRankingsModel>) row.soul = standings[i].soul;
        rows.push_back(row);
    }
    return rows;
}

/// The four lists, and every listed user once in `users`.
BattleRankingListResponse RankingList(CallContext& call, const BattleRankingListRequest&) {
    const std::vector<Standing> standings = Standings(call);
    BattleRankingListResponse reply;
    reply.bestRanking = Ranked<UserPvpStatusModel>(call, standings, &Standing::fans, false);
    reply.userRanking = Ranked<UserPvpStatusModel>(call, standings, &Standing::fans, true);
    reply.soulRanking = Ranked<SoulRankingsModel>(call, standings, &Standing::soul, false);
    reply.userSoulRanking = Ranked<SoulRankingsModel>(call, standings, &Standing::soul, true);
    std::map<uint32_t, const Account*> byId;
    for (const Standing& standing : standings) byId[standing.account.id] = &standing.account;
    const auto add = [&](uint32_t id) {
        const std::string key = std::to_string(id);
        if (reply.users.Find(key) || !byId.contains(id)) return;
        reply.users[key] = FriendOf(call, *byId[id]);
    };
    for (const auto* list : {&reply.bestRanking, &reply.userRanking}) {
        for (const UserPvpStatusModel& row : *list) add(row.userId);
    }
    for (const auto* list : {&reply.soulRanking, &reply.userSoulRanking}) {
        for (const SoulRankingsModel& row : *list) add(row.userId);
    }
    return reply;
}

// The weekly ranking. This server keeps no points of its own for a week: the standing by fans when a week is settled
// stands for the week's.

constexpr int64_t kSecondsPerWeek = 7 * 24 * 60 * 60;
constexpr const char* kWeeklyKind = "weekly-ranking";

int64_t WeekStart(int64_t now) {
    return now - now % kSecondsPerWeek;
}

/// The caller's place by fans, from 1; 0 when he is not ranked.
int PlaceOf(const CallContext& call, std::vector<Standing> standings) {
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) { return a.fans > b.fans; });
    const auto mine =
        std::ranges::find(standings, call.account->id, [](const Standing& standing) { return standing.account.id; });
    return mine == standings.end() ? 0 : static_cast<int>(mine - standings.begin()) + 1;
}

const MasterCatalog::WeeklyRankingRewardRow* TierOf(const CallContext& call, int place) {
    if (place < 1) return nullptr;
    for (const MasterCatalog::WeeklyRankingRewardRow& tier : call.master.Tables().weeklyRankingRewards) {
        if (place <= tier.rankingNum) return &tier;
    }
    return nullptr;
}

// Messages.

bool Approved(const CallContext& call, uint32_t id) {
    SQLite::Statement row = Sql::Query(call.db, "SELECT 1 FROM message_approvals WHERE user_id = ?", id);
    return row.executeStep();
}

/// The threads of the caller: one for each partner, the one with the newest message first, each with its last text,
/// its time and the messages he has not read; then an empty one for each player he follows without a message yet.
MessageListResponse MessageList(CallContext& call, const MessageListRequest&) {
    MessageListResponse reply;
    const uint32_t me = call.account->id;
    SQLite::Statement rows = Sql::Query(call.db,
                                        "SELECT CASE WHEN from_id = ? THEN to_id ELSE from_id END AS partner, "
                                        "MAX(id) AS last FROM messages WHERE from_id = ? OR to_id = ? "
                                        "GROUP BY partner ORDER BY last DESC",
                                        me, me, me);
    while (rows.executeStep()) {
        const auto partner = static_cast<uint32_t>(rows.getColumn(0).getInt64());
        SQLite::Statement last =
            Sql::Query(call.db, "SELECT text, sent_at FROM messages WHERE id = ?", rows.getColumn(1).getInt64());
        if (!last.executeStep()) continue;
        MessageListModel thread;
        thread.manageFlag = partner == kManagementId;
        if (!thread.manageFlag) {
            const auto account = call.accounts.Find(partner);
            if (!account) continue;
            thread.user = TargetUserOf(call, *account);
        }
        thread.m = last.getColumn(0).getString();
        thread.ts = Engine::DateTime::FromUnixSeconds(last.getColumn(1).getInt64());
        SQLite::Statement unread = Sql::Query(
            call.db, "SELECT COUNT(*) FROM messages WHERE to_id = ? AND from_id = ? AND unread = 1", me, partner);
        thread.ur = unread.executeStep() ? unread.getColumn(0).getInt() : 0;
        reply.messageList.push_back(std::move(thread));
    }
    // The players he follows and has not written with yet have a thread with nothing in it, where he can start.
    SQLite::Statement followed = Sql::Query(
        call.db,
        "SELECT target_id FROM follows WHERE user_id = ? AND target_id NOT IN (SELECT CASE WHEN from_id = ? THEN "
        "to_id ELSE from_id END FROM messages WHERE from_id = ? OR to_id = ?) ORDER BY followed_at DESC, target_id",
        me, me, me, me);
    while (followed.executeStep()) {
        const auto account = call.accounts.Find(static_cast<uint32_t>(followed.getColumn(0).getInt64()));
        if (!account) continue;
        reply.messageList.push_back({.user = TargetUserOf(call, *account)});
    }
    return reply;
}

/// A page of a thread, newest first from `offset`; the caller has read every message of the thread from then on.
MessageDetailResponse MessageDetail(CallContext& call, const MessageDetailRequest& request) {
    MessageDetailResponse reply;
    const uint32_t me = call.account->id;
    const uint32_t partner = request.tuid;
    const int offset = std::max(request.offset, 0);
    SQLite::Statement rows = Sql::Query(call.db,
                                        "SELECT text, to_id, from_id, sent_at FROM messages WHERE "
                                        "(from_id = ? AND to_id = ?) OR (from_id = ? AND to_id = ?) "
                                        "ORDER BY id DESC LIMIT ? OFFSET ?",
                                        me, partner, partner, me, kMessagePage + 1, offset);
    while (rows.executeStep()) {
        reply.message.push_back({.m = rows.getColumn(0).getString(),
                                 .t = static_cast<uint32_t>(rows.getColumn(1).getInt64()),
                                 .f = static_cast<uint32_t>(rows.getColumn(2).getInt64()),
                                 .ts = Engine::DateTime::FromUnixSeconds(rows.getColumn(3).getInt64())});
    }
    reply.endFlag = static_cast<int>(reply.message.size()) <= kMessagePage;
    if (!reply.endFlag) reply.message.pop_back();
    Sql::Execute(call.db, "UPDATE messages SET unread = 0 WHERE to_id = ? AND from_id = ?", me, partner);
    return reply;
}

/// A message to another player, kept as it was typed: the server only limits its length and lines.
MessageSendMessageResponse SendMessage(CallContext& call, const MessageSendMessageRequest& request) {
    if (!Approved(call, call.account->id)) throw Refusal{Network::ErrorCode::USER_MESSAGE_NOT_APPROVE};
    const Account target = Target(call, request.tuid);
    const int lines = 1 + static_cast<int>(std::ranges::count(request.m, '\n'));
    if (request.m.empty() || Engine::Text::Length(request.m) > kMessageMaxLength || lines >= kMessageMaxLines) {
        throw Refusal{Network::ErrorCode::INVALID_FORMAT};
    }
    Sql::Execute(call.db, "INSERT INTO messages (from_id, to_id, text, sent_at) VALUES (?, ?, ?, ?)", call.account->id,
                 target.id, request.m, call.now);
    return {};
}

UserApproveMessageResponse ApproveMessage(CallContext& call, const UserApproveMessageRequest&) {
    if (Approved(call, call.account->id)) throw Refusal{Network::ErrorCode::ALREADY_USER_MESSAGE_APPROVED};
    Sql::Execute(call.db, "INSERT INTO message_approvals (user_id, approved_at) VALUES (?, ?)", call.account->id,
                 call.now);
    return {};
}

}  // namespace

void FillMessageState(const CallContext& call, UserModel& user) {
    user.messageStatus = Approved(call, user.id) ? 1 : 0;
}

void FillBadge(const CallContext& call, UserBadgeModel& badge) {
    SQLite::Statement unread =
        Sql::Query(call.db, "SELECT COUNT(*) FROM messages WHERE to_id = ? AND unread = 1", call.account->id);
    badge.message = static_cast<int16_t>(std::min(unread.executeStep() ? unread.getColumn(0).getInt() : 0, 9999));
}

void SettleWeeklyRanking(CallContext& call, RewardResponse& reply) {
    const int64_t thisWeek = WeekStart(call.now);
    // A user who joined this week was in no ranking of the last.
    if (call.account->createdAt >= thisWeek) return;
    const int64_t week = thisWeek / kSecondsPerWeek - 1;
    if (!FirstTime(call.db, call.account->id, kWeeklyKind, week)) return;
    const MasterCatalog::WeeklyRankingRewardRow* tier = TierOf(call, PlaceOf(call, Standings(call)));
    if (!tier) return;
    Presents(call.db, call.account->id)
        .Add({.type = tier->itemType,
              .objectId = tier->itemId,
              .count = tier->itemNum,
              .name = "週間ランキング報酬",
              .comment = "週間ランキングの順位に応じた報酬です",
              .createdAt = call.now});
    reply.achieveWeeklyRankingIncentiveCount += 1;
    reply.presentNum = static_cast<int>(Presents(call.db, call.account->id).WaitingCount(call.now));
}

void MarkWeeklyRankingSettled(CallContext& call) {
    FirstTime(call.db, call.account->id, kWeeklyKind, WeekStart(call.now) / kSecondsPerWeek - 1);
}

std::vector<PvpRankingIncentives> WeeklyRankingTiers(const CallContext& call) {
    std::vector<PvpRankingIncentives> tiers;
    for (const MasterCatalog::WeeklyRankingRewardRow& tier : call.master.Tables().weeklyRankingRewards) {
        tiers.push_back({.id = tier.id,
                         .rankingNum = tier.rankingNum,
                         .incentives = {{.itemType = tier.itemType, .itemId = tier.itemId, .itemNum = tier.itemNum}}});
    }
    return tiers;
}

void AddSocialHandlers(Router& router) {
    router.Add(Info);
    router.Add(FollowList);
    router.Add(FollowerList);
    router.Add(SearchByName);
    router.Add(SearchByLevel);
    router.Add(Follow);
    router.Add(UnFollow);
    router.Add(RemoveFollower);
    router.Add(RankingList);
    router.Add(MessageList);
    router.Add(MessageDetail);
    router.Add(SendMessage, CopyKeys::ById<MessageSendMessageRequest>);
    router.Add(ApproveMessage);
}

}  // namespace Korvex::Server
