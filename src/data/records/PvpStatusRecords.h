#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "src/data/records/RegionIds.h"

namespace Korvex {

NAMED_ENUM(PvpOperationStatus, int, Offline, Player, Manager)
/// The stage of league play that a user has reached.
NAMED_ENUM(LeagueMode, int, TRIAL, GROUP, REGION)

/// A user's standing in league play.
struct UserPvpStatusModel {
    using LeagueMode = Korvex::LeagueMode;

    uint32_t userId = 0;                    ///< the user whose status this is
    uint32_t keyCount = 0;                  ///< keys the user holds
    int stadiumId = 0;                      ///< the user's home stadium id
    std::optional<uint32_t> bestWinStreak;  ///< best winning streak; none when the user has none
    uint32_t fanCount = 0;                  ///< fans, the PvP standing shown in rankings
    Engine::DateTime leagueStartDay;        ///< when the user's current league started
    uint32_t connectionLevel = 0;           ///< connection level that the server assigns to the user
    uint32_t ranking = 0;                   ///< place in the ranking that the record was listed in
    Engine::DateTime lastDisconnectedAt;    ///< time of the user's last disconnection
    uint32_t consecutiveVictories = 0;
    uint32_t maxConsecutiveVictories = 0;
    uint32_t ratingPoint = 0;  ///< rating points shown on the user, friend and match screens
    uint32_t winCount = 0;     ///< matches won, all time
    uint32_t drawCount = 0;    ///< matches drawn, all time
    uint32_t loseCount = 0;    ///< matches lost, all time
    uint32_t hitCount = 0;
    uint32_t atBatsCount = 0;
    uint32_t runsAllowedCount = 0;         ///< runs allowed, all time
    uint32_t inningCount = 0;              ///< innings pitched, all time
    uint32_t homeRunCount = 0;             ///< home runs, all time
    uint32_t disconnectedCount = 0;        ///< matches dropped by disconnection, all time
    uint32_t seasonWinCount = 0;           ///< matches won this season
    uint32_t seasonDrawCount = 0;          ///< matches drawn this season
    uint32_t seasonLoseCount = 0;          ///< matches lost this season
    uint32_t seasonDisconnectedCount = 0;  ///< matches dropped this season
    uint32_t seasonHitCount = 0;
    uint32_t seasonAtBatsCount = 0;
    uint32_t seasonRunsAllowedCount = 0;   ///< runs allowed this season
    uint32_t seasonInningCount = 0;        ///< innings pitched this season
    uint32_t seasonHomeRunCount = 0;       ///< home runs this season
    PvpOperationStatus operationStatus{};  ///< how the user takes part in PvP matches
    RegionId regionId{};                   ///< the region whose league the user plays in
    LeagueMode leagueMode{};               ///< the stage of league play the user is in

    REFLECT_RECORD(UserPvpStatusModel, void, userId, keyCount, stadiumId, bestWinStreak, fanCount, leagueStartDay,
                   connectionLevel, ranking, lastDisconnectedAt, consecutiveVictories, maxConsecutiveVictories,
                   ratingPoint, winCount, drawCount, loseCount, hitCount, atBatsCount, runsAllowedCount, inningCount,
                   homeRunCount, disconnectedCount, seasonWinCount, seasonDrawCount, seasonLoseCount,
                   seasonDisconnectedCount, seasonHitCount, seasonAtBatsCount, seasonRunsAllowedCount,
                   seasonInningCount, seasonHomeRunCount, operationStatus, regionId, leagueMode)
};

/// An entry of the ranking by team strength.
struct SoulRankingsModel : UserPvpStatusModel {
    uint32_t soul = 0;  ///< team strength ("soul") that the soul rankings order by

    REFLECT_RECORD(SoulRankingsModel, UserPvpStatusModel, soul)
};

/// The summary of a user's matches that profiles show.
struct BattleRecordModel {
    int leagueVictoryCount1 = 0;
    int leagueVictoryCount2 = 0;
    int leagueVictoryCount3 = 0;
    int leagueVictoryCount4 = 0;
    int leagueVictoryCount5 = 0;
    int consecutiveVictories = 0;
    int maxConsecutiveVictories = 0;
    int loseCount = 0;
    int winCount = 0;
    int drawCount = 0;

    REFLECT_RECORD(BattleRecordModel, void, leagueVictoryCount1, leagueVictoryCount2, leagueVictoryCount3,
                   leagueVictoryCount4, leagueVictoryCount5, consecutiveVictories, maxConsecutiveVictories, loseCount,
                   winCount, drawCount)
};

/// A user's team statistics.
struct TeamRecordModel {
    float battingAverage = 0.0f;
    std::string era;  ///< team earned-run average, already formatted as text by the server
    /// While the server still plays matches that the user left to the computer: when the last of them ends and
    /// counts in these averages and in the season's wins and draws. None when he has none under way.
    std::optional<Engine::DateTime> autoMatchEndAt;

    REFLECT_RECORD(TeamRecordModel, void, battingAverage, era, autoMatchEndAt)
};

}  // namespace Korvex
