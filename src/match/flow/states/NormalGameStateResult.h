#pragma once

#include "src/match/flow/helpers/InGameResultStateHelper.h"
#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

struct BattlePvPJudgeResponse;

/// Follows every pitch: lets the result be seen, makes the two sides of a real-time match agree on it (with the
/// server's judgement when they differ), records the at-bat and chooses the next state.
class NormalGameStateResult final : public NormalGameStateSynchronizeBase {
public:
    NESTED_ENUM(State, int, Common, CheckMatchStatus, SyncError, SyncErrorResultWait, PrepareForExit,
                WaitBattingRecord, BeforeFinish, PreEnd, End, InvalidMatch)

    static constexpr float DISSCUSSION_CAMERA_FOV = 50.0F;
    static constexpr float DISSCUSSION_RESULT_CAMERA_FOV = 50.0F;
    static constexpr float DISSCUSSION_RESULT_AUTO_SKIP_TIME = 7.0F;
    static constexpr float kSyncWaitTime = 20.0F;
    static constexpr float kSyncErrorWaitTime = 30.0F;
    static inline const Vector3 s_disscussionCameraPos{-3.2F, 3.7F, 12.21F};
    static inline const Vector3 s_disscussionCameraEulerAngles{18.0F, 152.8F, 0.0F};
    static inline const Vector3 s_disscussionResultCameraPos{-5.88F, 1.12F, -3.85F};
    static inline const Vector3 s_disscussionResultCameraEulerAngles{-8.17F, -169.821F, -1.27F};

    explicit NormalGameStateResult(Ref<NormalGameDirector> director)
        : NormalGameStateSynchronizeBase(InGameState::Result, director), m_Helper(Ref<StateBase>(this)) {}

    /// Sends the pitch's result in a real-time match, then plays the wipe after a run and asks for the next state.
    void OnFinish() override;

    /// The next state after this pitch; also notes whether the at-bat ended.
    InGameState GetNext();
    State CurrentState() const { return m_State; }
    bool IsBatterEnd() const { return m_IsBatterEnd; }
    bool IsSyncError() const { return m_IsSyncError; }
    InGameResultStateHelper& Helper() { return m_Helper; }

    void CheckMatchStatus();
    void SendLastBattingRecord();
    void OnSyncError();
    /// Applies the server's judgement of a mismatch; an error answer ends the match as invalid.
    void OnJudgeResponse(const BattlePvPJudgeResponse& response);
    void OnSyncErrorEnd();
    void SetupDiscussionResult();
    void HideUI();
    void SendBattleSaveDigestResult();
    void OnFinishInternal();
    /// The reproduction report is not sent from a match.
    void SendReproData() {}
    /// The code of the pitch's outcome that the digest of a real-time match records.
    int PitchingResultCode(bool isEndBatting) const;

protected:
    void ExecuteOnTrans() override;
    void ExecuteOnEnter() override;
    void ExecuteOnExit() override;
    bool ExecuteOnStay() override;

private:
    void DeclareInvalidMatch();
    /// The verdict has been shown: it stays until skipped or for its time.
    void OnDiscussionComplete();

    InGameResultStateHelper m_Helper;
    State m_State = State::Common;
    bool m_IsEndProcess = false;
    bool m_IsBatterEnd = false;
    bool m_IsSyncError = false;
    bool m_isSendBattingRecord = false;
    bool m_isAjdustMy = false;
    float m_syncErrorResultEndTime = 0;
};

}  // namespace Korvex
