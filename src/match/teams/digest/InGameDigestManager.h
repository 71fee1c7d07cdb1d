#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "src/core/base/ErrorCode.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/InGameState.h"

namespace Korvex {

class PlayerInfo;
struct BattleSaveDigestRequest;
struct CareerInstructionModel;

/// The match's records in the form the server keeps: the steal record of the pitch being played, the stamina lost in
/// the last play, and the small shared state of a real-time match. A match that the server simulates or keeps (the
/// career's digest games, real-time matches) sends these records; a solo match only reads the steal flag.
class InGameDigestManager final : public SingletonComponent<InGameDigestManager> {
public:
    /// The at-bat records of one inning of one side, in the order received.
    struct InningBattingData {
        std::vector<BattingData> Data;
    };
    /// The steal records of one inning of one side's runners.
    struct InningStealData {
        std::vector<StealData> Data;
    };
    /// Which side of an applied result is the local user's; NONE leaves the steal allowance alone.
    enum class UserHomeAndVisitor { HOME = 0, VISITOR = 1, NONE = 2 };

    static constexpr int kInningCount = 9;

    /// The 0-based inning and the half at which the playback of the stored result starts: those of the previous
    /// step-in point, or the top of the first inning.
    int StartInning() const { return m_StartInning; }
    HomeAway StartSide() const { return m_StartSide; }
    /// A step-in point is stored: the user takes over the match there.
    bool IsExistStepIn() const { return m_StepInCondition != nullptr; }
    /// The step-in point begins an inning: no strike, ball or out and nobody on base. False without a step-in point.
    bool IsStepInFirstInning() const;
    // The stored step-in point's values; zero without one.
    int StepInInning() const { return m_StepInCondition ? m_StepInCondition->inning : 0; }
    int StepInStrikeCount() const { return m_StepInCondition ? m_StepInCondition->strike : 0; }
    int StepInBallCount() const { return m_StepInCondition ? m_StepInCondition->ball : 0; }
    int StepInOutCount() const { return m_StepInCondition ? m_StepInCondition->out : 0; }
    /// 0 when the visitor bats at the step-in point, 1 when the home side does.
    int StepInBattingSide() const { return m_StepInCondition ? m_StepInCondition->topBottom : 0; }
    uint64_t StepInBatterId() const;
    std::vector<uint64_t> StepInRunnerIds() const;
    std::vector<uint64_t> StepInRunnerResponsibilityPitcherIds() const;
    /// Plays a battle result into the match: the inning tables, the score book's records and inning scores,
    /// substitutions, decision pitchers, steals, the status and allowances, and the field at the step-in point.
    void ApplyBattleResult(const BattleResultModel& battleResult, UserHomeAndVisitor homeOrVisitor);
    /// Tests: each report of a real-time match's pitch passes through `rewrite` before it is sent, as a client that
    /// keeps a score book of its own making would send it; empty for none. Forgotten at the engine's reset.
    static void RewriteSavesForTest(std::function<void(BattleSaveDigestRequest&)> rewrite);
    /// Hears each report of a real-time match's pitch as it goes to the server, once the pitch has landed in the score
    /// book: a referee, whose reports go nowhere, tells where its match stands after each pitch. Empty for none.
    /// Forgotten at the engine's reset.
    static void WatchSaves(std::function<void(const BattleSaveDigestRequest&)> watcher);
    /// Plays the stored battle result into the match.
    void ApplyBattleResultSelf() { ApplyBattleResult(m_BattleResult, UserHomeAndVisitor::NONE); }
    /// The at-bat records of an inning of the visitor (AWAY) or of the home side (any other value).
    const std::vector<BattingData>& GetBattingData(HomeAway homeAway, int inning) const;
    /// The 0-based inning in which the career's starting pitcher left the game, or -1.
    int GetStarterChangeInning() const;
    /// Sends the career step-in's at-bat and receives the continued battle result with the manager's next
    /// instruction and the grade of the last one; with `isAutoApply` the new result is played at once.
    void RequestBattleContinueDigest(Action onSuccess, Action onError, bool isAutoApply);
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
    void RegisterInningRecords(HomeAway side, const std::vector<BattingData>& records);
    void SetupSituation();

    int m_StartInning = 0;
    HomeAway m_StartSide = HomeAway::AWAY;
    std::array<InningBattingData, kInningCount> m_HomeInningBattingData;
    std::array<InningBattingData, kInningCount> m_AwayInningBattingData;
    std::array<InningStealData, kInningCount> m_HomeInningStealData;
    std::array<InningStealData, kInningCount> m_AwayInningStealData;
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
