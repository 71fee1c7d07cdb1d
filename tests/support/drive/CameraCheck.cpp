#include "tests/support/drive/CameraCheck.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Testing::Drive {

namespace {

/// The lowest a camera's eye may be: the ground is at 0.
constexpr float kLowestEye = 0.0f;

/// The views that turn to keep a batted ball in sight; the others are fixed shots or camera moves.
bool IsFollowing(Korvex::InGameCameraController::CameraViewType view) {
    using View = Korvex::InGameCameraController::CameraViewType;
    return view == View::FlyRunningBallTrace || view == View::DecidedHomerun || view == View::FollowSwingMoved ||
           view == View::FlySideFollow || view == View::FollowWeakBallFromSide || view == View::FlyBallPan;
}

}  // namespace

void CameraCheck::Observe() {
    const Korvex::Ref<Korvex::InGameCameraController> cameras = Korvex::InGameCameraController::I();
    const Korvex::Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
    if (!cameras || !shots || !IsFollowing(cameras->Current())) return;
    const Korvex::Ref<Engine::Camera> camera = cameras->CurrentCamera();
    const Korvex::Ref<Engine::SceneObject>& ballObject = shots->BattingBall();
    if (!camera || !ballObject || !ballObject->ActiveInHierarchy()) return;
    const Korvex::Ref<Korvex::BattingBallBehaviour> ball = ballObject->GetComponent<Korvex::BattingBallBehaviour>();
    if (!ball || ball->IsCatch) return;  // held by a fielder: nothing in flight to follow
    // The bench camera also looks at a base or zooms on a player: only its ball-following states count.
    const auto bench = camera->GetComponent<Korvex::TargetTracerBaseCamera>();
    if (bench) {
        using State = Korvex::TargetTracerBaseCamera::State;
        if (bench->CurrentState() != State::Normal && bench->CurrentState() != State::ZoomSyncBallHeight) return;
    }
    // The home-run shots switch cameras without recording a view: the side follow counts on the bench camera only.
    if (cameras->Current() == Korvex::InGameCameraController::CameraViewType::FollowWeakBallFromSide && !bench) return;
    const Kind kind = ball->IsScheduledToHomerun() ? Homerun
                      : ball->IsCatchedOnce()      ? Throw
                      : ball->TouchedGround()      ? Grounder
                                                   : Fly;
    ++m_Followed[kind];
    const Korvex::Vector3 target = ballObject->Position();
    const Korvex::Vector3 eye = camera->Object().Position();
    const Korvex::Vector3 view = camera->WorldToViewportPoint(target);
    if (view.z <= 0 || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1) ++m_OutOfFrame[kind];
    if (eye.y < kLowestEye) ++m_UnderGround;
    const Korvex::Vector3 toEye = eye - target;
    if (toEye.Length() > 1e-3f &&
        Engine::Physics::Raycast(target, toEye, toEye.Length(), 1 << Korvex::Ball::STAGE_LAYER)) {
        const Korvex::Ref<Korvex::InGameFieldManager> field = Korvex::InGameFieldManager::I();
        if (field && field->IsOutOfField(target)) {
            ++m_BeyondFence;
        } else {
            ++m_BehindWall;
        }
    }
}

std::string CameraCheck::Summary() const {
    static constexpr const char* kNames[KindCount] = {"fly", "grounder", "throw", "home run"};
    std::string line = "followed frames (out of the picture)";
    for (int kind = 0; kind < KindCount; ++kind) {
        line += std::string(kind ? ", " : " ") + kNames[kind] + " " + std::to_string(m_Followed[kind]) + " (" +
                std::to_string(m_OutOfFrame[kind]) + ")";
    }
    return line + "; camera under the ground " + std::to_string(m_UnderGround) + ", stage between camera and ball " +
           std::to_string(m_BehindWall) + ", ball beyond the fence and behind it " + std::to_string(m_BeyondFence);
}

std::string CameraCheck::Faults() const {
    std::string faults;
    for (int kind = 0; kind < KindCount; ++kind) {
        if (m_OutOfFrame[kind] > 0) {
            faults += " the followed ball left the picture;";
            break;
        }
    }
    if (m_UnderGround > 0) faults += " the camera went under the ground;";
    if (m_BehindWall > 0) faults += " the stage stood between the camera and the ball;";
    return faults;
}

}  // namespace Testing::Drive
