#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "src/data/records/ScoreRecords.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

/// The work of the result step that closes every pitch: it counts the pitch and decides how long the result shows,
/// writes the batting record and the pitcher's stamina at the end, and tidies the per-play data for the next pitch.
class InGameResultStateHelper final : public DirectorStateHelper {
public:
    NESTED_ENUM(State, int, Common, Next, WaitMovie, WaitTouch, End)

    explicit InGameResultStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    bool IsEnd() const { return m_State == State::End; }
    State CurrentState() const { return m_State; }
    float WaitTime() const { return m_waitTime; }
    void SetIsBatterEnd(bool isBatterEnd) { m_IsBatterEnd = isBatterEnd; }
    bool IsForceNext() const { return m_IsForceNext; }
    void SetIsForceNext(bool force) { m_IsForceNext = force; }
    void SetChangeAndGameSet(bool isChange, bool isGameSet);
    void DecideWaitTime();
    /// The record and steal data come from the peer in a real-time match.
    void OnBeforeFinish(const std::optional<BattingRecord>& battingRecord, const std::optional<StealData>& stealData);
    /// The stamina that the pitcher lost by what the batter achieved.
    int ExecuteConsumeStaminaByBattingRecord(const BattingRecord& record,
                                             const std::array<BattingRecord, 3>& oldRecords);
    /// The stamina charges of an at-bat, each with its count, in the order made.
    static std::vector<std::pair<StaminaConsumeType, int>> StaminaCharges(
        const BattingRecord& record, const std::array<BattingRecord, 3>& oldRecords);
    /// The batter reached base by this result.
    static bool IsReachedBase(BattingResultType result);
    void EndRecordingStepInStealDataResult(bool isEndBatting, const std::optional<StealData>& stealData);
    void AggregateBatterRecord(const std::optional<BattingRecord>& battingRecord);
    void StopEffects();

    // The steps of the wait that lets the result be seen.
    void OnStayCommon();
    void OnStayNext();
    void OnStayWaitMovie();
    void OnStayWaitTouch();
    bool CheckFourOrDead() const;
    void SetupWaitMovie();
    /// Moves the runners forced by a walk; true when a run scored.
    bool OnFourBallOrDeadBall();
    void SetupEnd();
    void SetupNext() { m_State = State::Next; }
    void SetupWaitTouch() { m_State = State::WaitTouch; }
    /// The count and the at-bat's pitch counters start again.
    static void ResetScoreCount();

private:
    /// Settles the score book's data of the pitch that ends.
    void CloseOnePlayRecords();

    State m_State = State::Common;
    float m_Timer = 0;
    float m_waitTime = 0;
    float m_AutoSkipTime = 0;
    float m_AutoSkipTimeStrikeBall = 0;
    float m_AutoSkipWaitTimer = 0;
    float m_MovieSkipTimer = 0;
    bool m_IsChange = false;
    bool m_IsBatterEnd = false;
    bool m_IsGameSet = false;
    bool m_IsForceNext = false;
};

}  // namespace Korvex
