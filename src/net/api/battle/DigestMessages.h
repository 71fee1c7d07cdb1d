/*
 * Keeps the server informed of a match pitch by pitch and lets a client find its way back into it.
 * Save requests report each step, the check answer tells whether a match is running and who plays
 * in it, and the load answer brings the stored battle result. When two clients disagree, the judge
 * request sends one client's view and its answer decides. Load and check take no parameters, so
 * their endpoints sit on the responses.
 */
#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The server's copy of a running match: step reports, rejoining and judging disagreements.
namespace Korvex {

struct BattleSaveDigestResponse : Network::Response {
    REFLECT_RECORD(BattleSaveDigestResponse, Network::Response)
};

struct BattleSaveDigestRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/save-digest"};
    using Reply = BattleSaveDigestResponse;
    NESTED_ENUM(PitchingResultType, int, Strike, Ball, NotStrikeFoul, Batting)

    std::shared_ptr<BattingData> stepInBattingData;  ///< only with an at-bat's last pitch
    // Null when the step brought no such change; the same holds for the steal data below.
    std::shared_ptr<OrderChangeRecord> stepInChangeData;
    std::shared_ptr<StealData> stepInStealData;
    int strike = 0;
    int ball = 0;
    int pitchingCount = 0;
    // A difference, not a running total: if the pitcher had lost 10 at the previous report and has
    // lost 14 now, this is 4. Sending the total would count the first 10 twice.
    int lostStamina = 0;  ///< since the previous report
    uint64_t pitcherId = 0;
    float homeUseCountDownTime = 0.0f;
    float visitorUseCountDownTime = 0.0f;
    PitchingResultType pitchingResult{};

    // The conditional yields the chosen member itself, not a copy, so the assignment lands in the
    // field. SetUseCountDownTime(HomeAway::HOME, 12.5f) sets homeUseCountDownTime to 12.5 and
    // leaves the visitor's time alone. Any side other than HOME writes the visitor's field.
    void SetUseCountDownTime(HomeAway side, float seconds) {
        (side == HomeAway::HOME ? homeUseCountDownTime : visitorUseCountDownTime) = seconds;
    }

    REFLECT_RECORD(BattleSaveDigestRequest, Network::Api, stepInBattingData, stepInChangeData, stepInStealData, strike,
                   ball, pitchingCount, lostStamina, pitcherId, homeUseCountDownTime, visitorUseCountDownTime,
                   pitchingResult)
};

struct BattleLoadDigestResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/load-digest"};

    std::shared_ptr<BattleResultModel> battleResult;
    bool isHome = false;
    // Has a counterpart of the same name in BattlePvPJudgeRequest, so a client that rejoins can
    // take up the count where it stood.
    int judgeCount = 0;

    REFLECT_RECORD(BattleLoadDigestResponse, Network::Response, battleResult, isHome, judgeCount)
};

// HomeNetworkManager::RequestBattleCheckDigest copies these five fields in this order into a
// RunningRoomInfo, and stores quickRoom a second time as the room for the match.
struct BattleCheckDigestResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/check-digest"};

    std::optional<std::vector<std::shared_ptr<UserModel>>> userList;  ///< visitor first; absent when there is no match
    std::vector<int> teamSoulList;
    std::vector<int> totalScore;
    std::shared_ptr<StepInConditionModel> stepInCondition;  ///< absent once the match has ended
    std::shared_ptr<QuickRoomModel> quickRoom;

    REFLECT_RECORD(BattleCheckDigestResponse, Network::Response, userList, teamSoulList, totalScore, stepInCondition,
                   quickRoom)
};

struct BattlePvPJudgeResponse : Network::Response {
    bool judge = false;  ///< whether this client's state wins
    int seed = 0;

    REFLECT_RECORD(BattlePvPJudgeResponse, Network::Response, judge, seed)
};

struct BattlePvPJudgeRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/pvp-judge"};
    using Reply = BattlePvPJudgeResponse;

    std::shared_ptr<BattingData> stepInBattingData;
    // Whole numbers here, while the save request holds the same times as floats. Assigning 12.5
    // drops the fraction and gives 12.
    int homeUseCountDownTime = 0;
    int visitorUseCountDownTime = 0;
    int judgeCount = 0;

    REFLECT_RECORD(BattlePvPJudgeRequest, Network::Api, stepInBattingData, homeUseCountDownTime,
                   visitorUseCountDownTime, judgeCount)
};

// Empty, because the log goes one way and nothing comes back but success or failure.
struct TracePvpLogResponse : Network::Response {
    REFLECT_RECORD(TracePvpLogResponse, Network::Response)
};

struct TracePvpLogRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"ajax/trace/pvp-validate-error-log"};
    using Reply = TracePvpLogResponse;

    int error = 0;
    // Several log entries can travel with one error number.
    std::vector<TracePvpLogTypeModel> logs;

    REFLECT_RECORD(TracePvpLogRequest, Network::Api, error, logs)
};

}  // namespace Korvex
