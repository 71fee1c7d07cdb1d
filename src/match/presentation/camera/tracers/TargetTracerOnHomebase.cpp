/*
 * Steers a camera near home plate in two phases timed by m_Timer. BeginTraceOnHome loads the
 * config, stores home and ball, and resets the timer; FollowTarget then moves the body, adjusts
 * the zoom and turns toward the ball. For the first MoveWaitTime seconds the camera backs off with
 * its zoom untouched, and after that it leans toward the ball and zooms. Separately,
 * ProcDefenseVisible hides or shows characters by their distance from the camera.
 */
#include "src/match/presentation/camera/tracers/TargetTracerOnHomebase.h"

#include "engine/render/Camera.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(TargetTracerOnHomebase)

namespace {

constexpr float kDefaultZoomSpeed = 17;
constexpr float kDefaultZoomMaxFov = 5;
constexpr float kDefaultZoomMaxLength = 60;
constexpr float kZoomWidestFov = 60;
constexpr float kFielderHideDistance = 1.5F;
constexpr float kUmpireHideDistance = 2;

}  // namespace

// The getters consult the config on each call and fall back to the constants above while
// m_ConfigCamera is null, so they can be called before a trace begins.
float TargetTracerOnHomebase::m_ZoomSpeed() const {
    return m_ConfigCamera ? m_ConfigCamera->param1 : kDefaultZoomSpeed;
}

float TargetTracerOnHomebase::m_ZoomMaxFOV() const {
    return m_ConfigCamera ? m_ConfigCamera->param2 : kDefaultZoomMaxFov;
}

float TargetTracerOnHomebase::m_ZoomMaxLength() const {
    return m_ConfigCamera ? m_ConfigCamera->param3 : kDefaultZoomMaxLength;
}

void TargetTracerOnHomebase::BeginTraceOnHome(Ref<SceneObject> homeBase, Ref<SceneObject> lookAt) {
    // When the data manager is unavailable, both pointers keep what an earlier trace found. On a
    // first trace that is null, which means default zoom values and no pitch limit.
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_ConfigCamera = data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Camera_Defense);
        m_ConfigAngle = data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Camera_Defense_AngleClamps);
    }
    m_HomeBasePosition = homeBase ? homeBase->Position() : Vector3::Zero;
    m_LookAtTarget = std::move(lookAt);
    m_Target = homeBase;
    BeginTraceInternal(homeBase, BatterOrPitcher::Batter, false, false);
    m_Camera = OwnCamera();
    // Restarting the timer makes every new trace go through the backing-off phase again.
    m_Timer = 0;
    m_Mode = Mode::Trace;
}

void TargetTracerOnHomebase::ChangeMode(Mode mode) {
    // A request for LookAtOrbit is ignored and the current mode stays, because that mode would
    // make FollowTarget return at once.
    if (mode == Mode::Trace || mode == Mode::LookAt) m_Mode = mode;
}

void TargetTracerOnHomebase::BeginLookAt(Ref<SceneObject> node) {
    m_LookModeTarget = std::move(node);
    m_Mode = Mode::LookAt;
}

void TargetTracerOnHomebase::FollowTarget(float deltaTime) {
    if (m_Mode == Mode::LookAtOrbit) return;
    SetEnabled(true);
    // Without a target the camera is still enabled but keeps its position, rotation and zoom, and
    // the timer does not advance.
    if (!m_LookAtTarget) return;
    const Vector3 lookAt = m_LookAtTarget->Position();
    const Vector3 body = BodyPosition();
    const Vector3 fromHome = lookAt - m_HomeBasePosition;
    if (m_Timer < MoveWaitTime) {
        m_Timer += deltaTime;
        // The ball's height takes part in the normalizing, so a high ball shortens the step back.
        // With the ball at (0, 30, 40) from home and a setting of 5, the camera goes back 4, not
        // 5. The height of this vector is dropped in favour of m_PlayStartHeight.
        const Vector3 back = -fromHome.Normalized() * m_PlayStartBackward;
        PhysicsMove(DampedApproach(body, m_HomeBasePosition + Vector3{back.x, m_PlayStartHeight, back.z}, m_MoveSpeed));
    } else {
        // The camera covers only a fraction of the way to the ball. With the default range of 10
        // the divisor is 11, so a ball 55 from home shifts the goal by 5, plus Offset. The added 1
        // keeps a range of 0 from dividing by zero.
        PhysicsMove(DampedApproach(body, m_HomeBasePosition + fromHome / (m_CamMoveRange + 1) + Offset, m_MoveSpeed));
        const Vector3 a = lookAt + Vector3::Right * m_ZoomViewRange;
        const Vector3 b = lookAt - Vector3::Right * m_ZoomViewRange;
        // The angle is taken between the two points as vectors from the world origin. For a ball
        // at (0, 0, 50) and a range of 10 it is about 22.6 degrees, and at 100 about 11.4, so the
        // view narrows as the ball travels. The clamp below keeps it between the configured
        // minimum and 60.
        const float angle = Vector3::Angle(a, b);
        if (m_Camera) {
            m_Camera->SetFieldOfView(DampedApproach(m_Camera->FieldOfView(),
                                                    Math::Clamp(angle, m_ZoomMaxFOV(), kZoomWidestFov), m_ZoomSpeed()));
        }
    }
    // The aim uses the body position read before this step's move.
    Quaternion goal = Quaternion::LookRotation(lookAt - body, Vector3::Up);
    if (m_ConfigAngle) {
        const Vector3 euler = goal.EulerAngles();
        const float limit = m_ConfigAngle->param1;
        // Pitch runs from 0 to 360, so values from 180 up stand for negative angles and need their
        // own branch. With a limit of 30, 300 becomes 330 and 45 becomes 30, while 340, meaning
        // -20, passes unchanged.
        if (euler.x >= 180 && euler.x < 360 - limit) {
            goal = Quaternion::Euler(360 - limit, euler.y, euler.z);
        } else if (euler.x < 180 && euler.x > limit) {
            goal = Quaternion::Euler(limit, euler.y, euler.z);
        }
    }
    PhysicsRotate(Quaternion::Lerp(BodyRotation(), goal, m_TurnSpeed * deltaTime));
}

void TargetTracerOnHomebase::ProcDefenseVisible() {
    const Vector3 own = Object().Position();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
            if (!fielder) continue;
            const float distance = Vector3::Distance(fielder->Object().Position(), own);
            if (distance < kFielderHideDistance) {
                // Close to the camera only the fielder with the ball stays in view.
                const bool holds = fielder->IsCatched();
                // Visible or Hidden is called only when the fielder's state differs from the
                // wanted one, so nothing is repeated each frame. A fielder who loses the ball
                // while close is hidden on the next pass.
                if (holds != fielder->IsShowed()) holds ? fielder->Visible() : fielder->Hidden();
            } else if (!fielder->IsShowed()) {
                // Brings back a fielder hidden earlier once he is at least 1.5 away; without this
                // branch he would stay hidden.
                fielder->Visible();
            }
        }
    }
    Vector3 umpire;
    if (TracerWorld::UmpirePosition(umpire)) {
        const bool near = Vector3::Distance(umpire, own) < kUmpireHideDistance;
        const bool showed = TracerWorld::IsUmpireShowed();
        if (near && showed) {
            TracerWorld::SetUmpireShowed(false);
        } else if (!near && !showed) {
            TracerWorld::SetUmpireShowed(true);
        }
    }
}

}  // namespace Korvex
