/*
 * Drives a match camera after a target, one fixed step at a time. A begin call stores the target
 * and flags; the fixed step then picks either the smoothed follow or hand mode, which places the
 * camera at an offset from the target. Both read the shared trace flags, and poses go through the
 * physics body when one is attached, else straight to the object. A contact of the body clears the
 * trace flag, while stopping disables the component and leaves the flag set. The remaining helpers
 * compute zoom, damping and the board result view.
 */
#include "src/match/presentation/camera/tracers/TargetTracer.h"

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"

namespace Korvex {

REGISTER(TargetTracer)

namespace {

// The time setting of the per-frame damped move of hand mode.
constexpr float kHandlyMoveTime = 0.35F;
// Within this horizontal distance (squared) the catcher or umpire would fill the screen.
constexpr float kDefenseHideDistanceSqr = 1;

}  // namespace

void TargetTracer::OnStarted() {
    m_BasePosition = Object().Position();
    TakeBody();
    if (m_Rigidbody) m_Rigidbody->SetInterpolate(true);
    OnStart();
}

// Can be called repeatedly: the same body returns early, so the contact handler is not added
// twice. When the body has changed, the old one loses its handler before the new one gets it.
void TargetTracer::TakeBody() {
    const Ref<Engine::Body> body = GetComponent<Engine::Body>();
    if (body == m_Rigidbody) return;
    if (m_Rigidbody) m_Rigidbody->OnCollision.RemoveAll(Ref<TargetTracer>(this));
    m_Rigidbody = body;
    if (body) body->OnCollision.Add(Bind(this, [this](const Engine::CastHit&) { OnBodyContact(); }));
}

void TargetTracer::OnFrame() {
    if (m_IsTrace) OnUpdate();
}

void TargetTracer::FixedStepHandler() {
    if (!m_IsTrace) return;
    if (m_Handly) {
        UpdateHandly();
    } else {
        FollowTarget(Time::FixedDelta());
    }
}

void TargetTracer::Stop() {
    EndTrace();
}

// Unlike BeginTraceInternal, this neither enables the component nor runs a first step, and it
// leaves the watch type and m_isMove as they were.
void TargetTracer::BeginTrace(Ref<SceneObject> target) {
    TakeBody();
    m_Target = std::move(target);
    m_Warp = true;
    m_isLookAt = true;
    m_IsTrace = true;
}

void TargetTracer::EndTrace() {
    SetEnabled(false);
}

// The component stays enabled here; only the trace flag drops. Clearing both velocities keeps the
// contact from leaving the body drifting or spinning.
void TargetTracer::OnBodyContact() {
    m_IsTrace = false;
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity(Vector3::Zero);
        m_Rigidbody->SetAngularVelocity(Vector3::Zero);
    }
}

void TargetTracer::BeginTraceInternal(Ref<SceneObject> target, BatterOrPitcher watchType, bool warp, bool lookAt) {
    TakeBody();
    if (warp && target) Object().SetPosition(target->Position());
    SetEnabled(true);
    m_WatchType = watchType;
    m_IsTrace = true;
    m_Target = std::move(target);
    m_Warp = warp;
    m_isLookAt = lookAt;
    m_isMove = true;
    // Runs the first step at once, so every flag above must be set before this call.
    FixedStepHandler();
}

void TargetTracer::BeginTraceInternal(const Vector3& startPosition, Ref<SceneObject> target, BatterOrPitcher watchType,
                                      bool warp, bool lookAt) {
    TakeBody();
    if (warp) Object().SetPosition(startPosition);
    SetEnabled(true);
    m_WatchType = watchType;
    m_IsTrace = true;
    m_Target = std::move(target);
    m_Warp = warp;
    m_isLookAt = lookAt;
    m_isMove = true;
    FixedStepHandler();
}

void TargetTracer::FollowTarget(float deltaTime) {
    if (deltaTime <= 0 || !m_Target) return;
    const Vector3 position = Object().Position();
    const Vector3 target = m_Target->Position();
    // Covers a share of the remaining way: at speed 3 and a step of 0.02 s, 6% of it. The look
    // direction below still starts from the position before this move.
    PhysicsMove(Vector3::Lerp(position, target + Offset, m_MoveSpeed * deltaTime));
    const Vector3 lookPoint = m_isLookAt ? target : target + m_PivotOffset;
    const Quaternion goal = Quaternion::LookRotation(lookPoint - position, m_RollUp);
    // A tilted up vector lasts for one step; whoever wants a roll has to set it again before the
    // next.
    m_RollUp = Vector3::Up;
    PhysicsRotate(Quaternion::Lerp(BodyRotation(), goal, m_TurnSpeed * deltaTime));
}

void TargetTracer::ForceFollowTarget(int frames) {
    // Takes one large step worth that many frames, not that many small ones.
    if (m_IsTrace && !m_Handly) FollowTarget(static_cast<float>(frames) * Time::FixedDelta());
}

void TargetTracer::WatchTarget(const Vector3& point) {
    Vector3 offset = Offset;
    // Offsets are written for the batter's side; watching the pitcher mirrors them along z.
    if (m_WatchType == BatterOrPitcher::Pitcher) offset.z = -offset.z;
    PhysicsMove(point + offset);
    Object().LookAt(point);
}

Vector3 TargetTracer::GetPivotOffset() const {
    if (InGameManager::I() && InGameManager::IsBattingPhase()) return m_PivotOffset;
    return Vector3::Zero;
}

void TargetTracer::UpdateHandly() {
    if (!m_Target) return;
    Vector3 offset = Offset;
    if (m_WatchType == BatterOrPitcher::Pitcher) offset.z = -offset.z;
    const Vector3 direction = offset.Normalized();
    const Vector3 target = m_Target->Position();
    Vector3 position = target + offset;
    if (target.y < m_MinHeight && direction.y != 0) {
        // Slides the camera along the offset direction until it is as high as if the target stood
        // at the minimum height. With offset (0, 3, -4), target height 1 and minimum 10, it moves
        // 9 / 0.6 = 15 along (0, 0.6, -0.8), adding (0, 9, -12).
        position = position + direction * ((m_MinHeight - target.y) / direction.y);
    }
    // Without m_isMove the camera neither moves nor turns.
    if (!m_isMove) return;
    // In hand mode this flag means looking at the ball, not at the target; with no ball the
    // rotation is left alone.
    if (m_isLookAt) {
        const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
        if (ball) Object().LookAt(TracerWorld::BallPosition());
    } else {
        Object().LookAt(target + GetPivotOffset());
    }
    if (m_Warp) {
        PhysicsMove(position);
    } else {
        Engine::Tweens::Move(Ref<SceneObject>(Object()), position, kHandlyMoveTime);
    }
}

void TargetTracer::ProcDefenseVisible() {
    const Vector3 body = BodyPosition();
    Vector3 catcher;
    if (TracerWorld::CatcherPosition(catcher)) {
        TracerWorld::SetCatcherVisible(InGameExtension::HorizontalLengthSqr(catcher, body) > kDefenseHideDistanceSqr);
    }
    Vector3 umpire;
    if (TracerWorld::UmpirePosition(umpire)) {
        const bool far = InGameExtension::HorizontalLengthSqr(umpire, body) > kDefenseHideDistanceSqr;
        if (far != TracerWorld::IsUmpireShowed()) TracerWorld::SetUmpireShowed(far);
    }
}

float TargetTracer::DistanceZoom(float distance, float baseFov, float minFov, float baseDistance, float minDistance) {
    // With fields of view 60 and 20, base distance 30 and minimum distance 40, a distance of 50
    // gives factor 0.5 and a view of 40. A zero minimum distance switches at the base distance
    // instead of dividing by zero.
    const float factor = minDistance != 0 ? (distance - baseDistance) / minDistance : (distance > baseDistance ? 1 : 0);
    return Math::Lerp(baseFov, minFov, factor);
}

float TargetTracer::DampedApproach(float value, float target, float speed) {
    return value + (target - value) * speed * Time::Delta();
}

Vector3 TargetTracer::DampedApproach(const Vector3& value, const Vector3& target, float speed) {
    return value + (target - value) * (speed * Time::Delta());
}

Vector3 TargetTracer::BodyPosition() const {
    return m_Rigidbody ? m_Rigidbody->Position() : Object().Position();
}

Quaternion TargetTracer::BodyRotation() const {
    return m_Rigidbody ? m_Rigidbody->Rotation() : Object().Rotation();
}

void TargetTracer::PhysicsMove(const Vector3& position) {
    if (m_Rigidbody) {
        m_Rigidbody->MovePosition(position);
    } else {
        Object().SetPosition(position);
    }
}

void TargetTracer::PhysicsRotate(const Quaternion& rotation) {
    if (m_Rigidbody) {
        m_Rigidbody->MoveRotation(rotation);
    } else {
        Object().SetRotation(rotation);
    }
}

Ref<Engine::Camera> TargetTracer::OwnCamera() const {
    return GetComponent<Engine::Camera>();
}

Ref<SceneObject> TargetTracer::HomeBase() const {
    return TracerWorld::BaseNode(BaseType::Home);
}

void TargetTracer::BeginBoardResult(const Vector3& targetPosition, float& timer, Vector3& storedTarget) {
    timer = 0;
    storedTarget = targetPosition;
    // The timer and the target are stored first because this call already runs a step.
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
}

void TargetTracer::StepBoardResult(float deltaTime, float& timer, const Vector3& targetPosition, float lastFov,
                                   float changeTime, const Ref<Engine::Camera>& camera, bool fromBody) {
    timer += deltaTime;
    const float remaining = changeTime - timer;
    if (camera) {
        const float fov = camera->FieldOfView();
        // Spreads the remaining change over the remaining time. From 60 to 20 over 1 s in steps of
        // 0.25 s, the view goes 46.7, 33.3, 20, and stays at the last value afterwards.
        camera->SetFieldOfView(remaining > 0 ? fov + (lastFov - fov) * deltaTime / remaining : lastFov);
    }
    const Vector3 from = fromBody ? BodyPosition() : Object().Position();
    const Quaternion goal = Quaternion::LookRotation(targetPosition - from);
    // The factor reaches 1 at half the change time, so the turn is done well before the zoom. A
    // change time of zero or less turns fully at once.
    PhysicsRotate(Quaternion::Slerp(BodyRotation(), goal, changeTime > 0 ? timer / changeTime * 2 : 1));
}

}  // namespace Korvex
