#pragma once

#include <array>
#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/defense/CatcherSelector.h"
#include "src/match/ai/tree/Message.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

/// The match's one AI master: it owns the blackboard, the catch selection and the pool, gives every character of a
/// pitch its state tree, turns the play events into messages for the runners and fielders, lends and takes back
/// actions, and answers questions about the whole defense and offense.
class InGameAIMaster final : public SingletonComponent<InGameAIMaster>, public ISupervisedAfterBatting {
public:
    struct AICorrespondenceData {
        RoleType Role = RoleType::Unassigned;
        Pool::AIType AIType = Pool::AIType::Pitcher;
        Korvex::BaseType BaseType = Korvex::BaseType::Home;
    };

    /// Line type i is the band from value i+1 up to value i, in degrees; positive toward first base.
    static constexpr std::array<float, 10> AngleThreshouldsForInnerDefenseBattingLineType = {
        45.0f, 40.0f, 30.0f, 15.0f, 5.0f, -5.0f, -15.0f, -30.0f, -40.0f, -45.0f};

    void OnDestroyed() override;
    void OnFrame() override;

    /// By the match scene's set-up.
    void Setup();
    /// Between plays, around replays and in quests and training: nothing lent, nothing planned.
    void Clear();

    /// Gives every character of the coming pitch its tree.
    void SetupBasicAI();
    void SetRunnerAITo(Ref<RunnerControllerSkelton> target);

    void OnPitcherRelease();
    void OnImpact();
    /// A play without a batted ball, such as a steal.
    void OnStealEtc();
    void OnCatch(Ref<DefenseControllerSkelton> ballCatcher, bool isBattedBall);
    void OnFoul() { SendMessageToAI(MessageID::Foul, nullptr, nullptr, BaseType::Home); }
    void OnFlyOut() { SendMessageToAI(MessageID::FlyCatched, nullptr, nullptr, BaseType::Home); }
    void On3Out() { SendMessageToAI(MessageID::ChangeFor3Out, nullptr, nullptr, BaseType::Home); }
    void OnHomerun() { SendMessageToAI(MessageID::Homerun, nullptr, nullptr, BaseType::Home); }
    void OnCatcherCatch() { SendMessageToAI(MessageID::CatcherCatch, nullptr, nullptr, BaseType::Home); }
    void OnWalkOff();
    /// The match flow announces the end of the play; the master waits for the ball to be held.
    void EndOnePlay() { m_WaitingEndOnePlay = true; }
    void OnGoToBase(Ref<DefenseControllerSkelton> defense, BaseType targetBase);
    void SetBaseCover(Ref<DefenseControllerSkelton> cover, BaseType baseType);
    Ref<DefenseControllerSkelton> GetBaseCover(BaseType baseType);
    void OnCatchError(Ref<DefenseControllerSkelton> defense, bool fumble);
    void OnThrowError();
    void OnCatchPosture(Ref<DefenseControllerSkelton> defense, bool isFlyCatchWithNoError);

    /// To every runner still in play, then to every fielder.
    void SendMessageToAI(MessageID id, Ref<DefenseControllerSkelton> defense, Ref<RunnerControllerSkelton> runner,
                         BaseType targetBase);
    IActionEntity* GetAction(ActionID id) { return m_Pool->SpawnAction(id); }
    template <class T>
    T* GetAction() {
        return m_Pool->SpawnAction<T>();
    }
    void ReturnAction(IActionEntity* action) {
        if (action) m_Pool->ReturnAction(action);
    }

    Ref<AI::Blackboard> GetBlackboard() const { return m_Blackboard; }
    Pool& GetPool() { return *m_Pool; }
    bool IsEndCatcherSelection() const { return m_CatcherSelector && m_CatcherSelector->IsEndSelection(); }
    /// Random catch errors happen unless the fielding side trails.
    bool IsErrorEnabled() const;
    static bool IsErrorEnabled(int homeScore, int awayScore, bool isTop);

    // Questions about the catch plans and the runners.
    bool IsAllFielderDecidesCatchStance() const;
    bool IsAllOutFielderDecidesCatchStance() const;
    bool IsAnyFielderDecidesCatchFly() const;
    bool IsInfielderDecidesCatchFly() const;
    Ref<DefenseControllerSkelton> GetOutFielderDecidesCatchFly() const;
    bool IsAllFielderGiveUpToCatchFly() const;
    bool IsAllInfielderGiveUpToCatch() const;
    bool IsExistBackupToCatch() const;
    /// Whether this fielder has the ball first: the earlier catch wins, then the shorter run, then the higher index.
    bool IsBallCatchRole(DefenseIndex index) const;
    int GetMinCatchFrame() const;
    /// Every runner still in play has stopped.
    bool IsEndOnePlay() const;
    bool IsNextPlayRunnerStealFor4BB() const;

    /// Infield or outfield, from the landing point and whether an infielder gets there before it lands.
    void JudgeInfieldOrOutfield();
    /// The break-infield band of a ball's direction in degrees, if any.
    static std::optional<int> LineTypeOfAngle(float degrees);

    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override;
    void UpdateMe() override;
    void OnEndSupervised() override { m_IsSupervised = false; }

    bool CanPitch = false;
    bool IsSetup = false;

protected:
    void Initialize() override;

private:
    void AggregateBasicInfo();
    void InvokeAI();
    void CheckBreakInfield();
    void CheckDecideChaseBigShot();
    void CheckEndOnePlay();
    const DefenseWork& Work() const { return m_Blackboard->DefenseWork(); }
    const CatchData& Plan(DefenseIndex index) const { return Work().GetCatchData(index); }

    static const std::array<AICorrespondenceData, 7> m_AICoTblDefense;
    static const std::array<AICorrespondenceData, 3> m_AICoTblRunner;

    bool m_WaitingEndOnePlay = false;
    Ref<AI::CatcherSelector> m_CatcherSelector;
    std::array<DefenseIndex, 9> defenseIndexes{};
    Message m_SendMsg;
    bool m_CheckBreakInfield = false;
    bool m_CheckDecideChaseBigShot = false;
    std::array<RoleType, 2> m_TmpRoleArray{};
    Ref<AI::Blackboard> m_Blackboard;
    std::unique_ptr<Pool> m_Pool;
    bool m_IsSupervised = false;

    REFLECT(InGameAIMaster, Component)
};

}  // namespace Korvex::AI
