/*
 * Moves cameras for special moments: a home run watched from low behind the plate and then ridden
 * along with, a runner reaching home, a circling view and a follow with frozen axes. The home-run
 * and orbit cameras need their begin call first, which hands the target to the base tracer, and
 * then work step by step in FollowTarget. The home-in camera does everything in its BeginTrace,
 * and the frozen-axes one replaces the base's fixed step. Home-run distances are measured from the
 * world origin.
 */
#include "src/match/presentation/camera/tracers/TargetTracerForHomerun.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(TargetTracerForHomerun)
REGISTER(TargetTracerHomein)
REGISTER(TargetTracerOrbit)
REGISTER(TargetTracer2D)

namespace {

constexpr float kLookupHeight = 0.1F;
constexpr float kZoomSmoothTime = 2;
constexpr float kHomeinFov = 15;
constexpr float k2DMoveTime = 0.35F;

struct HomeinPose {
    Vector3 position;
    Vector3 euler;
};

// Positive pitch looks down: these cameras stand 8 to 13 up and tilt 18 to 25 degrees towards the
// ground.
constexpr HomeinPose kHomeinPoses[TargetTracerHomein::MAX_PATERN] = {
    {{28.5F, 13, -11.5F}, {23, -68.5F, 0}},
    {{15, 12, -19.5F}, {25, -38, 0}},
    {{5.5F, 8, 23}, {18, -167, 0}},
};

}  // namespace

// The home-run ball.

void TargetTracerForHomerun::OnStart() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    const GameParameterConfigData* row =
        data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Camera_HomerunTraice);
    // Without the row the fields keep the values they already have.
    if (!row) return;
    m_LookupCameraOffsetZ = row->param1;
    // Negated because looking up is a negative pitch: a param2 of 20 gives -20.
    m_LookupDirection.x = -row->param2;
    m_ChangeFollowDistance = row->param3;
    m_FollowCameraDistance = row->param4;
    m_FollowFOV = row->param5;
}

void TargetTracerForHomerun::BeginTrace(Ref<SceneObject> ball) {
    TargetTracer::BeginTrace(std::move(ball));
    m_Camera = OwnCamera();
    Object().SetPosition({0, kLookupHeight, -m_LookupCameraOffsetZ});
    Object().SetEulerAngles(m_LookupDirection);
    SetEnabled(true);
    // SmoothDamp carries its velocity in this field, so a value left from an earlier trace would
    // disturb the new zoom.
    m_SmoothZoomSpeed = 0;
    m_IsFollowCamera = false;
    m_AngleFix = false;
}

void TargetTracerForHomerun::ChangeFollowThrowCamera() {
    if (!m_Camera || !m_Target) return;
    Vector3 offset = Engine::Random::Stream().OnUnitSphere() * m_FollowCameraDistance;
    // Mirrors points below the ball to above it without changing the distance: (6, -8, 0) becomes
    // (6, 8, 0), still 10 away.
    offset.y = Math::Abs(offset.y);
    m_FollowOffset = offset;
    const Vector3 ball = m_Target->Position();
    Object().SetPosition(ball + offset);
    Object().LookAt(ball);
    m_IsFollowCamera = true;
    m_AngleFix = false;
}

void TargetTracerForHomerun::FollowTarget(float deltaTime) {
    if (!m_Target) return;
    const Vector3 ball = m_Target->Position();
    const float fromHomeSqr = ball.SqrLength();
    if (!m_IsFollowCamera) {
        if (fromHomeSqr >= m_ChangeFollowDistance * m_ChangeFollowDistance) ChangeFollowThrowCamera();
        // This also overrides the look direction set by a switch in the same step.
        // ChangeFollowThrowCamera leaves m_AngleFix false, so the next step snaps to the ball once
        // before the gradual turning starts.
        Object().SetEulerAngles(m_LookupDirection);
        return;
    }
    if (!m_AngleFix) {
        Object().LookAt(ball);
        m_AngleFix = true;
    }
    // Past this distance the camera stops moving, turning and zooming, and the ball flies on out
    // of its reach. With 70 that is a squared distance above 4900.
    if (fromHomeSqr > m_MaxCameraLength * m_MaxCameraLength) return;
    if (m_Camera) {
        m_Camera->SetFieldOfView(Math::SmoothDamp(m_Camera->FieldOfView(), m_FollowFOV, m_SmoothZoomSpeed,
                                                  kZoomSmoothTime, Math::Infinity, deltaTime));
    }
    const Quaternion goal = Quaternion::LookRotation(ball - BodyPosition(), Vector3::Up);
    PhysicsMove(ball + m_FollowOffset);
    PhysicsRotate(Quaternion::Lerp(BodyRotation(), goal, m_TurnSpeed * deltaTime));
}

// The runner reaching home.

void TargetTracerHomein::BeginTrace() {
    int pattern = Engine::Random::Range(0, MAX_PATERN);
    // A repeated draw moves on to the next pose, and 2 wraps to 0. As the remembered pose starts
    // at 0, the first call never shows pose 0.
    if (pattern == m_BeforePatern) pattern = (pattern + 1) % MAX_PATERN;
    const HomeinPose& pose = kHomeinPoses[pattern];
    Object().SetPosition(pose.position);
    Object().SetEulerAngles(pose.euler);
    m_BeforePatern = pattern;
    if (const Ref<Engine::Camera> camera = OwnCamera()) camera->SetFieldOfView(kHomeinFov);
}

// The orbit.

void TargetTracerOrbit::BeginTraceOrbit(const Vector3& startPosition, Ref<SceneObject> target, Ref<SceneObject> center,
                                        bool, bool) {
    BeginTraceInternal(startPosition, std::move(target), BatterOrPitcher::Batter, true, true);
    m_OrbitCenterTarget = std::move(center);
}

void TargetTracerOrbit::EndTrace() {
    m_OrbitCenterTarget = nullptr;
    SetEnabled(false);
}

void TargetTracerOrbit::FollowTarget(float deltaTime) {
    TargetTracer::FollowTarget(deltaTime);
    if (!m_OrbitCenterTarget || !m_Target) return;
    const Vector3 toTarget = m_Target->Position() - Object().Position();
    const Vector3 horizontal = Vector3{toTarget.x, 0, toTarget.z}.Normalized();
    // Takes the camera's bearing as seen from the target and turns it by TESTY, 90 being a quarter
    // turn. The base follow has run before this, so this move request comes last.
    const Vector3 around = Quaternion::AngleAxis(TESTY, Vector3::Up) * -horizontal;
    PhysicsMove(m_OrbitCenterTarget->Position() + around * m_OrbitR + Offset);
}

// Frozen axes.

void TargetTracer2D::FixedStepHandler() {
    if (!m_IsTrace || !m_isMove || !m_Target) return;
    Vector3 position = m_Target->Position() + Offset;
    // A frozen axis keeps its value from m_BasePosition: with only FreezePosY set, a target that
    // rises moves the camera in x and z alone.
    if (FreezePosX) position.x = m_BasePosition.x;
    if (FreezePosY) position.y = m_BasePosition.y;
    if (FreezePosZ) position.z = m_BasePosition.z;
    if (m_Warp) {
        Object().SetPosition(position + GetPivotOffset());
    } else {
        Engine::Tweens::Move(Ref<SceneObject>(Object()), position, k2DMoveTime);
    }
}

}  // namespace Korvex
