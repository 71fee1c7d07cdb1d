#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/records/StatsRecords.h"

namespace Korvex {

/// A short ranking entry.
struct UserPvpRankingInfoModel {
    uint32_t userId = 0;
    uint32_t ranking = 0;
    uint32_t fanCount = 0;

    REFLECT_RECORD(UserPvpRankingInfoModel, void, userId, ranking, fanCount)
};

/// The server's log of one league match.
struct UserPvpLogModel {
    uint32_t userId = 0;
    uint32_t fanCount = 0;  ///< the user's fans after the match
    uint32_t targetUserId = 0;
    uint32_t targetFanCount = 0;
    int fanFluctuation = 0;                           ///< change of the user's fans by this match (negative for a loss)
    std::vector<FielderStats> battingRecords;         ///< the user's batting lines
    std::vector<PitcherStats> pitchingRecords;        ///< the user's pitching lines
    CardList deckData;                                ///< the user's deck in the match
    std::vector<FielderStats> opponentBattingRecord;  ///< the opponent's batting lines (the key is singular)
    std::vector<PitcherStats> opponentPitchingRecords;  ///< the opponent's pitching lines
    CardList opponentDeckData;
    std::vector<CareerStats> totalRecord;  ///< team totals of both sides
    uint64_t secondDiff = 0;               ///< a difference in seconds that the server reports with the log

    REFLECT_RECORD(UserPvpLogModel, void, userId, fanCount, targetUserId, targetFanCount, fanFluctuation,
                   battingRecords, pitchingRecords, deckData, opponentBattingRecord, opponentPitchingRecords,
                   opponentDeckData, totalRecord, secondDiff)
};

/// The room in which two players meet.
struct QuickRoomModel {
    NESTED_ENUM(HostType, uint8_t, Host = 1, Guest, Cpu, Cancel)
    NESTED_ENUM(Status, int, Waiting = 10, Playing = 30, PlayingCpu = 35)

    uint32_t quickRoomId = 0;      ///< room number; the number a friend types to join a friend room
    std::string nodeHost;          ///< host name of the real-time relay node that serves the room
    uint8_t type = 0;              ///< this client's side of the room
    uint32_t targetCpuUserId = 0;  ///< user whose team the computer plays, in a type 3 room
    uint32_t stadiumId = 0;        ///< stadium of the match
    uint32_t inning = 0;
    uint32_t maxInning = 0;       ///< maximum inning of the match
    uint32_t tieBreakInning = 0;  ///< tie-break inning of the match
    uint32_t battingFirst = 0;    ///< which side bats first
    uint32_t gameMode = 0;        ///< match mode (0 for friend rooms)
    uint32_t skyType = 0;         ///< sky setting of the stadium
    std::vector<uint8_t> s;       ///< session key of the real-time connection
    std::vector<uint8_t> c;       ///< cipher key of the real-time frames
    std::vector<uint8_t> h;       ///< message-authentication key of the real-time frames
    uint32_t hostUserId = 0;
    uint32_t clientUserId = 0;
    uint32_t lobbyStatus = 0;  ///< state of the room
    int64_t mt = 0;            ///< a value that the state holder keeps with the room as its Mt

    bool IsWaiting() const { return lobbyStatus == static_cast<uint32_t>(Status::Waiting); }
    bool IsCancel() const { return type == static_cast<uint8_t>(HostType::Cancel); }

    REFLECT_RECORD(QuickRoomModel, void, quickRoomId, nodeHost, type, targetCpuUserId, stadiumId, inning, maxInning,
                   tieBreakInning, battingFirst, gameMode, skyType, s, c, h, hostUserId, clientUserId, lobbyStatus, mt)
};

/// A user's final place in a ranking.
struct RankingResultModel {
    std::string name;  ///< a name sent with the result
    int leagueRank = 0;
    int leagueClass = 0;
    uint32_t ranking = 0;
    std::vector<std::vector<int>> incentives;  ///< rewards as rows of numbers (one row per reward)
    int fanCount = 0;                          ///< fans at the close
    bool isMissAccept = false;                 ///< the server's flag for rewards whose acceptance was missed

    REFLECT_RECORD(RankingResultModel, void, name, leagueRank, leagueClass, ranking, incentives, fanCount, isMissAccept)
};

/// The period of the current weekly ranking.
struct WeeklyRankingInfoModel {
    int64_t startAt = 0;  ///< start of the weekly ranking period, Unix time in seconds
    int64_t endAt = 0;    ///< end of the period, Unix time in seconds

    REFLECT_RECORD(WeeklyRankingInfoModel, void, startAt, endAt)
};

/// An entry of the weekly ranking.
struct WeeklyRankingUserInfoModel {
    uint32_t userId = 0;
    std::string name;
    int rankingNum = 0;
    uint32_t rankingPoint = 0;
    int runs = 0;         ///< runs scored in the period
    int runsAllowed = 0;  ///< runs allowed in the period

    REFLECT_RECORD(WeeklyRankingUserInfoModel, void, userId, name, rankingNum, rankingPoint, runs, runsAllowed)
};

/// A row of the weekly rewards.
struct PvpIncentiveWeeklyModel {
    int rank = 0;                             ///< league rank the row applies to
    int class_ = 0;                           ///< league class the row applies to
    std::vector<std::vector<int>> incentive;  ///< rewards as rows of numbers

    REFLECT_RECORD(PvpIncentiveWeeklyModel, void, rank, class_, incentive)
};

/// One step of a trophy.
struct TrophyIncentiveModel {
    uint32_t id = 0;
    uint32_t targetValue = 0;                    ///< value to reach for the trophy
    uint32_t prevTargetValue = 0;                ///< value of the previous step
    std::vector<UserIncentiveModel> incentives;  ///< rewards of the trophy

    REFLECT_RECORD(TrophyIncentiveModel, void, id, targetValue, prevTargetValue, incentives)
};

/// The four steps of a trophy, from S down to C.
struct UserTrophyIncentiveDataModel {
    std::shared_ptr<TrophyIncentiveModel> ts;
    std::shared_ptr<TrophyIncentiveModel> ta;
    std::shared_ptr<TrophyIncentiveModel> tb;
    std::shared_ptr<TrophyIncentiveModel> tc;

    REFLECT_RECORD(UserTrophyIncentiveDataModel, void, ts, ta, tb, tc)
};

/// A play that was sent to the server, kept in case the server rejects a later one.
struct TracePvpLogTypeModel {
    std::shared_ptr<BattingData> stepInBattingData;       ///< the at-bat record that was sent, or none
    std::shared_ptr<OrderChangeRecord> stepInChangeData;  ///< the substitution record that was sent, or none
    std::shared_ptr<StealData> stepInStealData;           ///< the steal record that was sent, or none
    int outCount = 0;                                     ///< outs at the time
    int homeScore = 0;
    int visitorScore = 0;
    std::vector<int> runnerIds;
    int inning = 0;
    int battingId = 0;   ///< id of the at-bat the record belongs to
    bool isTop = false;  ///< true in the top half of the inning

    REFLECT_RECORD(TracePvpLogTypeModel, void, stepInBattingData, stepInChangeData, stepInStealData, outCount,
                   homeScore, visitorScore, runnerIds, inning, battingId, isTop)
};

}  // namespace Korvex
