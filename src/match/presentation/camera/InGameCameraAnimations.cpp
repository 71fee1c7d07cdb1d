// The camera controller's camera animations, follow-swing cameras and batting zoom.

#include "engine/animation/Animator.h"
#include "engine/graph/Graph.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/presentation/camera/CameraAnimationController.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/presentation/stage/InGameStageManager.h"

namespace Korvex {

namespace {

using View = InGameCameraController::CameraViewType;

constexpr float kDegToRad = 0.017453292F;
constexpr float kRadToDeg = 57.29578F;
constexpr float kPi = 3.14159265F;
constexpr float kAnimatorOnlyFov = 13;
constexpr float kBattingZoomSeconds = 0.15F;
constexpr const char* kCloseupAnimation = "InningChange1";

// Brings an angle into the range from -pi to pi by at most one turn, so the input has to lie
// within three pi of zero: 6.26 becomes about -0.02, and 3 stays 3.
float WrapRadians(float radians) {
    if (radians > kPi) return radians - 2 * kPi;
    if (radians < -kPi) return radians + 2 * kPi;
    return radians;
}

// Without a ball the result is the zero vector, so the callers need no check of their own.
Vector3 BallDirection() {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    return ball ? ball->Velocity().Normalized() : Vector3::Zero;
}

// Searches the whole subtree, inactive nodes included, and takes the first node with this name; it
// does not need a graph on the node.
Ref<SceneObject> FindAnimationNode(const std::string& name) {
    const Ref<CameraAnimationController> animations = CameraAnimationController::I();
    if (!animations) return nullptr;
    for (const Ref<SceneObject>& node : animations->Object().Subtree(Engine::Inactive::Include)) {
        if (node->Name() == name) return node;
    }
    return nullptr;
}

}  // namespace

// Graph animations.

void InGameCameraController::PlayCameraAnimation(const std::string& name, float time, Action onComplete) {
    // A shot already playing is ended first, and its completion may start another one. If the flag
    // is up again after the stop, this request is dropped and its completion does not run.
    if (m_IsPlayingCameraAnimation) {
        StopCameraAnimation();
        if (m_IsPlayingCameraAnimation) return;
    }
    const Ref<CameraAnimationController> animations = CameraAnimationController::I();
    // The completion is not moved here, because a failed play still needs it for the fallback
    // below.
    if (animations && animations->Play(name, time, onComplete)) {
        m_IsPlayingCameraAnimation = true;
        return;
    }
    EndUnknownAnimationSoon(name, std::move(onComplete));
}

// An unknown name still completes, one frame later, so a caller that waits for the completion does
// not hang on a missing shot.
void InGameCameraController::EndUnknownAnimationSoon(const std::string& name, Action onComplete) {
    Engine::Log::Error("unknown camera animation:" + name);
    // The flag is raised although nothing plays, so that until the next frame the request looks
    // like a running shot to the rest of the controller.
    m_IsPlayingCameraAnimation = true;
    m_UnknownAnimationComplete = std::move(onComplete);
    // Callers set their own state after the play call, so the end must not come inside it.
    StartRoutine(EndUnknownAnimation(++m_UnknownAnimationPlay));
}

Routine InGameCameraController::EndUnknownAnimation(int play) {
    co_await NextFrame();
    // The number was taken when the routine was started. If request 5 is ended early the counter
    // goes to 6, and the routine that still holds 5 then does nothing, so the completion runs
    // once.
    if (play == m_UnknownAnimationPlay) FinishUnknownAnimation();
}

void InGameCameraController::FinishUnknownAnimation() {
    ++m_UnknownAnimationPlay;
    m_IsPlayingCameraAnimation = false;
    // The flag and the stored completion are cleared before the call, since the completion may ask
    // for the next shot.
    const Action onComplete = std::move(m_UnknownAnimationComplete);
    m_UnknownAnimationComplete = {};
    if (onComplete) onComplete();
}

void InGameCameraController::StopCameraAnimation() {
    // An unknown name has no graph to stop; a stored completion is the sign that such a request is
    // still waiting.
    if (m_UnknownAnimationComplete) {
        FinishUnknownAnimation();
        return;
    }
    const Ref<CameraAnimationController> animations = CameraAnimationController::I();
    if (!animations) return;
    // The flag drops before Stop, because Stop runs the completion, which may play the next shot
    // and raise the flag again. Dropping it afterwards would hide that new shot.
    m_IsPlayingCameraAnimation = false;
    animations->Stop();
}

void InGameCameraController::OnEndCameraAnimation() {
    // Both the graph's end action and the time limit arrive here; the check ignores one that comes
    // after the shot has ended.
    if (!m_IsPlayingCameraAnimation) return;
    if (m_UnknownAnimationComplete) {
        FinishUnknownAnimation();
        return;
    }
    m_IsPlayingCameraAnimation = false;
    if (const Ref<CameraAnimationController> animations = CameraAnimationController::I()) animations->Stop();
}

// Animator-only animations.

void InGameCameraController::PlayCameraAnimatonNoStateMachine(const std::string& name, Action onComplete) {
    if (m_IsPlayingCameraAnimation) StopCameraAnimation();
    // If a shot is still marked as playing after the stop, the node is left empty, which sends
    // this request down the path for unknown names.
    const Ref<SceneObject> node = m_IsPlayingCameraAnimation ? nullptr : FindAnimationNode(name);
    const Ref<Engine::Animator> animator = node ? node->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) {
        EndUnknownAnimationSoon(name, std::move(onComplete));
        return;
    }
    // The controller needs no check here, since the node could only be found through it.
    CameraAnimationController::I()->AttachCamera(node, false);
    animator->SetEnabled(true);
    // Starts the current state again from time 0. An animator still standing at the end of an
    // earlier run would otherwise count as finished at once.
    animator->Play(animator->CurrentState().fullPathHash, 0);
    if (m_SubCamera) m_SubCamera->SetFieldOfView(kAnimatorOnlyFov);
    // This kind of shot does not raise m_IsPlayingCameraAnimation; the animator field marks it as
    // running, and the late frame checks it.
    m_noStateMachineAnimator = animator;
    m_noStateMachineComplete = std::move(onComplete);
}

void InGameCameraController::UpdateNoStateMachineAnimation() {
    if (!m_noStateMachineAnimator) return;
    // Normalized time counts runs of the state: 0.5 is half way, and 1 or more means that it has
    // played through once.
    if (m_noStateMachineAnimator->CurrentState().normalizedTime < 1) return;
    // Both fields are emptied before the completion runs, as it may start another animator shot
    // that fills them again.
    const Action onComplete = std::move(m_noStateMachineComplete);
    m_noStateMachineComplete = {};
    m_noStateMachineAnimator->SetEnabled(false);
    m_noStateMachineAnimator = nullptr;
    if (onComplete) onComplete();
}

void InGameCameraController::DisableCameraAnimatonNoStateMachine(const std::string& name) {
    if (const Ref<SceneObject> node = FindAnimationNode(name)) node->SetActive(false);
}

// The inning-change close-up.

void InGameCameraController::PlayPlayerCloseup() {
    m_isCloseupCamera = false;
    ChangeCameraViewType(View::MoviePart, 0);
    // Saved before the stadium's own value goes in below, so that the completion can put it back.
    m_CloseupNearClipPlane = m_SubCamera ? m_SubCamera->NearClipPlane() : 0;
    PlayCameraAnimation(kCloseupAnimation, 0, Bind(this, [this] {
                            if (m_CurrentCam) m_CurrentCam->SetNearClipPlane(m_CloseupNearClipPlane);
                            m_isCloseupCamera = false;
                        }));
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const StadiumModel* stadium = stage && data ? data->GetStadiumModel(stage->CurrentStageType()) : nullptr;
    if (stadium && m_CurrentCam) m_CurrentCam->SetNearClipPlane(stadium->nearClipPlanePosition);
    // Set last, because PlayCameraAnimation may first stop an older close-up, whose completion
    // clears this flag.
    m_isCloseupCamera = true;
}

// Ends the close-up's turn at the angle limits. Setting the angle alone would not do, as the graph
// could turn the camera past the limit again in the next frame, so the graph is switched off with
// it.
void InGameCameraController::UpdateCloseupClamp() {
    if (!m_isCloseupCamera || !m_SubCamera) return;
    const Ref<SceneObject> parent = m_SubCamera->Object().Parent();
    const Ref<Engine::Graph> graph = parent ? parent->GetComponent<Engine::Graph>() : nullptr;
    // A disabled graph means that the limit has been reached or the shot is over, so there is
    // nothing left to clamp.
    if (!graph || !graph->IsEnabled()) return;
    SceneObject& camera = m_SubCamera->Object();
    const Vector3 angles = camera.LocalEulerAngles();
    if (angles.y >= CLOSEUP_CAMERA_ANGLE_MAX) {
        graph->SetEnabled(false);
        camera.SetLocalEulerAngles({angles.x, CLOSEUP_CAMERA_ANGLE_MAX, angles.z});
    } else if (angles.y <= CLOSEUP_CAMERA_ANGLE_MIN) {
        graph->SetEnabled(false);
        camera.SetLocalEulerAngles({angles.x, CLOSEUP_CAMERA_ANGLE_MIN, angles.z});
    }
}

// Follow-swing cameras.

void InGameCameraController::ChangeFollowSwingCameraViewType() {
    // The random offset is added to the first fixed view, so the views it can reach have to follow
    // FollowSwingFixed1 in the enum without a gap.
    const View view = static_cast<View>(static_cast<int>(View::FollowSwingFixed1) + Engine::Random::Range(0, 4));
    ChangeCameraViewType(view, 0);
    SetFollowSwing(view);
}

void InGameCameraController::SetFollowSwing(CameraViewType view) {
    switch (view) {
        case View::FollowSwingFixed1:
        case View::FollowSwingFixed2:
        case View::FollowSwingFixed3:
            // The distance from the first fixed view is the entry in the setting arrays, so
            // FollowSwingFixed1 reads entry 0.
            SetFollowSwingFixed(static_cast<int>(view) - static_cast<int>(View::FollowSwingFixed1));
            break;
        case View::FollowSwingMoved: SetFollowSwingMoved(); break;
        case View::FollowSwingOld: SetFollowSwingOld(); break;
        default: break;
    }
}

void InGameCameraController::SetFollowSwingFixed(int entry) {
    const size_t i = static_cast<size_t>(entry);
    // Stored before the camera check, so the view's time is right even when there is no camera to
    // place.
    m_followSwingCameraTime = m_followSwingFixedTime[i];
    if (!m_followSwingCamera) return;
    m_followSwingCamera->SetFieldOfView(m_followSwingFixedFov[i]);
    const Vector3 position = m_followSwingFixedPos[i];
    const Vector3 angles = m_followSwingFixedAngle[i];
    SceneObject& camera = m_followSwingCamera->Object();
    // For a left-handed batter the view is mirrored across x = 0: a position of (2, 1, -5) with a
    // y angle of 20 becomes (-2, 1, -5) with -20.
    if (TracerWorld::IsCurrentLeftHandBatting()) {
        camera.SetLocalPosition({-position.x, position.y, position.z});
        camera.SetLocalEulerAngles({angles.x, -angles.y, angles.z});
    } else {
        camera.SetLocalPosition(position);
        camera.SetLocalEulerAngles(angles);
    }
}

void InGameCameraController::SetFollowSwingMoved() {
    if (!m_followSwingCamera) return;
    SceneObject& camera = m_followSwingCamera->Object();
    // The move starts from the batting camera's view. Local values are copied, so the two cameras
    // only match in the world if their parents do.
    if (m_BattingMainCamera) {
        camera.SetLocalPosition(m_BattingMainCamera->Object().LocalPosition());
        camera.SetLocalEulerAngles(m_BattingMainCamera->Object().LocalEulerAngles());
        m_followSwingCamera->SetFieldOfView(m_BattingMainCamera->FieldOfView());
    }
    const Vector3 angles = camera.LocalEulerAngles();
    // Both angles come as 0 to 360 degrees; a camera tilted slightly up reads about 358.7 and would otherwise
    // turn the long way round.
    const float startRadX = WrapRadians(angles.x * kDegToRad);
    const float startRadY = WrapRadians(angles.y * kDegToRad);
    const Vector3 n = BallDirection();
    // Looking up needs a negative x angle, hence the sign: a ball direction of (0, 0.6, 0.8) gives
    // about -0.64 radians, or -37 degrees.
    const float endRadX = -Math::Atan2(n.y, n.z);
    const float endRadY = Math::Atan2(n.x, n.z);
    const Vector3 start = camera.LocalPosition();
    const float distance = Math::Abs(start.z);
    // The end point lies opposite to the ball's heading as seen from the origin, at the start's
    // distance along z. A start z of -5 and a heading of 0 give x = 0 and z = -5.
    const Vector3 end{-distance * Math::Sin(endRadY), m_followSwingMovedEndPosY, -distance * Math::Cos(endRadY)};
    StartRoutine(FollowSwingMovedRoutine(start, end, startRadX, startRadY, endRadX, endRadY,
                                         m_followSwingCamera->FieldOfView(), m_followSwingMovedEndFov));
}

Routine InGameCameraController::FollowSwingMovedRoutine(Vector3 startPosition, Vector3 endPosition, float startRadX,
                                                        float startRadY, float endRadX, float endRadY, float startFov,
                                                        float endFov) {
    // The setting counts frames here, not seconds: with 20, step 5 gives a ratio of 0.25 and step
    // 20 gives 1. With 0 the loop is not entered, so nothing is divided by it.
    const float frames = m_followSwingMovedCameraTime;
    const int count = Math::ToInt(frames);
    for (int k = 1; k <= count; ++k) {
        co_await NextFrame();
        // Checked again after each wait, as the camera may have gone in the meantime.
        if (!m_followSwingCamera) co_return;
        const float ratio = static_cast<float>(k) / frames;
        SceneObject& camera = m_followSwingCamera->Object();
        camera.SetLocalPosition(startPosition + (endPosition - startPosition) * ratio);
        const float radX = startRadX + (endRadX - startRadX) * ratio;
        const float radY = startRadY + (endRadY - startRadY) * ratio;
        camera.SetLocalEulerAngles({radX * kRadToDeg, radY * kRadToDeg, 0});
        m_followSwingCamera->SetFieldOfView(startFov + (endFov - startFov) * ratio);
    }
}

void InGameCameraController::SetFollowSwingOld() {
    if (!m_followSwingCamera) return;
    const Vector3 n = BallDirection();
    const float radY = Math::Atan2(n.x, n.z);
    // Both routines below read this field, so it has to be set before they start; it keeps the
    // heading the ball had at this call.
    m_followSwingStartRadY = radY;
    const float radX = Math::Atan2(n.y, n.z);
    SceneObject& camera = m_followSwingCamera->Object();
    // Places the camera behind the origin against the ball's heading: a heading of 0 and a start
    // distance of 5 give x = 0 and z = -5.
    camera.SetLocalPosition({m_followSwingOldStartDistance * Math::Sin(-radY), m_followSwingOldStartHeight,
                             -m_followSwingOldStartDistance * Math::Cos(radY)});
    camera.SetLocalEulerAngles({-radX * kRadToDeg, radY * kRadToDeg, 0});
    StartRoutine(FollowSwingOldPositionRoutine());
    StartRoutine(FollowSwingOldAngleRoutine());
}

Routine InGameCameraController::FollowSwingOldPositionRoutine() {
    const double start = Time::Scaled();
    // The time test comes before the division, so an add time of 0 skips the loop instead of
    // dividing by zero.
    while (m_followSwingCamera && Time::Scaled() < start + m_followSwingOldAddTime) {
        const float r = static_cast<float>(Time::Scaled() - start) / m_followSwingOldAddTime;
        // A cubic ease-out: r = 0.5 already gives 0.875, so the camera draws back and sinks
        // quickly at first and then settles.
        const float e = (r - 1) * (r - 1) * (r - 1) + 1;
        const float distance = m_followSwingOldStartDistance + e * m_followSwingOldAddDistance;
        const float height = m_followSwingOldStartHeight - e * m_followSwingOldAddHeight;
        m_followSwingCamera->Object().SetLocalPosition(
            {Math::Sin(-m_followSwingStartRadY) * distance, height, -Math::Cos(m_followSwingStartRadY) * distance});
        co_await NextFrame();
    }
}

// The tilt follows the ball from frame to frame, while the heading stays at the value stored when
// the view began.
Routine InGameCameraController::FollowSwingOldAngleRoutine() {
    const double start = Time::Scaled();
    while (m_followSwingCamera && Time::Scaled() < start + m_followSwingOldCameraTime) {
        const Vector3 n = BallDirection();
        m_followSwingCamera->Object().SetLocalEulerAngles(
            {-Math::Atan2(n.y, n.z) * kRadToDeg, m_followSwingStartRadY * kRadToDeg, 0});
        co_await NextFrame();
    }
}

float InGameCameraController::CubicOut(float start, float end, float time) {
    const float t = time - 1;
    return (end - start) * (t * t * t + 1) + start;
}

// The batting zoom.

void InGameCameraController::PlayBattingCameraZoomAnimation() {
    // The zoom runs once, until ResetBattingCamera clears the flag.
    if (m_IsEndBattingCameraAnimation) return;
    if (TracerWorld::IsBatterRegisteredNotRight()) {
        PlayBattingCameraZoom_LeftBatter();
    } else {
        PlayBattingCameraZoom_RightBatter();
    }
    m_IsEndBattingCameraAnimation = true;
}

void InGameCameraController::PlayBattingCameraZoom_RightBatter() {
    PlayBattingCameraZoom(m_RightBatter_BattingCamPos, m_RightBatter_BattingCamAngle, m_RightBatter_BattingCamFOV);
}

void InGameCameraController::PlayBattingCameraZoom_LeftBatter() {
    PlayBattingCameraZoom(m_LeftBatter_BattingCamPos, m_LeftBatter_BattingCamAngle, m_LeftBatter_BattingCamFOV);
}

void InGameCameraController::PlayBattingCameraZoom(const Vector3& position, const Vector3& angles, float fov) {
    if (!m_BattingMainCamera) return;
    const Ref<Engine::Camera> camera = m_BattingMainCamera;
    // The zoom starts from the default pose, not from where the camera stands, so it takes the
    // same path at each call. The values are copied, and later changes to the settings do not bend
    // a running zoom.
    const Vector3 startPosition = Default_BattingCamPos;
    const Vector3 startAngles = Default_BattingCamAngle;
    const float startFov = m_Default_BattingCamFOV;
    Engine::Tweens::Progress(Bind(this,
                                  [camera, startPosition, startAngles, startFov, position, angles, fov](float v) {
                                      // The tween runs on after this call has returned, so the
                                      // camera may be gone before it ends.
                                      if (!camera) return;
                                      camera->Object().SetLocalPosition(Vector3::Lerp(startPosition, position, v));
                                      camera->Object().SetLocalEulerAngles(Vector3::Lerp(startAngles, angles, v));
                                      camera->SetFieldOfView(Math::Lerp(startFov, fov, v));
                                  }),
                             kBattingZoomSeconds)
        .SetEase(Engine::Ease::InCubic);
}

}  // namespace Korvex
