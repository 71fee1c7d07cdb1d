#pragma once

#include "src/data/records/BattleRecords.h"
#include "src/match/flow/states/NormalGameStateBase.h"
#include "src/match/online/IMatchSync.h"

namespace Korvex {

/// Base of the states at which both sides of a real-time match meet before going on. A state does its own work
/// first; then each side announces that it waits, the batting side gives the signal to go, and both leave together.
/// Without a live peer the meeting is skipped.
class NormalGameStateSynchronizeBase : public NormalGameStateBase {
public:
    static constexpr float SYNC_WAIT_TIME_DEFAULT = 20.0F;
    NESTED_ENUM(Step, int, DerivedProcess, CheckWait, CheckGo, End)

    /// `requestStateId` is the state whose peer status is awaited; Num stands for the state's own.
    NormalGameStateSynchronizeBase(InGameState id, Ref<NormalGameDirector> director,
                                   InGameState requestStateId = InGameState::Num)
        : NormalGameStateBase(id, director),
          m_RequestStateId(requestStateId == InGameState::Num ? id : requestStateId) {}

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// True while the meeting may go on; once the time since entry passes the limit, reports the failure and is false.
    bool CheckTimeOut();

    InGameState RequestStateId() const { return m_RequestStateId; }
    /// The batting side gives the signal to go.
    static bool IsGoSender();
    bool IsIgnoreNetwork() const { return m_IsIgnoreNetwork; }
    void SetIsIgnoreNetwork(bool value) { m_IsIgnoreNetwork = value; }
    bool IsOtherPartyWaiting() const { return m_IsOtherPartyWaiting; }
    void SetIsOtherPartyWaiting(bool value) { m_IsOtherPartyWaiting = value; }
    Step CurrentStep() const { return m_Step; }

protected:
    /// The state's own entry work; may set `IsIgnoreNetwork` to skip the meeting for this entry.
    virtual void ExecuteOnEnter() {}
    /// The state's own per-frame work: true once the meeting may begin.
    virtual bool ExecuteOnStay() { return true; }
    /// Run every frame once the meeting has ended; as a rule it finishes the state.
    virtual void ExecuteOnTrans() {}
    virtual void ExecuteOnExit() {}

    void UpdateTargetStatus();
    void OnTargetChangeWait();
    void OnTargetChangeGo();

    float m_SyncWaitTimeOut = SYNC_WAIT_TIME_DEFAULT;
    InGameState m_RequestStateId;
    IMatchSync::SynchronizeStatus m_TargetStatus = IMatchSync::SynchronizeStatus::None;
    bool m_CheckNetwork = false;
    Step m_Step = Step::DerivedProcess;
    double m_EnterTime = 0;

private:
    bool m_IsIgnoreNetwork = false;
    bool m_IsOtherPartyWaiting = false;
};

/// Makes the match ready for its first pitch once loading has ended, then goes on to the first batter, to the digest
/// of a career match or to waiting for the peer of a continued real-time match.
class NormalGameStateStart final : public NormalGameStateSynchronizeBase {
public:
    static constexpr InGameState BatterNextState = InGameState::BatterNext;

    explicit NormalGameStateStart(Ref<NormalGameDirector> director)
        : NormalGameStateSynchronizeBase(InGameState::Start, director) {}

    /// Installs the normal game's handlers on the match event bus.
    static void SetupEventCallbacks();

protected:
    void ExecuteOnEnter() override;
    void ExecuteOnExit() override;

private:
    /// The pitcher in his introduction pose for his throwing hand, the catcher in his default pose.
    void PosePitcherAndCatcher();
};

/// Warms the ball system up.
class NormalGameStateLoadSynchronize final : public NormalGameStateBase {
public:
    explicit NormalGameStateLoadSynchronize(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::LoadSynchronize, director) {}
    void OnEnter() override;
    void OnStay() override { Finish(InGameState::Next, true); }
};

/// Ends the loading screens once the match is loaded.
class NormalGameStateLoad final : public NormalGameStateBase {
public:
    explicit NormalGameStateLoad(Ref<NormalGameDirector> director) : NormalGameStateBase(InGameState::Load, director) {}
    void OnEnter() override;
    void OnStay() override { Finish(InGameState::Next, true); }
    void OnExit() override;
};

class NormalGameStateGotoQuest3D final : public NormalGameStateBase {
public:
    explicit NormalGameStateGotoQuest3D(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::GotoQuest3D, director) {}
    void OnEnter() override;
};

/// Restores the match phase of a resumed match.
class NormalGameStateResumeSetup final : public NormalGameStateBase {
public:
    explicit NormalGameStateResumeSetup(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::ResumeSetup, director) {}
    void OnEnter() override;
};

/// Fixes the rules of innings for the mode and puts both batting cursors on the last slot.
class NormalGameStateInitializeSetup final : public NormalGameStateBase {
public:
    explicit NormalGameStateInitializeSetup(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::InitializeSetup, director) {}
    void OnEnter() override;
};

/// Starts the stadium's sound and the commentary, and loads the match's loading screen.
class NormalGameStateSetupBeforeLoading final : public NormalGameStateBase {
public:
    explicit NormalGameStateSetupBeforeLoading(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::SetupBeforeLoading, director) {}
    void OnEnter() override;
};

/// Brings a client back into a real-time match that it left: the returning client announces itself, the client that
/// stayed accepts it, the saved situation is loaded from the server and both go on from a state both can meet at.
class NormalGameStateWaitForParticipant final : public NormalGameStateSynchronizeBase {
public:
    NESTED_ENUM(Step, int, WaitForAcceptance, Load, Wait)
    static constexpr float kParticipantWaitTimeOut = 30.0F;

    explicit NormalGameStateWaitForParticipant(Ref<NormalGameDirector> director)
        : NormalGameStateSynchronizeBase(InGameState::WaitForParticipant, director) {
        m_SyncWaitTimeOut = kParticipantWaitTimeOut;
    }

    /// The states at which both sides can meet again.
    static bool IsValidDestination(InGameState dest);
    /// Where the match goes on after the meeting.
    InGameState NextState() const { return m_Next; }
    Step ParticipantStep() const { return m_ParticipantStep; }

    void WaitingComplete();
    void LoadSituation();
    void OnSendComplete();
    /// Goes on from the situation loaded from the server.
    void OnSituationLoaded(BattleResultModel::BattleStatus status, bool isExistStepIn);

protected:
    void ExecuteOnEnter() override;
    bool ExecuteOnStay() override;
    void ExecuteOnTrans() override;
    void ExecuteOnExit() override;

private:
    // The steps of the rejoining itself, beside the barrier's own.
    Step m_ParticipantStep = Step::WaitForAcceptance;
    InGameState m_Next = InGameState::Start;
};

}  // namespace Korvex
