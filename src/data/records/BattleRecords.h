#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/data/records/CardRecords.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex {

/// The situation in which the user takes over a running match.
struct StepInConditionModel {
    CardPtr batter;  ///< the card at bat
    CardPtr pitcher;
    int inning = 0;
    int topBottom = 0;  ///< 0 in the top half, 1 in the bottom half
    int lineup = 0;     ///< batting-order slot of the batter
    int strike = 0;
    int ball = 0;
    int out = 0;
    std::vector<int> totalScore;      ///< two entries: the visiting side's score, then the home side's
    std::vector<uint64_t> runnerIds;  ///< card ids of the base runners, three entries, one per base
    std::vector<uint64_t> runnerResponsibilityPitcherIds;
    int currentStamina = 0;  ///< the pitcher's remaining stamina
    int pitchingCount = 0;   ///< pitches thrown by the pitcher so far

    REFLECT_RECORD(StepInConditionModel, void, batter, pitcher, inning, topBottom, lineup, strike, ball, out,
                   totalScore, runnerIds, runnerResponsibilityPitcherIds, currentStamina, pitchingCount)
};

/// A match that the server simulated or resumes, at-bat by at-bat.
struct BattleResultModel {
    NESTED_ENUM(BattleStatus, int, RUNNING = 0, GIVEUP = 9, GIVEUP_VISITOR = 10, GIVEUP_HOME = 11, WIN_VISITOR = 20, WIN_HOME = 21, DRAW = 22, INVALID = 99)

    BattleStatus status{};                  ///< state of the match
    std::optional<uint64_t> winPitcherId;   ///< card id of the winning pitcher, none when none
    std::optional<uint64_t> losePitcherId;  ///< card id of the losing pitcher, none when none
    std::optional<uint64_t> savePitcherId;  ///< card id of the pitcher credited with the save, none when none
    std::vector<std::optional<uint64_t>> holdPitcherIdList;  ///< card ids of the pitchers credited with a hold
    std::vector<BattingData> homeBattingDataList;            ///< every at-bat of the home side, in order
    std::vector<BattingData> visitorBattingDataList;         ///< every at-bat of the visiting side, in order
    std::vector<OrderChangeRecord> homeChangeDataList;       ///< substitutions of the home side
    std::vector<OrderChangeRecord> visitorChangeDataList;    ///< substitutions of the visiting side
    int homeTotalStealCount = 0;                             ///< steals of the home side
    int visitorTotalStealCount = 0;                          ///< steals of the visiting side
    std::shared_ptr<StepInConditionModel> stepInCondition;
    int pitchingInning = 0;
    std::optional<int> pitchingOut;               ///< further outs pitched by that pitcher; none is read as -1
    int maxEarnedRun = 0;                         ///< the largest earned-run figure of that pitcher's record
    int maxEarnedRunInning = 0;                   ///< the inning that figure belongs to
    float homeUseCountDownTime = 0.0f;            ///< countdown time used by the home side, in seconds
    float visitorUseCountDownTime = 0.0f;         ///< countdown time used by the visiting side, in seconds
    std::vector<StealData> homeStealDataList;     ///< steal attempts of the home side
    std::vector<StealData> visitorStealDataList;  ///< steal attempts of the visiting side

    float GetUseCountDownTime(HomeAway side) const {
        return side == HomeAway::HOME ? homeUseCountDownTime : visitorUseCountDownTime;
    }

    REFLECT_RECORD(BattleResultModel, void, status, winPitcherId, losePitcherId, savePitcherId, holdPitcherIdList,
                   homeBattingDataList, visitorBattingDataList, homeChangeDataList, visitorChangeDataList,
                   homeTotalStealCount, visitorTotalStealCount, stepInCondition, pitchingInning, pitchingOut,
                   maxEarnedRun, maxEarnedRunInning, homeUseCountDownTime, visitorUseCountDownTime, homeStealDataList,
                   visitorStealDataList)
};

/// One steal attempt in the score book.
struct StealDataModel {
    bool isSuccess = false;   ///< true when the steal succeeded
    int battingRecordId = 0;  ///< id of the at-bat during which the steal happened
    int inning = 0;
    uint64_t stealPlayerIds = 0;  ///< card id of the runner who attempted the steal
    int addedOut = 0;             ///< outs the attempt added

    REFLECT_RECORD(StealDataModel, void, isSuccess, battingRecordId, inning, stealPlayerIds, addedOut)
};

}  // namespace Korvex
