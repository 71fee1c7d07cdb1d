/*
 * Implements four cameras that turn toward the ball and, except for the pan, zoom with distance.
 * Each begin call stores the state and the references it needs, and FollowTarget then does the
 * work for that state on every step. Stop sets the state to Idle before handing over to the base
 * class, so later FollowTarget calls do nothing. The side and long-shot cameras can also switch to
 * a board result, which both leave to the shared BeginBoardResult and StepBoardResult.
 */
#include "src/match/presentation/camera/tracers/TargetTracerSide.h"

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"

namespace Korvex {

REGISTER(TargetTracerSide)
REGISTER(TargetTracerBackLongShot)
REGISTER(TargetTracerBackScreen)
REGISTER(TargetTracerPan)

namespace {

constexpr float kBackScreenLookHeight = 2;

}  // namespace

// The side follow.

void TargetTracerSide::OnEnabled() {
    // Aims and zooms at once when the camera is switched on in the middle of a trace, instead of
    // showing the old view until the next step. The 1 has no effect here, as the side follow does
    // not use elapsed time.
    if (m_State == State::Normal) FollowTarget(1);
}

void TargetTracerSide::BeginTraceFromSide(Ref<SceneObject>) {
    // The far and near variants differ only in these four values. Copying them into the current
    // set lets UpdateSideFollow work without knowing which side was chosen, and lasts until the
    // next begin call.
    m_CurrentSideFollowBaseFOV = m_SideFollowBaseFOV;
    m_CurrentSideFollowMinFOV = m_SideFollowMinFOV;
    m_CurrentSideFollowBaseFOVDistance = m_SideFollowBaseFOVDistance;
    m_CurrentSideFollowMinFOVDistance = m_SideFollowMinFOVDistance;
    BeginTraceFromSideInternal();
}

void TargetTracerSide::BeginTraceFromNearSide() {
    m_CurrentSideFollowBaseFOV = m_NearSideFollowBaseFOV;
    m_CurrentSideFollowMinFOV = m_NearSideFollowMinFOV;
    m_CurrentSideFollowBaseFOVDistance = m_NearSideFollowBaseFOVDistance;
    m_CurrentSideFollowMinFOVDistance = m_NearSideFollowMinFOVDistance;
    BeginTraceFromSideInternal();
}

void TargetTracerSide::BeginTraceFromSideInternal() {
    m_State = State::Normal;
    m_Timer = 0;
    // Must come before the FollowTarget call below, which sets the field of view only when
    // m_Camera is present.
    m_Camera = OwnCamera();
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
    if (TracerWorld::Ball()) PhysicsRotate(Quaternion::LookRotation(TracerWorld::BallPosition() - BodyPosition()));
    // Applies the zoom for the first frame without letting time pass; hiding close characters
    // follows so that the opening picture is already right.
    FollowTarget(0);
    ProcDefenseVisible();
}

void TargetTracerSide::BeginTraceDrivingContestResult() {
    m_State = State::DrivingContestResult;
    m_Timer = 0;
    if (!m_Camera) m_Camera = OwnCamera();
    // The zoom starts from whatever the camera shows now, so the change from the side follow has
    // no jump. Without a camera the 0 is harmless, since the field of view is then never written.
    m_DriconResultStartFOV = m_Camera ? m_Camera->FieldOfView() : 0;
    m_DriconResultStartPosition = BodyPosition();
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
}

void TargetTracerSide::BeginTraceBoardResult(Ref<SceneObject>, const Vector3& targetPosition) {
    m_State = State::BoardResult;
    if (!m_Camera) m_Camera = OwnCamera();
    BeginBoardResult(targetPosition, m_Timer, m_BoardResultTargetPosition);
    // Performs a first step with zero elapsed time, so the result view is applied immediately.
    FollowTarget(0);
}

void TargetTracerSide::Stop() {
    m_State = State::Idle;
    TargetTracer::Stop();
}

void TargetTracerSide::FollowTarget(float deltaTime) {
    switch (m_State) {
        case State::Normal: UpdateSideFollow(); break;
        case State::DrivingContestResult: UpdateDrivingContestResult(deltaTime); break;
        case State::BoardResult:
            StepBoardResult(deltaTime, m_Timer, m_BoardResultTargetPosition, m_BoardResultLastFOV,
                            m_BoardResultFOVChangeTime, m_Camera, false);
            break;
        case State::Idle: break;
    }
}

void TargetTracerSide::UpdateSideFollow() {
    // With no ball in the world, rotation and zoom stay as they were.
    if (!TracerWorld::Ball()) return;
    const Vector3 ball = TracerWorld::BallPosition();
    if (m_Camera) {
        // Zoom depends on ground distance only, so a ball rising straight up turns the camera but
        // does not change the field of view.
        m_Camera->SetFieldOfView(DistanceZoom(InGameExtension::HorizontalLength(ball, Object().Position()),
                                              m_CurrentSideFollowBaseFOV, m_CurrentSideFollowMinFOV,
                                              m_CurrentSideFollowBaseFOVDistance, m_CurrentSideFollowMinFOVDistance));
    }
    PhysicsRotate(Quaternion::LookRotation(ball - BodyPosition()));
}

void TargetTracerSide::UpdateDrivingContestResult(float deltaTime) {
    Vector3 landing;
    // The timer is advanced at the end of this method, so the zoom waits for a landing point and
    // then starts from its beginning.
    if (!TracerWorld::LandingPoint(landing)) return;
    const float distance = Vector3::Distance(landing, BodyPosition());
    // A farther landing gets a tighter final view. With a start of 60, a minimum of 20 and a
    // landing 50 away, the final view is 40; halfway through the margin time the camera is at 50.
    // A margin time of 0 goes straight to the final view.
    const float narrowest = Math::Lerp(m_DriconResultStartFOV, m_DriconResultBenchMinFOV, distance / 100);
    const float u = m_DriconResultMarginTime > 0 ? m_Timer / m_DriconResultMarginTime : 1;
    if (m_Camera) m_Camera->SetFieldOfView(Math::Lerp(m_DriconResultStartFOV, narrowest, u));
    m_Timer += deltaTime;
}

// The long shot from behind.

void TargetTracerBackLongShot::OnEnabled() {
    if (m_State == State::Normal) FollowTarget(1);
}

void TargetTracerBackLongShot::BeginTraceNormal(Ref<Engine::Body> ball) {
    m_State = State::Normal;
    m_Camera = OwnCamera();
    m_LookAtTarget = std::move(ball);
    m_Timer = 0;
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
}

void TargetTracerBackLongShot::BeginTraceBoardResult(Ref<SceneObject>, const Vector3& targetPosition) {
    m_State = State::BoardResult;
    if (!m_Camera) m_Camera = OwnCamera();
    BeginBoardResult(targetPosition, m_Timer, m_BoardResultTargetPosition);
    FollowTarget(0);
}

void TargetTracerBackLongShot::Stop() {
    m_State = State::Idle;
    TargetTracer::Stop();
}

void TargetTracerBackLongShot::FollowTarget(float deltaTime) {
    if (m_State == State::BoardResult) {
        // Passes m_NormalMinFOV where the side camera passes a separate result value, so changing
        // the long shot's narrowest view also changes its board result.
        StepBoardResult(deltaTime, m_Timer, m_BoardResultTargetPosition, m_NormalMinFOV, m_BoardResultFOVChangeTime,
                        m_Camera, true);
        return;
    }
    if (m_State != State::Normal || !m_LookAtTarget) return;
    const Vector3 ball = m_LookAtTarget->Position();
    PhysicsRotate(Quaternion::LookRotation(ball - BodyPosition()));
    if (m_Camera) {
        // Measured along the ground from the world origin, not from the camera, so moving this
        // camera does not alter its zoom.
        const float fromHome = Vector3{ball.x, 0, ball.z}.Length();
        const float factor =
            m_NormalDistanceOnMin != 0 ? (fromHome - m_NormalDistanceOnMax) / m_NormalDistanceOnMin : 1;
        m_Camera->SetFieldOfView(Math::Lerp(m_NormalMaxFOV, m_NormalMinFOV, factor));
    }
    m_Timer += deltaTime;
}

// The back screen.

void TargetTracerBackScreen::BeginTrace(Ref<Engine::Body> ball) {
    m_Camera = OwnCamera();
    // Takes the body and marks the trace as running directly, rather than going through
    // BeginTraceInternal as the side and long-shot cameras do.
    TakeBody();
    m_IsTrace = true;
    m_BallBody = std::move(ball);
    m_State = State::Normal;
    m_CurrentBaseFOV = m_BaseFOV;
    m_CurrentMinFOV = m_MinFOV;
    m_CurrentBaseFOVDistance = m_BaseFOVDistance;
    m_CurrentMinFOVDistance = m_MinFOVDistance;
    // The first update writes the object's rotation directly, so the view is right without waiting
    // for a physics step; the later ones from FollowTarget go through the body.
    UpdateFollow(false);
}

void TargetTracerBackScreen::Stop() {
    m_BallBody = nullptr;
    m_State = State::Idle;
    TargetTracer::Stop();
}

void TargetTracerBackScreen::FollowTarget(float) {
    if (m_State == State::Normal) UpdateFollow(true);
}

void TargetTracerBackScreen::UpdateFollow(bool withPhysics) {
    if (!m_BallBody) return;
    // The ball's height is replaced by a fixed 2, so the camera follows it sideways and in depth
    // but does not tilt up after a fly ball.
    const Vector3 target = m_BallBody->Position().WithY(kBackScreenLookHeight);
    // Position is read from the same side that the rotation is written to, object or body, because
    // the two can differ between physics steps.
    const Vector3 camera = withPhysics ? BodyPosition() : Object().Position();
    if (m_Camera) {
        m_Camera->SetFieldOfView(DistanceZoom(InGameExtension::HorizontalLength(target, camera), m_CurrentBaseFOV,
                                              m_CurrentMinFOV, m_CurrentBaseFOVDistance, m_CurrentMinFOVDistance));
    }
    const Quaternion rotation = Quaternion::LookRotation(target - camera);
    if (withPhysics) {
        PhysicsRotate(rotation);
    } else {
        Object().SetRotation(rotation);
    }
}

// The pan.

void TargetTracerPan::BeginTrace(Ref<Engine::Body> ball) {
    TakeBody();
    m_IsTrace = true;
    m_State = State::Normal;
    m_BallBody = std::move(ball);
}

void TargetTracerPan::Stop() {
    m_State = State::Idle;
    m_BallBody = nullptr;
    TargetTracer::Stop();
}

void TargetTracerPan::FollowTarget(float) {
    if (m_State != State::Normal || !m_BallBody) return;
    // Aims at the ball's real height, unlike the back screen, and leaves both position and field
    // of view alone.
    PhysicsRotate(Quaternion::LookRotation(m_BallBody->Position() - BodyPosition()));
}

}  // namespace Korvex
