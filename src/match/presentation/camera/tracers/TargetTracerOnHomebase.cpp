#include "src/match/presentation/camera/tracers/TargetTracerOnHomebase.h"

#include "engine/render/Camera.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(TargetTracerOnHomebase)

namespace {

constexpr float kDefaultZoomSpeed = 17;
constexpr float kDefaultZoomMaxFov = 5;
constexpr float kDefaultZoomMaxLength = 60;
constexpr float kZoomWidestFov = 60;

}  // namespace

float TargetTracerOnHomebase::ZoomSpeed() const {
    return m_ConfigCamera ? m_ConfigCamera->param1 : kDefaultZoomSpeed;
}

float TargetTracerOnHomebase::ZoomMaxFOV() const {
    return m_ConfigCamera ? m_ConfigCamera->param2 : kDefaultZoomMaxFov;
}

float TargetTracerOnHomebase::ZoomMaxLength() const {
    return m_ConfigCamera ? m_ConfigCamera->param3 : kDefaultZoomMaxLength;
}

void TargetTracerOnHomebase::BeginTraceOnHome(Ref<SceneObject> homeBase, Ref<SceneObject> lookAt) {
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_ConfigCamera = data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Camera_Defense);
        m_ConfigAngle = data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Camera_Defense_AngleClamps);
    }
    m_HomeBasePosition = homeBase ? homeBase->Position() : Vector3::Zero;
    m_LookAtTarget = std::move(lookAt);
    m_Target = homeBase;
    BeginTraceInternal(homeBase, BatterOrPitcher::Batter, false, false);
    m_Camera = OwnCamera();
    m_Timer = 0;
    m_Mode = Mode::Trace;
}

void TargetTracerOnHomebase::ChangeMode(Mode mode) {
    if (mode == Mode::Trace || mode == Mode::LookAt) m_Mode = mode;
}

void TargetTracerOnHomebase::BeginLookAt(Ref<SceneObject> node) {
    m_LookModeTarget = std::move(node);
    m_Mode = Mode::LookAt;
}

void TargetTracerOnHomebase::FollowTarget(float deltaTime) {
    if (m_Mode == Mode::LookAtOrbit) return;
    SetEnabled(true);
    if (!m_LookAtTarget) return;
    const Vector3 lookAt = m_LookAtTarget->Position();
    const Vector3 body = BodyPosition();
    const Vector3 fromHome = lookAt - m_HomeBasePosition;
    if (m_Timer < MoveWaitTime) {
        m_Timer += deltaTime;
        const Vector3 back = -fromHome.Normalized() * m_PlayStartBackward;
        PhysicsMove(DampedApproach(body, m_HomeBasePosition + Vector3{back.x, m_PlayStartHeight, back.z}, m_MoveSpeed));
    } else {
        PhysicsMove(DampedApproach(body, m_HomeBasePosition + fromHome / (m_CamMoveRange + 1) + Offset, m_MoveSpeed));
        const Vector3 a = lookAt + Vector3::Right * m_ZoomViewRange;
        const Vector3 b = lookAt - Vector3::Right * m_ZoomViewRange;
        const float angle = Vector3::Angle(a, b);
        if (m_Camera) {
            m_Camera->SetFieldOfView(
                DampedApproach(m_Camera->FieldOfView(), Math::Clamp(angle, ZoomMaxFOV(), kZoomWidestFov), ZoomSpeed()));
        }
    }
    Quaternion goal = Quaternion::LookRotation(lookAt - body, Vector3::Up);
    if (m_ConfigAngle) {
        const Vector3 euler = goal.EulerAngles();
        const float limit = m_ConfigAngle->param1;
        if (euler.x >= 180 && euler.x < 360 - limit) {
            goal = Quaternion::Euler(360 - limit, euler.y, euler.z);
        } else if (euler.x < 180 && euler.x > limit) {
            goal = Quaternion::Euler(limit, euler.y, euler.z);
        }
    }
    PhysicsRotate(Quaternion::Lerp(BodyRotation(), goal, m_TurnSpeed * deltaTime));
}

void TargetTracerOnHomebase::ProcDefenseVisible() {
    Engine::Unimplemented();  // the fielders' and the umpire's controllers are not on the field yet
}

}  // namespace Korvex
