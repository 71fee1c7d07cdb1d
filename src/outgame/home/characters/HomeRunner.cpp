/*
 * Turns the touchpad's stick into the player's run through the home scene and tells listeners
 * about it. While enabled, the runner is subscribed to the static touch events: touch-down readies
 * the animator, a stick pushed past the idle zone starts the move, and touch-up stops it. Speed
 * follows the stick's length and is eased in after a sharp turn. Listeners hear of state changes,
 * speed and event areas entered, and the two at the end use this to launch home events and to play
 * footsteps.
 */
#include "src/outgame/home/characters/HomeRunner.h"

#include "engine/animation/Animator.h"
#include "engine/animation/NameHash.h"
#include "engine/physics/Collider.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/input/ZereController.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/characters/HomeScenery.h"

namespace Korvex {

REGISTER(HomeRunner)
REGISTER(RunnerEventListener)
REGISTER(HomeRunnerEvent)
REGISTER(HomeRunnerStepEvent)

namespace {

/// From a standing turn the runner reaches full speed within half a second.
constexpr float kSpeedRatePerSecond = 2;

}  // namespace

void HomeRunner::Setup(Ref<GameCharacterController> ctrl, Ref<SceneObject> ctrlTrans) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::vector<float>& config = data ? data->GetConfig(ConfigParameter::Home_Runner) : std::vector<float>{};
    // The third value is read, so a shorter list, or the empty one used without a data manager,
    // leaves the magnitudes as they were.
    if (config.size() > 2) SetMagnitudes(config[0], config[2]);  // the second value is not used
    m_ctrl = ctrl;
    m_ctrlTrans = ctrlTrans;
    m_startPos = Object().Position();
    if (m_ctrl) {
        if (const Ref<Engine::Collider> body = m_ctrl->GetComponent<Engine::Collider>()) {
            // The body collider sits on the controller's object, so its trigger event is forwarded
            // here by hand.
            body->OnTriggerEnter.Add(Bind(this, &HomeRunner::OnTriggerEnter));
        }
    }
}

void HomeRunner::SetMagnitudes(float idle, float jog) {
    m_idleMagnitude = idle;
    // The square lets OnTouch compare stick lengths without a root.
    m_idleSqrMagnitude = idle * idle;
    m_jogMagnitude = jog;
}

void HomeRunner::SetPosition(Vector3 pos) {
    if (m_ctrl) m_ctrl->SetPosition(pos);
}

void HomeRunner::SetLocalPosition(Vector3 pos) {
    if (m_ctrl) m_ctrl->SetLocalPosition(pos);
}

void HomeRunner::Visible() {
    if (m_ctrl) m_ctrl->Visible();
}

void HomeRunner::Hidden() {
    if (m_ctrl) m_ctrl->Hidden();
}

void HomeRunner::StartMove() {
    if (m_ctrl) {
        if (const Ref<Engine::Animator> animator = m_ctrl->MyAnimator()) animator->SetBool(ParamBoo_Touch, true);
    }
    ChangeState(State::Idle);
}

void HomeRunner::StopMove() {
    if (m_ctrl) {
        if (const Ref<Engine::Animator> animator = m_ctrl->MyAnimator()) animator->SetBool(ParamBoo_Touch, false);
        // A zero move clears the last motion given to the controller.
        m_ctrl->MovePosition({});
    }
    ChangeState(State::Idle);
}

void HomeRunner::ChangeState(State state) {
    if (state == m_state) return;
    for (const Ref<RunnerEventListener>& listener : m_listener) {
        // Listeners are told while m_state still holds the old state, and setting the same state
        // again tells them nothing.
        if (listener) listener->OnChangeState(state);
    }
    m_state = state;
}

float HomeRunner::CalcMoveSpeed(Vector2 stick) const {
    // Full speed comes at idle plus jog, not at jog. With an idle of 0.1 and a jog of 0.5, a stick
    // of 0.35 gives t = 0.5, halfway between MinSpeed and MaxSpeed.
    const float t = std::clamp((stick.Length() - m_idleMagnitude) / m_jogMagnitude, 0.0f, 1.0f);
    return Math::Lerp(MinSpeed, MaxSpeed, t);
}

void HomeRunner::OnTouchDown(Vector2 /*position*/) {
    StartMove();
}

void HomeRunner::OnTouchUp(Vector2 /*position*/) {
    StopMove();
}

void HomeRunner::OnTouch(Vector2 stick) {
    if (m_state == State::Move) {
        UpdateMove(stick);
        return;
    }
    // The idle zone matters only for starting; once moving, a shorter stick falls to MinSpeed
    // until the touch ends.
    if (stick.SqrLength() < m_idleSqrMagnitude) return;
    const Vector3 forward = Object().Forward();
    const Vector2 facing = Vector2(forward.x, forward.z).Normalized();
    // Maps the angle between stick and facing to a starting rate: 1 straight ahead, 0.5 at a right
    // angle, 0 for a full reversal. At 2 per second a right-angle start then needs 0.25 s to reach
    // full speed.
    m_speedRate = Math::Abs(Vector2::Dot(stick.Normalized(), facing) + 1) * 0.5f;
    ChangeState(State::Move);
}

void HomeRunner::UpdateMove(Vector2 stick) {
    if (m_speedRate < 1) m_speedRate = std::min(m_speedRate + kSpeedRatePerSecond * Time::Delta(), 1.0f);
    const float speed = CalcMoveSpeed(stick);
    const Vector2 v = stick.Normalized() * (speed * m_speedRate);
    if (m_ctrl && m_ctrlTrans) {
        Vector3 forward = m_ctrlTrans->Forward();
        Vector3 right = m_ctrlTrans->Right();
        // The stick is read relative to m_ctrlTrans: up is its forward, sideways its right.
        m_ctrl->MovePosition(forward * v.y + right * v.x);
    }
    for (const Ref<RunnerEventListener>& listener : m_listener) {
        if (listener) listener->OnMove(speed * m_speedRate);
    }
}

void HomeRunner::OnTriggerEnter(Ref<Engine::Collider> other) {
    // Areas entered while idle raise no event, so being placed inside one does not set it off.
    if (m_state != State::Move || !other) return;
    const Ref<HomeEventCollision> area = other->GetComponent<HomeEventCollision>();
    if (!area) return;
    for (const Ref<RunnerEventListener>& listener : m_listener) {
        if (listener) listener->OnHitEvent(area->Index());
    }
}

void HomeRunner::Subscribe(bool subscribe) {
    // Disabling and destroying both unsubscribe; the flag makes the second call do nothing.
    if (subscribe == m_isSettedTouchpadListener) return;
    m_isSettedTouchpadListener = subscribe;
    if (subscribe) {
        ZereController::onZereTouchDownE().Add(Bind(this, &HomeRunner::OnTouchDown));
        ZereController::onZereTouchE().Add(Bind(this, &HomeRunner::OnTouch));
        ZereController::onZereTouchUpE().Add(Bind(this, &HomeRunner::OnTouchUp));
    } else {
        ZereController::onZereTouchDownE().RemoveAll(Ref<const Referable>(this));
        ZereController::onZereTouchE().RemoveAll(Ref<const Referable>(this));
        ZereController::onZereTouchUpE().RemoveAll(Ref<const Referable>(this));
    }
}

void HomeRunner::OnEnabled() {
    Subscribe(true);
}

void HomeRunner::OnDisabled() {
    Subscribe(false);
}

void HomeRunner::OnDestroyed() {
    Subscribe(false);
}

void HomeRunner::OnAppPause(bool isPaused) {
    if (!isPaused) StopMove();  // back from a pause with the finger no longer down
}

void HomeRunnerEvent::OnHitEvent(int index) {
    const Ref<HomeManager> manager = HomeManager::I();
    // The runner stops only when the manager reports that the event was executed; otherwise it
    // runs on through the area.
    if (manager && manager->ExecuteEvent(index) && m_runner) m_runner->StopMove();
}

void HomeRunnerStepEvent::OnMove(float speed) {
    // A speed exactly at FastBorder already takes the fast interval.
    const float interval = speed >= FastBorder ? FastInterval : NormalInterval;
    if (m_time < interval) return;
    // The timer restarts from zero, so time beyond the interval is not carried into the next step.
    m_time = 0;
    ++m_steps;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Home::Player_Walk_Turf, 1, false);
}

}  // namespace Korvex
