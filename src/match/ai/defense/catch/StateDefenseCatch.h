#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class CatchData;

/// Own state of every catch layer. It ends the fielder's catch whenever a child reports `StateEnd` or another fielder
/// fumbles, and then gives him his next task: cover a base, go out as relay man, or go neutral. On a home-run ball it
/// also gives up the chase once the fence stands in his way.
class StateDefenseCatch final : public StateCharacter<DefenseControllerSkelton> {
public:
    static constexpr int CHECK_FREQUENCY = 6;

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    void ThinkNextTask();
    /// Nobody covers the base, or the owner is there at least 31 frames before its coverer and no pass is bound for
    /// it.
    bool CheckIsOwnerFittingForCover(BaseType base) const;

private:
    void CoverOrNeutral(BaseType base);

    int m_CheckTimer = 0;
    bool m_IsHomerun = false;
};

/// A last-moment attempt at a ball the fielder cannot field cleanly: a block, a dive, a jump straight up, or the
/// catcher's try at a foul pop-up. It ends once the attempt is over and the action allows.
class StateDefenseCatchTry final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Surrender, WaitAction)

    StateDefenseCatchTry();

    void OnEnter() override;
    void OnUpdate() override;
    void Initialize() override { m_SurrenderFrame = kNoSurrender; }

    int SurrenderFrame() const { return m_SurrenderFrame; }

    /// The squared reach of the catch geometry when the tree was built.
    const float TRY_CATCH_TRY_CHECK_DIST_SQR;
    const float TRY_CATCH_DIVING_CHECK_DIST_SQR;

private:
    static constexpr int kNoSurrender = 2147483647;

    int m_SurrenderFrame = kNoSurrender;
    Step m_Step = Step::Surrender;
};

/// Recovers the ball after the fielder's own fumble, or after he let it through: waits for the fumble motion, then
/// 30 updates, plans the catch of the loose ball anew, runs to it and hands over to the hit catch state.
class StateDefenseCatchError final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitTransAction, WaitError, ThinkCatch, MoveToCatch, Done)

    static constexpr int CHECK_FREQUENCY = 30;

    void OnEnter() override { Initialize(); }
    void OnUpdate() override;
    void Initialize() override;

    bool CheckToHit() const { return m_ToHit; }
    Step CurrentStep() const { return m_Step; }

    void WaitTransAction();
    void ThinkCatch();
    void MoveToCatch();

private:
    void ReplanLooseBall(Korvex::AI::CatchData& plan);

    Step m_Step = Step::WaitTransAction;
    bool m_ToHit = false;
    int16_t m_CheckTimer = 0;
};

/// An outfielder backing up the fielder who makes the catch, from 8 m beyond the ball's landing point.
class StateDefenseCatchBackup final : public StateCharacter<DefenseControllerSkelton> {
public:
    static constexpr float BACKUP_DISTANCE = 8.0f;

    void OnEnter() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override { m_ToThrow = false; }

    /// He caught the ball himself and throws it to the relay man.
    bool CheckToThrow() const { return m_ToThrow; }

    void Decelerate();

private:
    bool m_ToThrow = false;
};

/// The ball leaves the field: nothing to do.
class StateDefenseCatchOutOfField final : public StateCharacter<DefenseControllerSkelton> {};

}  // namespace Korvex::AI
