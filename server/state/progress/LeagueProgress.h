#pragma once

#include <cstdint>
#include <vector>

#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// A user's league progress: the league he plays (the trial, the group league along its route, then the region
/// league of the whole map), his record in each region with its best win streak, and the titles he has won with
/// whether their reward has been handed over. For use inside a call's transaction.
class LeagueProgress {
public:
    struct WonTitle {
        int titleId = 0;
        bool rewardGiven = false;
    };

    LeagueProgress(SQLite::Database& database, uint32_t userId);

    /// GROUP until another is stored.
    LeagueMode Mode() const;
    void SetMode(LeagueMode mode);

    /// In region order; regions never played have no record.
    std::vector<UserLeagueRecordModel> Regions() const;
    void SetRegion(const UserLeagueRecordModel& record);

    std::vector<WonTitle> Titles() const;
    /// Winning it again changes nothing.
    void WinTitle(int titleId, int64_t now);
    /// The titles won whose reward has not been handed over, which are marked handed over now: each is handed
    /// over once.
    std::vector<int> TakeNewTitles();

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
