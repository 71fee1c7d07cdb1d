#pragma once

#include <vector>

#include "engine/animation/NameHash.h"
#include "src/Prelude.h"

namespace Engine {
class Collider;
}

namespace Korvex {

class GameCharacterController;
class RunnerEventListener;

/// The user's leader walking and running on the home field, steered with the touch pad's stick relative to the home
/// camera. It tells its listeners of its state, its speed and the event areas it walks into.
class HomeRunner final : public Component {
public:
    NESTED_ENUM(State, int, Idle = 0, Move = 1)

    static constexpr float MinSpeed = 1.25f;
    static constexpr float MaxSpeed = 5.5f;
    /// The avatar's bool while a finger is down.
    static constexpr Engine::AnimationId ParamBoo_Touch{"Touch"};

    void Setup(Ref<GameCharacterController> ctrl, Ref<SceneObject> ctrlTrans);
    void AddListener(Ref<RunnerEventListener> listener) { m_listener.push_back(listener); }
    void SetPosition(Vector3 pos);
    void SetLocalPosition(Vector3 pos);
    void ResetPosition() { SetPosition(m_startPos); }
    void Visible();
    void Hidden();
    void StartMove();
    void StopMove();
    void ChangeState(State state);
    /// Speed from the stick's length: the minimum at the idle length, the maximum a jog length further.
    float CalcMoveSpeed(Vector2 stick) const;

    void OnTouchDown(Vector2 position);
    void OnTouch(Vector2 stick);
    void OnTouchUp(Vector2 position);

    State CurrentState() const { return m_state; }
    float SpeedRate() const { return m_speedRate; }
    void SetMagnitudes(float idle, float jog);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppPause(bool isPaused) override;

private:
    void UpdateMove(Vector2 stick);
    void OnTriggerEnter(Ref<Engine::Collider> other);
    void Subscribe(bool subscribe);

    State m_state = State::Idle;
    Vector3 m_startPos;
    std::vector<Ref<RunnerEventListener>> m_listener;
    Ref<GameCharacterController> m_ctrl;
    Ref<SceneObject> m_ctrlTrans;
    bool m_isSettedTouchpadListener = false;
    float m_speedRate = 0;
    float m_idleMagnitude = 0;
    float m_idleSqrMagnitude = 0;
    float m_jogMagnitude = 1;

    REFLECT(HomeRunner, Component)
};

/// Hears what the runner does.
class RunnerEventListener : public Component {
public:
    Ref<HomeRunner> Runner() const { return m_runner; }
    virtual void OnChangeState(HomeRunner::State state) {}
    virtual void OnHitEvent(int index) {}
    virtual void OnMove(float speed) {}

    void OnStarted() override { m_runner = GetComponent<HomeRunner>(); }

protected:
    Ref<HomeRunner> m_runner;

    REFLECT(RunnerEventListener, Component)
};

/// Runs the home event of an area the runner walks into, and stops him when it runs.
class HomeRunnerEvent final : public RunnerEventListener {
public:
    void OnHitEvent(int index) override;

    REFLECT(HomeRunnerEvent, RunnerEventListener)
};

/// Footsteps: quicker ones from 2.8 m/s.
class HomeRunnerStepEvent final : public RunnerEventListener {
public:
    static constexpr float FastInterval = 0.34f;
    static constexpr float NormalInterval = 0.53f;
    static constexpr float FastBorder = 2.8f;

    void OnMove(float speed) override;
    void OnFrame() override { m_time += Time::Delta(); }
    int Steps() const { return m_steps; }

private:
    float m_time = 0;
    int m_steps = 0;

    REFLECT(HomeRunnerStepEvent, RunnerEventListener)
};

}  // namespace Korvex
