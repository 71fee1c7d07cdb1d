#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/rules/InGameExtension.h"

namespace Korvex {

REGISTER(TargetTracerBaseCamera)

namespace {

constexpr float kRadToDeg = 57.29578F;
// The catcher framing of the fly zoom: 1.8 m seen as 70% of the view's height.
constexpr float kFramedHeight = 1.8F;
constexpr float kFramedShare = 0.7F;

// A followed ball stays at most this share of the way from the view's centre to its edges.
constexpr float kBallShare = 0.8F;
// Halvings of the delayed turn's remainder when it would let the ball out.
constexpr int kKeepInViewSteps = 10;

/// The turn from `from` toward the look point straight under or over the ball. The look point alone would let a fly
/// leave the top of the view for most of its flight: when the ball stands higher than the view shows, the camera
/// tilts up just enough to keep it inside, and tilts back down as the ball falls.
Quaternion LookKeepingBallInView(const Vector3& from, const Vector3& lookPoint, const Vector3& ball,
                                 float fieldOfView) {
    const Vector3 toLook = lookPoint - from;
    const float distance = InGameExtension::HorizontalLength(lookPoint, from);
    if (distance < 1e-3F || fieldOfView <= 0) return Quaternion::LookRotation(toLook);
    const float lookRise = Math::Atan2(toLook.y, distance);
    const float ballRise = Math::Atan2(ball.y - from.y, distance);
    const float allowed = Math::Atan(kBallShare * Math::Tan(fieldOfView * 0.5F * Math::Deg2Rad));
    if (ballRise - lookRise <= allowed) return Quaternion::LookRotation(toLook);
    const float rise = ballRise - allowed;
    const float across = Math::Cos(rise) / distance;
    return Quaternion::LookRotation({toLook.x * across, Math::Sin(rise), toLook.z * across});
}

/// Whether the ball stands inside the middle share of the view of the camera at `from` turned to `rotation`.
bool IsBallInView(const Quaternion& rotation, const Vector3& from, const Vector3& ball, const Engine::Camera& camera) {
    const Vector3 seen = rotation.Inverse() * (ball - from);
    if (seen.z <= 0) return false;
    // A hair of slack, so that a ball the tilted look puts on the edge counts as inside.
    const float halfHeight = kBallShare * Math::Tan(camera.FieldOfView() * 0.5F * Math::Deg2Rad) * 1.001F;
    return Math::Abs(seen.y) <= halfHeight * seen.z && Math::Abs(seen.x) <= halfHeight * camera.Aspect() * seen.z;
}

/// The delayed turn lags behind a fast ball close by. When it would let the ball out of the view, the camera turns
/// further toward the goal, which keeps it in, just far enough to keep it in.
Quaternion KeepBallInView(const Quaternion& delayed, const Quaternion& goal, const Vector3& from, const Vector3& ball,
                          const Engine::Camera& camera) {
    if (IsBallInView(delayed, from, ball, camera)) return delayed;
    float outside = 0;
    float inside = 1;
    for (int step = 0; step < kKeepInViewSteps; ++step) {
        const float middle = (outside + inside) * 0.5F;
        if (IsBallInView(Quaternion::Slerp(delayed, goal, middle), from, ball, camera)) {
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return Quaternion::Slerp(delayed, goal, inside);
}

}  // namespace

void TargetTracerBaseCamera::OnEnabled() {
    if (m_State == State::Normal) UpdateNormal(true, true, false);
}

void TargetTracerBaseCamera::SetupCommon() {
    m_Camera = OwnCamera();
    TakeBody();
    m_IsTrace = true;
}

void TargetTracerBaseCamera::BeginTrace() {
    m_CurrentBaseFOV = m_BaseFOV;
    m_CurrentMinFOV = m_MinFOV;
    m_CurrentBaseFOVDistance = m_BaseFOVDistance;
    m_CurrentMinFOVDistance = m_MinFOVDistance;
    m_State = State::Normal;
    SetupCommon();
    UpdateNormal(false, false, true);
}

void TargetTracerBaseCamera::BeginZoom() {
    m_State = State::ZoomSyncBallHeight;
    SetupCommon();
    if (m_Camera) m_CurrentBaseFOV = m_Camera->FieldOfView();
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (ball) {
        const Vector3 catchPoint = ball->BestFlyCatchPoint();
        const Vector3 camera = Object().Position();
        const float distance = Vector3::Distance(camera, catchPoint);
        const Vector3 toCamera = (camera - catchPoint).Normalized();
        const float up = Vector3::Dot(Vector3::Up, toCamera);
        const float sine = Math::Sqrt(Math::Max(0.0F, 1 - up * up));
        m_CurrentMinFOV = 2 * Math::Atan(kFramedHeight * sine / (kFramedShare * distance)) * kRadToDeg;
        m_CurrentBaseFOVDistance = ball->Object().Position().y;
    }
    UpdateZoom(false);
}

void TargetTracerBaseCamera::BeginZoomPlayer() {
    m_State = State::ZoomPlayer;
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    const Ref<DefenseControllerSkelton> owner = ball ? ball->Owner() : nullptr;
    m_TargetBody = owner ? owner->GetComponent<Engine::Body>() : nullptr;
}

void TargetTracerBaseCamera::BeginTraceTargetBase(BaseType base) {
    SetupCommon();
    m_TargetPoint = TracerWorld::BasePoint(base).WithY(TARGET_HEIGHT);
    m_State = State::TargetBase;
    UpdateTargetBase();
}

bool TargetTracerBaseCamera::IsStopUpdate(const BattingBallBehaviour& ball, bool force) {
    if (force || !ball.IsCatch) return false;
    const Ref<DefenseControllerSkelton> owner = ball.Owner();
    return owner && !owner->IsMoving();
}

void TargetTracerBaseCamera::Stop() {
    m_State = State::Idle;
    m_TargetBody = nullptr;
    TargetTracer::Stop();
}

void TargetTracerBaseCamera::FollowTarget(float) {
    switch (m_State) {
        case State::ZoomPlayer: UpdateZoomPlayer(); break;
        case State::ZoomSyncBallHeight: UpdateZoom(true); break;
        case State::Normal: UpdateNormal(true, true, false); break;
        case State::TargetBase:
        case State::Idle: break;
    }
}

void TargetTracerBaseCamera::UpdateNormal(bool withPhysics, bool withDelay, bool force) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!ball || IsStopUpdate(*ball, force)) return;
    if (!m_Rigidbody || !m_Camera) return;
    const Vector3 target = ball->GetRealPosition();
    const Vector3 camera = withPhysics ? BodyPosition() : Object().Position();
    m_Camera->SetFieldOfView(DistanceZoom(InGameExtension::HorizontalLength(target, camera), m_CurrentBaseFOV,
                                          m_CurrentMinFOV, m_CurrentBaseFOVDistance, m_CurrentMinFOVDistance));
    const Quaternion goal = LookKeepingBallInView(camera, target.WithY(TARGET_HEIGHT), target, m_Camera->FieldOfView());
    Quaternion rotation = goal;
    if (withDelay) {
        const Quaternion current = Object().Rotation();
        if (Quaternion::Dot(goal, current) > m_RotationDeadZone) return;
        rotation =
            KeepBallInView(Quaternion::Slerp(goal, current, m_RotationDelayRate), goal, camera, target, *m_Camera);
        // The ball takes its next step before the picture is drawn: where it will stand then stays in view too.
        rotation = KeepBallInView(rotation, goal, camera, ball->GetFuturePosition(1), *m_Camera);
    }
    if (withPhysics) {
        PhysicsRotate(rotation);
    } else {
        Object().SetRotation(rotation);
    }
}

void TargetTracerBaseCamera::UpdateZoom(bool withPhysics) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!ball) return;
    if (ball->IsCatch) {
        BeginZoomPlayer();
        return;
    }
    const Vector3 position = ball->Object().Position();
    if (m_Camera) {
        const float factor = m_CurrentBaseFOVDistance != 0 ? position.y / m_CurrentBaseFOVDistance : 0;
        m_Camera->SetFieldOfView(Math::Lerp(m_CurrentMinFOV, m_CurrentBaseFOV, factor));
    }
    if (m_Rigidbody) {
        const Vector3 from = BodyPosition();
        const Quaternion goal = LookKeepingBallInView(from, position.WithY(TARGET_HEIGHT), position,
                                                      m_Camera ? m_Camera->FieldOfView() : 0.0F);
        if (withPhysics) {
            PhysicsRotate(goal);
        } else {
            Object().SetRotation(goal);
        }
    }
}

void TargetTracerBaseCamera::UpdateZoomPlayer() {
    if (!m_TargetBody || !m_Rigidbody) return;
    const Vector3 target = m_TargetBody->Position().WithY(TARGET_HEIGHT);
    PhysicsRotate(Quaternion::LookRotation(target - BodyPosition()));
}

void TargetTracerBaseCamera::UpdateTargetBase() {
    if (m_Camera) {
        m_Camera->SetFieldOfView(DistanceZoom(InGameExtension::HorizontalLength(m_TargetPoint, Object().Position()),
                                              m_BaseFOV, m_MinFOV, m_BaseFOVDistance, m_MinFOVDistance));
    }
    Object().SetRotation(Quaternion::LookRotation(m_TargetPoint - Object().Position()));
}

}  // namespace Korvex
