/*
 * Fills the state machine of HomeNpc for three kinds of figure: one that stands, one that wanders
 * and a mascot that wanders. A wanderer cycles between waiting and walking, driven by routines
 * that set a finished flag, and being chosen sends it back to idle until it is let go. Touch
 * reactions end by watching the animator rather than a timer. The state objects live as long as
 * the pool and are entered again and again, so each clears its flags and stops its wait or walk in
 * OnEnd.
 */
#include "src/outgame/home/characters/HomeNpcKinds.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace Korvex {

REGISTER(HomeStandNpc)
REGISTER(HomeMoveNpc)
REGISTER(HomeMascotNpc)

namespace {

constexpr float kTurnBackSeconds = 0.5f;
constexpr float kWatchSeconds = 0.5f;
constexpr float kShortestWait = 3;
constexpr float kLongestWait = 5;
constexpr float kWanderReach = 3;
constexpr float kSphereRadius = 0.5f;
constexpr float kShortestStepSqr = 0.01f;
constexpr float kWalkTurnSeconds = 0.25f;
constexpr float kWalkSpeed = 1.25f;

using NpcState = HomeNpc::StateBase;

// It has no transitions, so a standing figure stays here until a touch calls ChangeState from
// outside.
class IdleState final : public NpcState {};

/// Plays "Touch" and reports when the animator has entered that state and left it again.
class TouchState : public NpcState {
public:
    bool IsFinished() const { return m_isExecute && !Owner()->IsPlayingAnimation(HomeNpc::AnimationType::Touch); }

protected:
    void OnStart() override { Owner()->TriggerTouchAnimation(); }
    void OnUpdate() override {
        // The trigger may take a while to reach the animator. Without this flag IsFinished would
        // be true before the animation had even begun.
        if (!m_isExecute && Owner()->IsPlayingAnimation(HomeNpc::AnimationType::Touch)) m_isExecute = true;
    }
    void OnEnd() override { m_isExecute = false; }

private:
    bool m_isExecute = false;
};

class StandTouchState final : public TouchState {
protected:
    void OnSetup() override {
        AddTransition(HomeStandNpc::StateIndex::Idle, [this] { return IsFinished(); });
    }
};

class MoveIdleState final : public NpcState {
protected:
    void OnSetup() override {
        AddTransition(HomeMoveNpc::StateIndex::Wait, [this] { return !Owner()->IsSelect(); });
    }
};

class WaitState final : public NpcState {
protected:
    void OnSetup() override {
        // Being chosen is tested first, so it wins when the wait runs out in the same frame.
        AddTransition(HomeMoveNpc::StateIndex::Idle, [this] { return Owner()->IsSelect(); });
        AddTransition(HomeMoveNpc::StateIndex::Move, [this] { return m_isFinished; });
    }
    void OnStart() override {
        const float seconds = Engine::Random::Range(kShortestWait, kLongestWait);
        m_wait = Owner()->StartRoutine(Owner()->Wait(seconds, [this] { m_isFinished = true; }));
    }
    void OnEnd() override {
        // A wait left running would set the flag during a later visit and cut that one short.
        m_wait.Stop();
        m_isFinished = false;
    }

private:
    bool m_isFinished = false;
    RoutineHandle m_wait;
};

/// The free step from p toward the target: all of it, or none when a sphere on the way meets a wall or a tap area.
Vector3 FreeStep(const Vector3& p, const Vector3& target) {
    const Vector3 d = target - p;
    const float length = d.Length();
    const Vector3 direction = d.Normalized();
    // The mask holds one layer, and any hit along the full length cancels the whole step; the
    // figure does not walk up to the obstacle.
    if (Engine::Physics::SphereCast(p, kSphereRadius, direction, length, 1 << HomeMoveNpc::kWallLayer)) {
        return Vector3();
    }
    if (Engine::Physics::SphereCast(p, kSphereRadius, direction, length, 1 << HomeMoveNpc::kTapAreaLayer)) {
        return Vector3();
    }
    return d;
}

class MoveState final : public NpcState {
protected:
    void OnSetup() override {
        AddTransition(HomeMoveNpc::StateIndex::Idle, [this] { return Owner()->IsSelect(); });
        AddTransition(HomeMoveNpc::StateIndex::Wait, [this] { return m_isFinished; });
    }
    void OnStart() override {
        HomeNpc& npc = *Owner();
        // One draw to an expression: x first, then z.
        const float x = Engine::Random::Range(-kWanderReach, kWanderReach);
        const float z = Engine::Random::Range(-kWanderReach, kWanderReach);
        // The offset is taken from the start position, not the current one, so walks never drift
        // away. x and z each reach 3 units, which puts a corner of the square about 4.2 units out.
        const Vector3 target = npc.StartPos() + Vector3(x, 0, z);
        const Vector3 p = npc.Object().Position();
        const Vector3 destination = p + FreeStep(p, target);
        const Vector3 m = destination - p;
        // A blocked step has length zero and ends the state at once, so the next frame goes back
        // to waiting. The limit of 0.01 is squared, a step of 0.1 units, and it also keeps a zero
        // direction from LookRotation and a zero duration from Move.
        if (m.SqrLength() <= kShortestStepSqr) {
            m_isFinished = true;
            return;
        }
        npc.StartRoutine(npc.Rotate(npc.Object().Rotation(), Quaternion::LookRotation(m), kWalkTurnSeconds, {}));
        m_move = npc.StartRoutine(npc.Move(p, destination, kWalkSpeed, [this] { m_isFinished = true; }));
        npc.StartWalkAnimation();
    }
    void OnEnd() override {
        // When the figure is chosen in mid-walk, this leaves it where it stands.
        m_move.Stop();
        Owner()->StopWalkAnimation();
        m_isFinished = false;
    }

private:
    bool m_isFinished = false;
    RoutineHandle m_move;
};

class MoveTouchState : public TouchState {
protected:
    void OnSetup() override {
        // The narrower condition must come first; after the plain IsFinished() test it would never
        // be reached.
        AddTransition(HomeMoveNpc::StateIndex::Idle, [this] { return Owner()->IsSelect() && IsFinished(); });
        AddTransition(HomeMoveNpc::StateIndex::Wait, [this] { return IsFinished(); });
    }
};

class MascotTouchState final : public MoveTouchState {
public:
    void SetFinishAction(Action action) { m_onFinishAction = std::move(action); }

protected:
    void OnEnd() override {
        MoveTouchState::OnEnd();
        // The action runs on every exit from the touch state, also when OnResume forces idle. For
        // the mascot it calls Choice(false) while ChangeState is still under way, so an idle
        // entered next finds the figure unchosen and moves on to waiting.
        if (m_onFinishAction) m_onFinishAction();
    }

private:
    Action m_onFinishAction;
};

}  // namespace

void HomeStandNpc::OnSetupState(StatePool& pool) {
    pool[StateIndex::Idle] = std::make_unique<IdleState>();
    pool[StateIndex::Touch] = std::make_unique<StandTouchState>();
}

void HomeStandNpc::OnChoice(bool isChoice) {
    // An inactive figure skips the turn and the look, but Choice still records the new flag.
    if (!Object().ActiveInHierarchy()) return;
    if (isChoice) {
        TurnToRotateTarget();
    } else {
        StartRoutine(Rotate(Object().Rotation(), Quaternion::LookRotation(StartDir()), kTurnBackSeconds, {}));
    }
    WatchSwitch(!isChoice, kWatchSeconds);
}

void HomeMoveNpc::OnSetupState(StatePool& pool) {
    pool[StateIndex::Idle] = std::make_unique<MoveIdleState>();
    pool[StateIndex::Wait] = std::make_unique<WaitState>();
    pool[StateIndex::Move] = std::make_unique<MoveState>();
    pool[StateIndex::Touch] = std::make_unique<MoveTouchState>();
}

void HomeMoveNpc::OnChoice(bool isChoice) {
    if (!Object().ActiveInHierarchy()) return;
    // There is no turn back on release, since the next walk sets its own heading.
    if (isChoice) TurnToRotateTarget();
    WatchSwitch(!isChoice, kWatchSeconds);
}

void HomeMascotNpc::OnSetupState(StatePool& pool) {
    HomeMoveNpc::OnSetupState(pool);
    auto touch = std::make_unique<MascotTouchState>();
    touch->SetFinishAction(Bind(this, &HomeMascotNpc::OnFinishTouchState));
    // This replaces the touch state the base put in the pool; states are set up only after
    // OnSetupState returns, so the replaced one was never in use.
    pool[StateIndex::Touch] = std::move(touch);
}

}  // namespace Korvex
