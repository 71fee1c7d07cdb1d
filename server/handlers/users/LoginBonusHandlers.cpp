#include <algorithm>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Grants.h"
#include "server/state/holdings/Presents.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/account/PresentMessages.h"

namespace Korvex::Server {
namespace {

/// Each user's progress through each campaign: the last day number given, when, and on which of the server's days.
const Migrations::Step kLoginBonusTables{850, "login bonus progress", R"(
    CREATE TABLE user_login_bonuses (
        user_id INTEGER NOT NULL,
        login_bonus_id INTEGER NOT NULL,
        last_number INTEGER NOT NULL,
        last_accepted_at INTEGER NOT NULL,
        last_day INTEGER NOT NULL,
        PRIMARY KEY (user_id, login_bonus_id)
    );
)"};

/// What the present box calls a day's bonus, before the day's own name.
const std::string kPresentName = "ログインボーナス ";

/// The ids of `FirstTime` for the day's bonus: a campaign's day is given once.
constexpr const char* kLoginBonusKind = "login-bonus";

struct Progress {
    int lastNumber = 0;
    int64_t lastAcceptedAt = 0;
    int lastDay = 0;
};

/// The server's day of a moment, as yyyymmdd of its local calendar.
int DayOf(int64_t unixSeconds) {
    const Engine::CalendarTime local = Engine::DateTime::FromUnixSeconds(unixSeconds).Local();
    return local.year * 10000 + local.month * 100 + local.day;
}

/// A campaign time as the master data writes it; a text that cannot be read holds no moment.
std::optional<int64_t> TimeOf(const std::string& text) {
    const std::optional<Engine::DateTime> time = Engine::DateTime::Parse(text);
    return time ? std::optional<int64_t>(time->UnixSeconds()) : std::nullopt;
}

/// The first campaign that runs at `now`, or null.
const MasterCatalog::LoginBonusRow* RunningCampaign(const MasterData& master, int64_t now) {
    for (const MasterCatalog::LoginBonusRow& row : master.Tables().loginBonuses) {
        const std::optional<int64_t> start = TimeOf(row.startAt);
        const std::optional<int64_t> end = TimeOf(row.endAt);
        if (start && end && *start <= now && now < *end) return &row;
    }
    return nullptr;
}

/// The campaign's days in the order of their numbers.
std::vector<const MasterCatalog::LoginBonusDayRow*> DaysOf(const MasterData& master, int campaignId) {
    std::vector<const MasterCatalog::LoginBonusDayRow*> days;
    for (const MasterCatalog::LoginBonusDayRow& row : master.Tables().loginBonusDays) {
        if (row.loginBonusId == campaignId) days.push_back(&row);
    }
    std::ranges::sort(days, {}, &MasterCatalog::LoginBonusDayRow::presentOrder);
    return days;
}

std::optional<Progress> ReadProgress(SQLite::Database& db, uint32_t userId, int campaignId) {
    SQLite::Statement query = Sql::Query(db,
                                         "SELECT last_number, last_accepted_at, last_day FROM user_login_bonuses "
                                         "WHERE user_id = ? AND login_bonus_id = ?",
                                         static_cast<int64_t>(userId), campaignId);
    if (!query.executeStep()) return std::nullopt;
    return Progress{.lastNumber = query.getColumn(0).getInt(),
                    .lastAcceptedAt = query.getColumn(1).getInt64(),
                    .lastDay = query.getColumn(2).getInt()};
}

void WriteProgress(SQLite::Database& db, uint32_t userId, int campaignId, const Progress& progress) {
    Sql::Execute(db,
                 "INSERT INTO user_login_bonuses (user_id, login_bonus_id, last_number, last_accepted_at, last_day) "
                 "VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_id, login_bonus_id) DO UPDATE SET "
                 "last_number = excluded.last_number, last_accepted_at = excluded.last_accepted_at, "
                 "last_day = excluded.last_day",
                 static_cast<int64_t>(userId), campaignId, progress.lastNumber, progress.lastAcceptedAt,
                 progress.lastDay);
}

/// A day's reward as the bonus screen shows it: "id,count", and for a card the card as it would be once owned.
LoginBonusItemDetailModel Describe(const MasterData& master, const MasterCatalog::LoginBonusReward& reward) {
    LoginBonusItemDetailModel detail{.type = reward.type, .params = Engine::Format("{0},{1}", reward.id, reward.count)};
    if (reward.type == PresentType::CHARA || reward.type == PresentType::EVOLVE_MATERIAL) {
        if (const MasterCatalog::CardRow* row = master.FindCard(reward.id)) {
            auto card = std::make_shared<UserCharaDataModel>();
            card->c = std::make_shared<CharaModel>(row->chara);
            card->level = 1;
            detail.chara = card;
        }
    }
    return detail;
}

/// Puts the day's bonus of the running campaign into the caller's present box, once for each of the server's days,
/// and fills it into the answer. A user of the trial league gets none, nor does anyone outside a campaign.
void GiveLoginBonus(CallContext& call, RewardResponse& reply) {
    const uint32_t userId = call.account->id;
    const MasterCatalog::LoginBonusRow* campaign = RunningCampaign(call.master, call.now);
    if (!campaign) return;
    const std::vector<const MasterCatalog::LoginBonusDayRow*> days = DaysOf(call.master, campaign->id);
    if (days.empty()) return;
    const std::shared_ptr<UserModel> user = UserOf(call);
    if (user && user->IsTrialLeague()) return;
    const int today = DayOf(call.now);
    Progress progress = ReadProgress(call.db, userId, campaign->id).value_or(Progress{});
    if (progress.lastDay == today) return;
    // The day after the last starts the campaign again from its first.
    const auto next = std::ranges::find_if(days, [&progress](const MasterCatalog::LoginBonusDayRow* day) {
        return day->presentOrder > progress.lastNumber;
    });
    const MasterCatalog::LoginBonusDayRow& day = **(next != days.end() ? next : days.begin());
    if (!FirstTime(call.db, userId, kLoginBonusKind, Engine::Format("{0}:{1}", campaign->id, today))) return;
    progress = {.lastNumber = day.presentOrder, .lastAcceptedAt = call.now, .lastDay = today};
    WriteProgress(call.db, userId, campaign->id, progress);
    // The day's rewards wait in the present box, as the bonus screen's message says: the game's header keeps showing
    // what the user holds until he takes them, and the answer tells the box's new count.
    Presents presents(call.db, userId);
    for (const MasterCatalog::LoginBonusReward& reward : day.items) {
        presents.Add({.type = reward.type,
                      .objectId = reward.id,
                      .count = reward.count,
                      .name = kPresentName + day.itemText,
                      .comment = day.message,
                      .createdAt = call.now});
    }
    reply.presentNum = static_cast<int>(presents.WaitingCount(call.now));

    reply.loginBonus = std::make_shared<LoginBonusModel>(
        LoginBonusModel{.id = campaign->id,
                        .startAt = Engine::DateTime::FromUnixSeconds(TimeOf(campaign->startAt).value_or(0)),
                        .endAt = Engine::DateTime::FromUnixSeconds(TimeOf(campaign->endAt).value_or(0))});
    reply.userLoginBonus = std::make_shared<UserLoginBonusModel>(
        UserLoginBonusModel{.userId = static_cast<int>(userId),
                            .loginBonusId = campaign->id,
                            .lastNumber = progress.lastNumber,
                            .lastAcceptedAt = Engine::DateTime::FromUnixSeconds(progress.lastAcceptedAt)});
    auto item = std::make_shared<LoginBonusItemModel>(LoginBonusItemModel{.loginBonusId = campaign->id,
                                                                          .presentOrder = day.presentOrder,
                                                                          .itemText = day.itemText,
                                                                          .message = day.message});
    for (const MasterCatalog::LoginBonusReward& reward : day.items)
        item->items.push_back(Describe(call.master, reward));
    reply.loginBonusItem = std::move(item);
}

/// Home asks for this on every start: the day's login bonus, given on the first call of each of the server's days.
/// The week before is settled on the first call after it. This server hands out no challenges; the badges count the
/// unread messages.
RewardResponse Reward(CallContext& call, const RewardRequest&) {
    RewardResponse reply{.badge = std::make_shared<UserBadgeModel>()};
    GiveLoginBonus(call, reply);
    SettleWeeklyRanking(call, reply);
    FillBadge(call, *reply.badge);
    return reply;
}

}  // namespace

void MarkLoginBonusTaken(CallContext& call) {
    const MasterCatalog::LoginBonusRow* campaign = RunningCampaign(call.master, call.now);
    if (!campaign) return;
    Progress progress = ReadProgress(call.db, call.account->id, campaign->id).value_or(Progress{});
    progress.lastDay = DayOf(call.now);
    WriteProgress(call.db, call.account->id, campaign->id, progress);
}

void AddLoginBonusHandlers(Router& router) {
    router.Add(Reward);
}

}  // namespace Korvex::Server
