#include <algorithm>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpResultParts.h"
#include "server/state/Sql.h"
#include "server/state/progress/CardLines.h"
#include "server/state/progress/PvpRooms.h"
#include "server/state/progress/TeamLines.h"
#include "src/data/records/UserRecords.h"

// The records of a user's matches that his profile shows: his team's line over its latest league matches, with the
// end of those he left to the computer, and his wins, draws, losses and rating; and the lines of his cards that their
// recent records add up.
namespace Korvex::Server {

using namespace PvpResults;

void PvpResults::BookCardLines(CallContext& call, const PvpRoom& room, uint32_t user,
                               std::optional<int64_t> untilPitch) {
    CardLines lines(call.db, user);
    lines.Keep(room.id, ReportedCardLines(call, room, user, {}, untilPitch));
    lines.Book(room.id);
}

void FillTeamRecord(const CallContext& call, uint32_t userId, UserModel& user) {
    const auto& config = call.master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::LeagueTeamRecordCount, &MasterCatalog::ConfigRow::id);
    const int count = row != config.end() && !row->values.empty() ? Engine::Math::ToInt(row->values[0]) : 0;
    // The matches that he left to the computer count once the server has played them: until then the record says so.
    SQLite::Statement running =
        Sql::Query(call.db, "SELECT MAX(due_at) FROM pvp_left_matches WHERE user_id = ? AND booked = 0", userId);
    std::optional<Engine::DateTime> autoMatchEndAt;
    if (running.executeStep() && !running.getColumn(0).isNull()) {
        autoMatchEndAt = Engine::DateTime::FromUnixSeconds(running.getColumn(0).getInt64());
    }
    const TeamLines::Sum sum = TeamLines(call.db, userId).Latest(count);
    if (sum.matches == 0) {
        if (user.teamRecord) {
            user.teamRecord = std::make_shared<TeamRecordModel>(*user.teamRecord);
            user.teamRecord->autoMatchEndAt = autoMatchEndAt;
        }
        return;
    }
    auto record = std::make_shared<TeamRecordModel>();
    record->autoMatchEndAt = autoMatchEndAt;
    record->battingAverage =
        sum.atBats > 0 ? static_cast<float>(static_cast<double>(sum.hits) / static_cast<double>(sum.atBats)) : 0.0F;
    // Earned runs over nine innings of outs, as the box score reckons it; none before an out.
    record->era =
        sum.outs > 0
            ? Engine::Format("{0:0.00}", static_cast<double>(sum.earnedRuns) * 27.0 / static_cast<double>(sum.outs))
            : (user.teamRecord ? user.teamRecord->era : std::string());
    user.teamRecord = record;
}

void FillPvpRecord(const CallContext& call, uint32_t userId, UserPvpStatusModel& status) {
    const PvpRooms::Record record = PvpRooms(call.db).RecordOf(userId);
    status.winCount = static_cast<uint32_t>(record.wins);
    status.drawCount = static_cast<uint32_t>(record.draws);
    status.loseCount = static_cast<uint32_t>(record.losses);
    status.ratingPoint = static_cast<uint32_t>(RatingOf(call, userId));
}

}  // namespace Korvex::Server
