#include "tests/support/drive/CameraCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Testing::Drive {

namespace {

/// The lowest a camera's eye may be: the ground is at 0.
constexpr float kLowestEye = 0.0f;

/// A fielder's height, from his feet to the top of his head.
constexpr float kFielderHeight = 1.8f;
/// A fly followed with a fielder running for it for less than this many frames is too short to judge.
constexpr int64_t kLeastFielderFrames = 30;

bool InPicture(const Korvex::Vector3& seen) {
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

bool IsInside(const Korvex::Vector3& seen, const Korvex::Vector2& low, const Korvex::Vector2& high) {
    return seen.z > 0 && seen.x >= low.x && seen.x <= high.x && seen.y >= low.y && seen.y <= high.y;
}

/// The ball's height in the picture as a share of the picture's height, as the renderer draws it: a ball that would
/// look smaller is drawn at its renderer's least share.
float DrawnShare(const Engine::Camera& camera, const Engine::SceneObject& ball) {
    const Korvex::Vector3 eye = camera.Object().Position();
    const float depth = Korvex::Vector3::Dot(ball.Position() - eye, camera.Object().Forward());
    if (depth <= 0) return 0;
    const float halfHeight = std::tan(camera.FieldOfView() * 0.5f * 3.14159265f / 180.0f);
    const float share = ball.WorldScale().x / (2 * halfHeight * depth);
    const Korvex::Ref<Engine::MeshRenderer> renderer = ball.GetComponent<Engine::MeshRenderer>();
    return std::max(share, renderer ? renderer->MinViewShare() : 0.0f);
}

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
    m_LastFrame = "no ball followed";
    if (!cameras || !shots || !IsFollowing(cameras->Current())) {
        EndFly();
        return;
    }
    const Korvex::Ref<Engine::Camera> camera = cameras->CurrentCamera();
    const Korvex::Ref<Engine::SceneObject>& ballObject = shots->BattingBall();
    if (!camera || !ballObject || !ballObject->ActiveInHierarchy()) return;
    const Korvex::Ref<Korvex::BattingBallBehaviour> ball = ballObject->GetComponent<Korvex::BattingBallBehaviour>();
    if (!ball || ball->IsCatch) {
        EndFly();
        return;  // held by a fielder: nothing in flight to follow
    }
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
    if (kind != Fly) EndFly();
    ++m_Followed[kind];
    const Korvex::Vector3 target = ballObject->Position();
    const Korvex::Vector3 eye = camera->Object().Position();
    const Korvex::Vector3 view = camera->WorldToViewportPoint(target);
    if (!InPicture(view)) ++m_OutOfFrame[kind];
    const float share = DrawnShare(*camera, *ballObject);
    char frame[256];
    std::snprintf(frame, sizeof frame,
                  "view %s, camera %s at (%.0f, %.0f, %.0f), fov %.1f, ball (%.0f, %.0f, %.0f) at (%.2f, %.2f) "
                  "%.2f%% high",
                  Engine::EnumName(cameras->Current()).c_str(), camera->Object().Name().c_str(), eye.x, eye.y, eye.z,
                  camera->FieldOfView(), target.x, target.y, target.z, view.x, view.y, share * 100);
    m_LastFrame = frame;
    if (kind == Fly) {
        if (share < kReadableShare) ++m_BallTooSmall;
        // The fielder who runs for the fly, once one does.
        Korvex::Vector3 fielder;
        if (Korvex::TracerWorld::FlyCatcherPosition(fielder)) {
            const Korvex::Vector3 feet = camera->WorldToViewportPoint(fielder);
            const Korvex::Vector3 head = camera->WorldToViewportPoint(fielder + Korvex::Vector3(0, kFielderHeight, 0));
            ++m_FielderWatched;
            ++m_Fly.watched;
            // The play's panel in the corner covers him as it covers the picture.
            Korvex::Vector2 low;
            Korvex::Vector2 high;
            const bool isCovered =
                Korvex::TracerWorld::PlayPanelArea(low, high) && IsInside(feet, low, high) && IsInside(head, low, high);
            if (!InPicture(feet) || !InPicture(head) || isCovered) {
                ++m_FielderOut;
                ++m_Fly.out;
            }
            std::snprintf(frame, sizeof frame, ", fielder (%.0f, %.0f)'s feet at (%.2f, %.2f), head at (%.2f, %.2f)",
                          fielder.x, fielder.z, feet.x, feet.y, head.x, head.y);
            m_LastFrame += frame;
        }
    }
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

void CameraCheck::EndFly() {
    m_FliesWithFielder += IsJudged(m_Fly) ? 1 : 0;
    m_FliesFielderLost += IsFielderLost(m_Fly) ? 1 : 0;
    m_Fly = {};
}

bool CameraCheck::IsJudged(const FlyFrames& fly) {
    return fly.watched >= kLeastFielderFrames;
}

bool CameraCheck::IsFielderLost(const FlyFrames& fly) {
    return IsJudged(fly) &&
           static_cast<double>(fly.watched - fly.out) < kFielderShare * static_cast<double>(fly.watched);
}

std::string CameraCheck::Summary() const {
    static constexpr const char* kNames[KindCount] = {"fly", "grounder", "throw", "home run"};
    std::string line = "followed frames (out of the picture)";
    for (int kind = 0; kind < KindCount; ++kind) {
        line += std::string(kind ? ", " : " ") + kNames[kind] + " " + std::to_string(m_Followed[kind]) + " (" +
                std::to_string(m_OutOfFrame[kind]) + ")";
    }
    return line + "; camera under the ground " + std::to_string(m_UnderGround) + ", stage between camera and ball " +
           std::to_string(m_BehindWall) + ", ball beyond the fence and behind it " + std::to_string(m_BeyondFence) +
           "; fly frames with a fielder running for it " + std::to_string(m_FielderWatched) +
           " (him out of the picture " + std::to_string(m_FielderOut) +
           "), flies with him in the picture in less than " + std::to_string(static_cast<int>(kFielderShare * 100)) +
           "% of them " + std::to_string(m_FliesFielderLost + (IsFielderLost(m_Fly) ? 1 : 0)) + " of " +
           std::to_string(m_FliesWithFielder + (IsJudged(m_Fly) ? 1 : 0)) +
           "; fly frames with the ball drawn too small " + std::to_string(m_BallTooSmall);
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
    if (m_FliesFielderLost > 0 || IsFielderLost(m_Fly))
        faults += " the fielder who ran for a fly was out of the picture for much of it;";
    if (m_BallTooSmall > 0) faults += " a followed fly was drawn too small to read;";
    return faults;
}

}  // namespace Testing::Drive
