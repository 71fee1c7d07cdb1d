#pragma once

#include <optional>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/BattleRecords.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/rules/ScoreRecords.h"
#include "src/net/api/ErrorCode.h"

namespace Korvex {

class PlayerInfo;
struct BattleSaveDigestRequest;
struct CareerInstructionModel;

/// The match's records in the form the server keeps: the steal record of the pitch being played, the stamina lost in
/// the last play, and the small shared state of a real-time match. A match that the server simulates or keeps (the
/// career's digest games, real-time matches) sends these records; a solo match only reads the steal flag.
class InGameDigestManager final : public SingletonComponent<InGameDigestManager> {
public:
    /// A step-in point is stored: the user takes over the match there.
    bool IsExistStepIn() const { return m_StepInCondition != nullptr; }
    /// The step-in point begins an inning: no strike, ball or out and nobody on base. False without a step-in point.
    bool IsStepInFirstInning() const;
    /// The status of the last battle result applied.
    BattleResultModel::BattleStatus BattleStatus() const { return m_BattleStatus; }
    /// The last battle result received.
    const BattleResultModel& BattleResult() const { return m_BattleResult; }
    /// The state that the result state meant to go to when it turned back to the digest instead.
    InGameState ResultState() const { return m_ResultState; }
    void SetResultState(InGameState state) { m_ResultState = state; }
    /// The match's player whose id is the career's player, or none outside a career.
    std::shared_ptr<PlayerInfo> CareerCarrentPlayer() const;
    /// After the user's play the match goes back to the digest: always in a career, otherwise after an easy out, a
    /// home run, the end of a half-inning (`isChange`) or with the sides five runs or more apart.
    bool NeedToBackDigest(bool isChange) const;
    /// Asks the server for the saved situation of the real-time match and applies it; `onComplete` or `onError`
    /// follows.
    void RequestLoadRealtimeBattleSituation(Action onComplete, Action onError);

    /// Runners ran in the current pitch and its steal record is to be finished.
    bool IsSendStealData() const { return m_IsSendStealData; }
    void SetIsSendStealData(bool value) { m_IsSendStealData = value; }
    /// The stamina that the current pitcher lost in the play just finished; sent with the next save.
    int LostStaminaOnce() const { return m_LostStaminaOnce; }
    void SetLostStaminaOnce(int value) { m_LostStaminaOnce = value; }
    int judgeCount() const { return m_judgeCount; }
    void SetjudgeCount(int value) { m_judgeCount = value; }
    Korvex::UserControlType OpponentControlType() const { return m_OpponentControlType; }
    void SetOpponentControlType(Korvex::UserControlType type) { m_OpponentControlType = type; }
    bool IsRequestedForAcceptToParticipate() const { return m_IsRequestedForAcceptToParticipate; }
    void SetIsRequestedForAcceptToParticipate(bool value) { m_IsRequestedForAcceptToParticipate = value; }
    bool IsAcceptedToParticipate() const { return m_IsAcceptedToParticipate; }
    void SetIsAcceptedToParticipate(bool value) { m_IsAcceptedToParticipate = value; }
    InGameState NextStateAfterWaitForParticipant() const { return m_NextStateAfterWaitForParticipant; }
    void SetNextStateAfterWaitForParticipant(InGameState state) { m_NextStateAfterWaitForParticipant = state; }
    bool IsSkipBatterNextSynchronize() const { return m_IsSkipBatterNextSynchronize; }
    void SetIsSkipBatterNextSynchronize(bool value) { m_IsSkipBatterNextSynchronize = value; }
    const std::optional<StealData>& stepInStealData() const { return m_StepInStealData; }

    /// Prepares the digest of a career match from the server's battle result, both decks, the opponent and the
    /// manager's instruction; with `isAutoApply` the result is played into the match at once.
    void SetupBattleStartDigest(std::shared_ptr<BattleResultModel> battleResultModel, const CardList& myDeck,
                                const CardList& targetDeck, std::shared_ptr<TargetUserModel> targetUserModel,
                                std::shared_ptr<CareerInstructionModel> careerInstructionModel, bool isAutoApply);
    /// Opens the step-in records of a new at-bat with the runners now on base.
    void StartRecordingStepInResult();
    /// Finishes the at-bat record of a kept match with the score book's last record.
    void EndRecordingStepInBattingDataResult(int lostStamina);
    /// Finishes the steal record of the pitch from the field.
    void EndRecordingStepInStealDataResult(bool isEndBatting);
    /// Takes the steal record that the opponent's client sent in place of this one.
    void EndRecordingStepInStealDataResult(const StealData& stealData);
    /// Saves one pitch of a real-time match with the server; `onComplete` follows a successful answer.
    void SendBattleSaveDigestRequest(bool isEndBatting, int diffStrike, int diffBall, int pitchingCount,
                                     uint64_t pitcherId, int pitchingResult, Action onComplete);
    /// Ends a real-time match that cannot go on; the flag tells that a play never came to its end.
    void ExecInvalidMatch(bool isStateTimeOut);
    /// Forgets the runners collected for the step-in records, as after a substitution.
    void ResetCollectRunnerIds();
    /// Both participation flags are cleared.
    void ClearRealtimePvpData();

protected:
    void Initialize() override;

private:
    std::shared_ptr<StepInConditionModel> m_StepInCondition;
    BattleResultModel m_BattleResult;
    BattleResultModel::BattleStatus m_BattleStatus = BattleResultModel::BattleStatus::RUNNING;
    InGameState m_ResultState = InGameState::Start;
    void ExecInvalidMatch(Network::ErrorCode errorCode);
    void SendSave(BattleSaveDigestRequest request, Action onComplete);

    std::optional<BattingData> m_StepInBattingData;
    std::optional<StealData> m_StepInStealData;
    int m_LostStaminaOnce = 0;
    bool m_IsSendStealData = false;
    int m_judgeCount = 0;
    Korvex::UserControlType m_OpponentControlType = Korvex::UserControlType::Both;
    bool m_IsRequestedForAcceptToParticipate = false;
    bool m_IsAcceptedToParticipate = false;
    InGameState m_NextStateAfterWaitForParticipant = InGameState::Start;
    bool m_IsSkipBatterNextSynchronize = false;

    REFLECT(InGameDigestManager, Component)
};

}  // namespace Korvex
