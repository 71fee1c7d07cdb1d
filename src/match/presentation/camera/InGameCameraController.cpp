/*
 * Chooses which of the match's cameras draws and what moves it. A view change goes through
 * SetupView, which switches the cameras and, for views of the ball, starts a tracer component on
 * the chosen one; the direct camera works do this themselves. Sequences chain such steps, with the
 * front step tested each frame against its time or the ball. The resets stop tracers and drop the
 * sequence before they place a camera, using values that set-up read from configuration rows. Some
 * steps wait for the end of the frame, so the current camera may lag behind the view type.
 */
#include "src/match/presentation/camera/InGameCameraController.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/posteffect/PostEffectOffscreenCamera.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/modes/IMatchQuest.h"
#include "src/match/presentation/InGameSwish.h"
#include "src/match/presentation/camera/CameraAnimationController.h"
#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"
#include "src/match/presentation/camera/tracers/TargetTracerForHomerun.h"
#include "src/match/presentation/camera/tracers/TargetTracerLikeMLB.h"
#include "src/match/presentation/camera/tracers/TargetTracerSide.h"
#include "src/match/presentation/camera/tracers/TargetTracerSteel.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/statemachine/ObjectActions.h"

namespace Korvex {

REGISTER(InGameCameraController)

// The graphs' orbit camera drives the match's sub camera, which it finds through this hook.
[[maybe_unused]] static const bool kLendsSubCamera = [] {
    // Installed once during static initialisation, so it asks for the controller at each call
    // instead of holding one. The constant exists to make this assignment run.
    OrbitCamera::MatchCamera() = [] {
        return InGameCameraController::IsValid() ? InGameCameraController::I()->EffectCamera() : Ref<Engine::Camera>();
    };
    return true;
}();

namespace {

using ConfigParameter = ConfigInfo::ConfigParameter;
using View = InGameCameraController::CameraViewType;

// Needs a valid data manager, which SetupGlobalData checks first. A null row makes the caller keep
// its present value.
const GameParameterConfigData* Row(ConfigParameter id) {
    return GlobalDataManager::I()->GetGameParameterConfigData(id);
}

void CopyLens(const Engine::Camera& from, Engine::Camera& to) {
    to.SetFieldOfView(from.FieldOfView());
}

// Local values are copied, so both cameras show the same view only under matching parents. The
// clip planes are not copied.
void CopyLocalPose(const Engine::Camera& from, Engine::Camera& to) {
    to.Object().SetLocalPosition(from.Object().LocalPosition());
    to.Object().SetLocalScale(from.Object().LocalScale());
    to.Object().SetLocalRotation(from.Object().LocalRotation());
    CopyLens(from, to);
}

}  // namespace

void InGameCameraController::Initialize() {
    m_IsTransitionFlip = false;
    m_CameraSequenceTbl.reserve(8);
}

void InGameCameraController::OnFrame() {
    UpdateSequence();
}

// Both checks look at what a graph or an animator has done to the camera, so they run in the late
// frame.
void InGameCameraController::OnLateFrame() {
    UpdateCloseupClamp();
    UpdateNoStateMachineAnimation();
}

// Views and cameras.

void InGameCameraController::ChangeCameraViewType(CameraViewType view, float delay) {
    // A view change cuts an animator-only shot short: with the field empty, the late-frame check
    // no longer runs that shot's completion.
    if (m_noStateMachineAnimator) {
        m_noStateMachineAnimator->SetEnabled(false);
        m_noStateMachineAnimator = nullptr;
    }
    StartRoutine(ChangeViewRoutine(view, delay));
}

Routine InGameCameraController::ChangeViewRoutine(CameraViewType view, float delay) {
    // A delay of zero skips the wait, so no frame passes between the start of the routine and the
    // switch. Delayed changes do not cancel each other; each runs when its own wait ends, and the
    // last one decides the view.
    if (delay > 0) co_await Seconds(delay);
    SetupView(view);
    m_CurrentViewType = view;
}

void InGameCameraController::SetupView(CameraViewType view) {
    switch (view) {
        case View::BatterMain: ExclusiveCameraChange(m_BattingMainCamera); break;
        case View::PitcherMain:
        case View::PitcherSub: ExclusiveCameraChange(m_PitchingMainCamera); break;
        case View::HitView:
            ExclusiveCameraChange(m_RunningCamera);
            if (m_SubCamera && m_TrHitView) m_SubCamera->Object().SetPosition(m_TrHitView->Position());
            break;
        case View::FlyRunningBallTrace:
            // The tracer is chosen first, because SetupFlyBallTrace reads it through
            // CurrentFieldCameraTargetTracer.
            SwitchCurrentTargetTracer(CameraIndex::FlyRunning);
            SetupFlyBallTrace();
            break;
        case View::DecidedHomerun:
            if (m_followSwingAfterCamera && m_followSwingAfterCamera->Object().ChildCount() > 0) {
                // Shows the child again that PrepareFollowSwingAfter hid when the swing view
                // began.
                m_followSwingAfterCamera->Object().Child(0)->SetActive(true);
            }
            ExclusiveCameraChange(m_followSwingAfterCamera);
            break;
        case View::FollowSwingOld:
        case View::FollowSwingFixed1:
        case View::FollowSwingFixed2:
        case View::FollowSwingFixed3:
        case View::FollowSwingMoved:
            ExclusiveCameraChange(m_followSwingCamera);
            PrepareFollowSwingAfter();
            break;
        case View::MoviePart:
            ExclusiveCameraChange(m_SubCamera);
            // ExclusiveCameraChange normally switches camera components and not nodes, so the node
            // is made active separately.
            if (m_SubCamera) m_SubCamera->Object().SetActive(true);
            break;
        case View::QuestFreeRunning: ExclusiveCameraChange(m_QuestFreeRunningCamera); break;
        case View::QuestPinballResult:
        // The camera is not changed, so the picture stays where the flight left it.
        case View::QuestPowerfulResult: StopCurrentTargetTracer(); break;
        case View::QuestPinballFly: SetupQuestPinballFly(); break;
        case View::FlySideFollow: SetupFlySideFollow(); break;
        case View::QuestBoardResult: SetupQuestBoardResult(); break;
        case View::QuestBoardRail: SetupQuestBoardRail(); break;
        case View::BackLongShot: SetupBackLongShot(); break;
        case View::QuestMatchStart: SetupQuestMatchStart(); break;
        // The direct camera works enter these views; they switch the camera and set the type
        // themselves, so nothing is left to set up here.
        case View::FollowWeakBallFromSide:
        case View::FlyBallPan:
        case View::BackScreen:
        case View::Steel: break;
    }
}

void InGameCameraController::SetupFlyBallTrace() {
    ExclusiveCameraChange(m_RunningCamera);
    const Ref<TargetTracerLikeMLB> tracer = CurrentFieldCameraTargetTracer();
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    // For a ball that is not a fly, the running camera is shown but no trace starts.
    if (!TracerWorld::IsFlyBall() || !tracer || !ball) return;
    // The trace starts from the right-handed batting position, whichever hand bats.
    tracer->Object().SetLocalPosition(m_RightBatter_BattingCamPos);
    tracer->BeginTraceLikeMLB(TracerWorld::BaseNode(BaseType::Home), ball->Object(), false);
    tracer->SetEnabled(true);
}

// Prepares the camera for the time after the swing while the swing camera still draws. It takes
// over the batting camera's view and starts to follow a fly ball, so a later DecidedHomerun view
// cuts to a camera that is already on the ball.
void InGameCameraController::PrepareFollowSwingAfter() {
    ExclusiveCameraChange(m_followSwingCamera);
    if (!m_followSwingAfterCamera) return;
    SceneObject& after = m_followSwingAfterCamera->Object();
    if (m_BattingMainCamera) {
        const SceneObject& batting = m_BattingMainCamera->Object();
        // Position and angles are world values, so they hold even if the two cameras have
        // different parents; only the scale is local.
        after.SetPosition(batting.Position());
        after.SetEulerAngles(batting.EulerAngles());
        after.SetLocalScale(batting.LocalScale());
        m_followSwingAfterCamera->SetFieldOfView(m_BattingMainCamera->FieldOfView());
        m_followSwingAfterCamera->SetNearClipPlane(m_BattingMainCamera->NearClipPlane());
        m_followSwingAfterCamera->SetFarClipPlane(m_BattingMainCamera->FarClipPlane());
    }
    after.SetActive(true);
    if (after.ChildCount() > 0) after.Child(0)->SetActive(false);
    const Ref<TargetTracerLikeMLB> tracer = after.GetComponent<TargetTracerLikeMLB>();
    // Assigned even when empty, so a camera without this tracer clears the field instead of
    // leaving an earlier camera's tracer in use.
    m_MainFieldTargetTracer = tracer;
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (TracerWorld::IsFlyBall() && tracer && ball) {
        tracer->BeginTraceLikeMLB(TracerWorld::BaseNode(BaseType::Home), ball->Object(), true);
        tracer->SetEnabled(true);
    }
}

// ExclusiveCameraChange and ResetAllTracers work through this list, so a new camera has to be
// added here, or it would be neither switched off nor reset with the others. Entries may be empty,
// and the callers check them.
std::array<Ref<Engine::Camera>, 14> InGameCameraController::AllCameras() const {
    return {m_BattingMainCamera,  m_PitchingMainCamera,
            m_SubCamera,          m_RunningCamera,
            m_IntroductionCamera, m_QuestFreeRunningCamera,
            m_BenchCamera,        m_BackLongShotCamera,
            m_followSwingCamera,  m_followSwingAfterCamera,
            m_homeinCamera,       m_PanCamera,
            m_BackScreenCamera,   m_SteelCamera};
}

Ref<Engine::Camera> InGameCameraController::CameraOf(CameraIndex index) const {
    switch (index) {
        case CameraIndex::BatterMain: return m_BattingMainCamera;
        case CameraIndex::PitcherMain: return m_PitchingMainCamera;
        case CameraIndex::FlyRunning: return m_RunningCamera;
        case CameraIndex::IntroductionMain: return m_IntroductionCamera;
        case CameraIndex::Sub: return m_SubCamera;
        case CameraIndex::QuestFreeRunning: return m_QuestFreeRunningCamera;
        case CameraIndex::Bench: return m_BenchCamera;
        case CameraIndex::BackLongShot: return m_BackLongShotCamera;
        case CameraIndex::FollowSwing: return m_followSwingCamera;
        case CameraIndex::FollowSwingAfter: return m_followSwingAfterCamera;
        case CameraIndex::HomeinCamera: return m_homeinCamera;
        case CameraIndex::PanCamera: return m_PanCamera;
        case CameraIndex::BackScreenCamera: return m_BackScreenCamera;
    }
    // The steel camera has no case above, so it cannot be reached by index; SwitchToSteelCamera
    // uses its field directly.
    return nullptr;
}

void InGameCameraController::SwitchDisplayCamera(CameraIndex index, Ref<SceneObject>) {
    // Indexes after FollowSwingAfter are ignored, so this check depends on the order of the enum.
    if (static_cast<int>(index) > static_cast<int>(CameraIndex::FollowSwingAfter)) return;
    ExclusiveCameraChange(CameraOf(index));
    if (index == CameraIndex::Sub && m_SubCamera) m_SubCamera->Object().SetActive(true);
}

// Leaves the target as the one camera of the list that is on. An empty target switches them all
// off, and there is then no current camera.
void InGameCameraController::ExclusiveCameraChange(Ref<Engine::Camera> target) {
    if (target && target == m_CurrentCam) {
        target->Object().SetActive(false);
        target->Object().SetActive(true);
        // With the camera unchanged there is no cut, and the cleared flag means that a
        // SetCrossfade that follows shows no fade.
        m_Crossfade = false;
        return;
    }
    for (const Ref<Engine::Camera>& camera : AllCameras()) {
        if (camera) SetCameraActive(camera, camera == target);
    }
    m_CurrentCam = target;
}

void InGameCameraController::SetCameraActive(const Ref<Engine::Camera>& camera, bool on) {
    bool drawsThroughOffscreen = false;
    for (const Ref<Engine::Camera>& other :
         camera->Object().GetComponentsInChildren<Engine::Camera>(Engine::Inactive::Include)) {
        // The search also returns the camera itself; it is passed over here because its own state
        // depends on what the loop finds.
        if (other == camera) continue;
        other->SetEnabled(on);
        if (other->GetComponent<PostEffectOffscreenCamera>()) drawsThroughOffscreen = true;
    }
    // If a child camera carries the offscreen post effect, this camera stays disabled even when
    // switched on, and the children draw in its place.
    camera->SetEnabled(on && !drawsThroughOffscreen);
}

void InGameCameraController::SwitchCurrentTargetTracer(CameraIndex index) {
    // Only these three cameras supply the field tracer; for another index the present tracer stays
    // in use.
    if (index != CameraIndex::FlyRunning && index != CameraIndex::Bench && index != CameraIndex::FollowSwingAfter) {
        return;
    }
    const Ref<Engine::Camera> camera = CameraOf(index);
    m_MainFieldTargetTracer = camera ? camera->GetComponent<TargetTracerLikeMLB>() : nullptr;
}

// The first camera with an active node wins, in this order; the test looks at the node and not at
// whether the camera draws. The bench camera is the fallback and may itself be empty, so callers
// check the result.
Ref<Engine::Camera> InGameCameraController::MainCam() const {
    if (m_BattingMainCamera && m_BattingMainCamera->Object().ActiveInHierarchy()) return m_BattingMainCamera;
    if (m_PitchingMainCamera && m_PitchingMainCamera->Object().ActiveInHierarchy()) return m_PitchingMainCamera;
    if (m_BackLongShotCamera && m_BackLongShotCamera->Object().ActiveInHierarchy()) return m_BackLongShotCamera;
    return m_BenchCamera;
}

bool InGameCameraController::IsCurrentFly() const {
    return m_CurrentViewType == View::FlyRunningBallTrace || m_CurrentViewType == View::DecidedHomerun ||
           m_CurrentViewType == View::MoviePart;
}

bool InGameCameraController::IsHomeInCamera() const {
    // The first test keeps two empty references from counting as a match when there is neither a
    // current nor a home-in camera.
    return m_CurrentCam && m_CurrentCam == m_homeinCamera;
}

// Gives null both for an empty field and for a tracer of another type, so the callers need a
// single check.
Ref<TargetTracerLikeMLB> InGameCameraController::CurrentFieldCameraTargetTracer() const {
    return m_MainFieldTargetTracer
               ? Ref<TargetTracerLikeMLB>(dynamic_cast<TargetTracerLikeMLB*>(&*m_MainFieldTargetTracer))
               : nullptr;
}

void InGameCameraController::SetCameraPosition(const Vector3& position) {
    if (m_CurrentCam) m_CurrentCam->Object().SetPosition(position);
}

void InGameCameraController::SetCameraEulerAngles(const Vector3& angles) {
    if (m_CurrentCam) m_CurrentCam->Object().SetEulerAngles(angles);
}

void InGameCameraController::SetCameraFOV(float fov) {
    if (m_CurrentCam) m_CurrentCam->SetFieldOfView(fov);
}

Vector3 InGameCameraController::WorldToScreenPoint(const Vector3& position) const {
    return m_CurrentCam ? m_CurrentCam->WorldToScreenPoint(position) : Vector3::Zero;
}

bool InGameCameraController::CheckOutOfScreen(const Vector3& position, Vector3& screenPosition) const {
    if (!m_CurrentCam) {
        screenPosition = Vector3::Zero;
        // Without a camera no point counts as off the screen.
        return false;
    }
    const Vector3 viewport = m_CurrentCam->WorldToViewportPoint(position);
    // The result holds viewport coordinates, where 0 to 1 spans the picture, with this
    // controller's own z as the depth.
    screenPosition = {viewport.x, viewport.y, Object().Position().z};
    // A point exactly on a margin counts as outside.
    return viewport.x >= P_OutareaMergin || viewport.x <= M_OutareaMergin || viewport.y <= M_OutareaMergin ||
           viewport.y >= P_OutareaMergin;
}

// Set-up, reset and the at-bat views.

void InGameCameraController::Setup() {
    if (const Ref<CameraAnimationController> animations = CameraAnimationController::I()) animations->Setup();
    if (const Ref<PostEffectManager> postEffects = PostEffectManager::I()) postEffects->AddPostEffectOffscreenCameras();
    SwitchCurrentTargetTracer(CameraIndex::FlyRunning);
    SetupGlobalData();
}

void InGameCameraController::SetupGlobalData() {
    // Without the data manager all settings keep the values they had. The same holds below for a
    // single missing row, which leaves its own settings alone.
    if (!GlobalDataManager::IsValid()) return;
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_BatterRight_Pos)) {
        m_RightBatter_BattingCamPos = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_BatterRight_Angle)) {
        m_RightBatter_BattingCamAngle = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_BatterLeft_Pos)) {
        m_LeftBatter_BattingCamPos = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_BatterLeft_Angle)) {
        m_LeftBatter_BattingCamAngle = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_Batter_FOV)) {
        // One value serves the default and both hands, so once this row is read the batting zoom
        // moves and turns the camera but starts and ends at the same field of view.
        m_RightBatter_BattingCamFOV = row->param1;
        m_LeftBatter_BattingCamFOV = row->param1;
        m_Default_BattingCamFOV = row->param1;
        // The swing camera gets the batting camera's clip planes, so a cut between the two does
        // not change the depth that is drawn.
        for (const Ref<Engine::Camera>& camera : {m_BattingMainCamera, m_followSwingCamera}) {
            if (!camera) continue;
            camera->SetNearClipPlane(row->param2);
            camera->SetFarClipPlane(row->param3);
        }
    }
    if (m_followSwingCamera) {
        if (const GameParameterConfigData* row = Row(ConfigParameter::FollowSwingCameraParam1)) {
            m_followSwingOldCameraTime = row->param1;
            // SetFollowSwingOld sets no field of view of its own, so it shows this one unless a
            // fixed or moved swing view has replaced it since.
            m_followSwingCamera->SetFieldOfView(row->param2);
            m_followSwingOldStartDistance = row->param3;
            m_followSwingOldStartHeight = row->param4;
            m_followSwingOldMotionSpeed = row->param5;
        }
        if (const GameParameterConfigData* row = Row(ConfigParameter::FollowSwingCameraParam2)) {
            m_followSwingOldAddTime = row->param1;
            m_followSwingOldAddDistance = row->param2;
            m_followSwingOldAddHeight = row->param3;
        }
    }
    // Row i fills entry i, which SetFollowSwingFixed reads for the view i places after
    // FollowSwingFixed1, so the rows have to keep the enum's order. The first column holds time,
    // field of view and position, the second the angles.
    constexpr ConfigParameter kFixedRows[FOLLOW_SWING_FIXED_NUM][2] = {
        {ConfigParameter::FollowSwingCameraFixed1Param1, ConfigParameter::FollowSwingCameraFixed1Param2},
        {ConfigParameter::FollowSwingCameraFixed2Param1, ConfigParameter::FollowSwingCameraFixed2Param2},
        {ConfigParameter::FollowSwingCameraFixed3Param1, ConfigParameter::FollowSwingCameraFixed3Param2},
    };
    for (int i = 0; i < FOLLOW_SWING_FIXED_NUM; ++i) {
        const size_t entry = static_cast<size_t>(i);
        if (const GameParameterConfigData* row = Row(kFixedRows[i][0])) {
            m_followSwingFixedTime[entry] = row->param1;
            m_followSwingFixedFov[entry] = row->param2;
            m_followSwingFixedPos[entry] = {row->param3, row->param4, row->param5};
        }
        if (const GameParameterConfigData* row = Row(kFixedRows[i][1])) {
            m_followSwingFixedAngle[entry] = row->Vector3Param();
        }
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::FollowSwingCameraMovedParam)) {
        m_followSwingMovedTime = row->param1;
        m_followSwingMovedCameraTime = row->param2;
        m_followSwingMovedEndPosX = row->param3;
        m_followSwingMovedEndPosY = row->param4;
        m_followSwingMovedEndFov = row->param5;
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_PitcherRight_Pos)) {
        m_RightPitcher_CamPos = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_PitcherRight_Angle)) {
        m_RightPitcher_CamAngle = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_PitcherLeft_Pos)) {
        m_LeftPitcher_CamPos = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_PitcherLeft_Angle)) {
        m_LeftPitcher_CamAngle = row->Vector3Param();
    }
    if (const GameParameterConfigData* row = Row(ConfigParameter::Camera_Pitcher_FOV)) {
        m_Default_PitchingCamFOV = row->param1;
        if (m_PitchingMainCamera) {
            m_PitchingMainCamera->SetNearClipPlane(row->param2);
            m_PitchingMainCamera->SetFarClipPlane(row->param3);
        }
    }
}

// Goes to the pitcher's view as well, whereas ResetCamera only puts the two cameras back in place.
void InGameCameraController::Reset() {
    ChangeCameraViewType(View::PitcherMain, 0);
    ResetBattingCamera();
    ResetPitchingCamera();
}

void InGameCameraController::ResetCamera() {
    ResetBattingCamera();
    ResetPitchingCamera();
}

void InGameCameraController::ResetBattingCamera() {
    if (!m_BattingMainCamera) return;
    // Tracers and sequence are stopped before the camera is placed; a tracer still running would
    // move it away again, and a step still waiting would switch the view later.
    ResetAllTracers();
    ResetSequence();
    SceneObject& camera = m_BattingMainCamera->Object();
    // The parent comes before the pose, because the positions and angles set below are local to
    // this controller.
    camera.SetParent(Object());
    // ResetAllTracers reaches only the tracers on the camera's own node; this loop also covers its
    // children.
    for (const Ref<TargetTracer>& tracer : camera.GetComponentsInChildren<TargetTracer>()) {
        tracer->Stop();
        tracer->SetEnabled(false);
    }
    // Allows the batting zoom to run once more.
    m_IsEndBattingCameraAnimation = false;
    m_BattingMainCamera->SetFieldOfView(m_Default_BattingCamFOV);
    const bool left = TracerWorld::IsCurrentLeftHandBatting();
    camera.SetLocalPosition(left ? m_LeftBatter_BattingCamPos : m_RightBatter_BattingCamPos);
    camera.SetLocalEulerAngles(left ? m_LeftBatter_BattingCamAngle : m_RightBatter_BattingCamAngle);
}

void InGameCameraController::ResetPitchingCamera() {
    if (!m_PitchingMainCamera) return;
    ResetAllTracers();
    ResetSequence();
    m_PitchingMainCamera->SetFieldOfView(m_Default_PitchingCamFOV);
    const bool left = TracerWorld::IsCurrentLeftHandPitching();
    SceneObject& camera = m_PitchingMainCamera->Object();
    camera.SetLocalPosition(left ? m_LeftPitcher_CamPos : m_RightPitcher_CamPos);
    camera.SetLocalEulerAngles(left ? m_LeftPitcher_CamAngle : m_RightPitcher_CamAngle);
}

void InGameCameraController::SetupBattingView(bool forceCrossfade) {
    // While the flag stands a repeated call returns at once, so the camera is not placed again in
    // the middle of an at-bat.
    if (m_isSetupedBattingView) return;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // The fade is asked for before the view changes, because ExclusiveCameraChange clears
    // m_Crossfade when the camera stays the same, and the request would then be ignored.
    if (forceCrossfade || (score && !score->IsStartCount())) SetCrossfade();
    ResetBattingCamera();
    ChangeCameraViewType(View::BatterMain, 0);
    m_isSetupedBattingView = true;
}

void InGameCameraController::SetupPitchingView(bool forceCrossfade) {
    if (m_isSetupedPitchingView) return;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (forceCrossfade || (score && !score->IsStartCount())) SetCrossfade();
    // Reset also switches to the pitcher's view, so no separate view change is needed as in
    // SetupBattingView.
    Reset();
    m_isSetupedPitchingView = true;
}

void InGameCameraController::LayoutBaseUmpires() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    for (const Ref<GameCharacterController>& umpire : characters->BaseUmpireControllers()) {
        if (umpire) umpire->Layout();
    }
}

void InGameCameraController::SetCrossfade() {
    // Even a forced crossfade shows nothing unless this flag has been raised.
    if (!m_Crossfade) return;
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::Fade);
}

void InGameCameraController::ResetFadeRTCamera() {
    m_Crossfade = false;
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Release();
}

void InGameCameraController::PlayTransition_In(Action onComplete) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<InGameSwish> swish = ui ? ui->Transister() : nullptr;
    if (swish) {
        swish->Play(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void InGameCameraController::PlayTransition_Out(Action onComplete) {
    // Nothing is played on the way out: the completion runs inside this call, before the caller's
    // next line.
    if (onComplete) onComplete();
}

// Tracers.

void InGameCameraController::StopCurrentTargetTracer() {
    if (!m_CurrentCam) return;
    // The tracers are stopped but stay enabled; ResetTracers is the one that disables them as
    // well.
    for (const Ref<TargetTracer>& tracer : m_CurrentCam->Object().GetComponents<TargetTracer>()) tracer->Stop();
}

void InGameCameraController::StopCamera() {
    StopCurrentTargetTracer();
    ResetSequence();
}

void InGameCameraController::ResetTracers(Ref<Engine::Camera> camera) {
    if (!camera) return;
    for (const Ref<TargetTracer>& tracer : camera->Object().GetComponents<TargetTracer>()) {
        tracer->Stop();
        tracer->SetEnabled(false);
    }
}

void InGameCameraController::ResetAllTracers() {
    for (const Ref<Engine::Camera>& camera : AllCameras()) ResetTracers(camera);
}

void InGameCameraController::ShowUmpireAndCatcher(bool show) {
    TracerWorld::SetCatcherVisible(show);
    TracerWorld::SetUmpireShowed(show);
}

// Direct camera works.

void InGameCameraController::ChaseBall() {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    // The checks come before the first change, so a call that cannot chase leaves view, umpire and
    // catcher as they are.
    if (!TracerWorld::IsExistBall() || !ball || !m_RunningCamera) return;
    ShowUmpireAndCatcher(false);
    if (m_CurrentCam != m_RunningCamera) {
        // Without a tracer the whole copied pose stays. With one, the position is replaced by the
        // batting position below, while rotation, scale and field of view carry over.
        if (m_CurrentCam) CopyLocalPose(*m_CurrentCam, *m_RunningCamera);
        ExclusiveCameraChange(m_RunningCamera);
    }
    m_CurrentViewType = View::FlyRunningBallTrace;
    const Ref<TargetTracerLikeMLB> tracer = m_RunningCamera->GetComponent<TargetTracerLikeMLB>();
    if (!tracer) return;
    m_RunningCamera->Object().SetLocalPosition(m_RightBatter_BattingCamPos);
    tracer->BeginTraceLikeMLB(TracerWorld::BaseNode(BaseType::Home), ball->Object(), false);
    tracer->SetEnabled(true);
}

void InGameCameraController::FollowBattedBallFromBench(bool lookFromFirst) {
    if (!TracerWorld::IsExistBall() || !m_BenchCamera) return;
    m_BenchCamera->Object().SetLocalPosition(lookFromFirst ? m_Right_BenchCamPos : m_Left_BenchCamPos);
    ExclusiveCameraChange(m_BenchCamera);
    ShowUmpireAndCatcher(true);
    SwitchCurrentTargetTracer(CameraIndex::Bench);
    if (const Ref<TargetTracerBaseCamera> tracer = m_BenchCamera->GetComponent<TargetTracerBaseCamera>()) {
        // The reset has to come before the begin, since it stops and disables the same tracer that
        // is about to start.
        ResetTracers(m_BenchCamera);
        tracer->BeginTrace();
        tracer->SetEnabled(true);
    }
    m_CurrentViewType = View::FollowWeakBallFromSide;
}

void InGameCameraController::LookAtTargetBase(BaseType base) {
    if (!m_BenchCamera) return;
    // Third base is looked at from the left bench position, and the other bases, home included,
    // from the right one.
    m_BenchCamera->Object().SetLocalPosition(base == BaseType::Third ? m_Left_BenchCamPos : m_Right_BenchCamPos);
    ExclusiveCameraChange(m_BenchCamera);
    // By now the camera has been switched, so without a ball the bench view is shown but no trace
    // starts and the view type stays.
    if (!TracerWorld::IsExistBall()) return;
    ShowUmpireAndCatcher(true);
    SwitchCurrentTargetTracer(CameraIndex::Bench);
    if (const Ref<TargetTracerBaseCamera> tracer = m_BenchCamera->GetComponent<TargetTracerBaseCamera>()) {
        ResetTracers(m_BenchCamera);
        tracer->BeginTraceTargetBase(base);
        tracer->SetEnabled(true);
    }
    m_CurrentViewType = View::FollowWeakBallFromSide;
}

void InGameCameraController::ZoomFlyCatcherFromBase() {
    if (!TracerWorld::IsExistBall() || !m_BenchCamera) return;
    ShowUmpireAndCatcher(true);
    // The bench camera is not moved here, so the zoom starts from wherever the last bench view put
    // it.
    ExclusiveCameraChange(m_BenchCamera);
    SwitchCurrentTargetTracer(CameraIndex::Bench);
    if (const Ref<TargetTracerBaseCamera> tracer = m_BenchCamera->GetComponent<TargetTracerBaseCamera>()) {
        ResetTracers(m_BenchCamera);
        tracer->BeginZoom();
        tracer->SetEnabled(true);
    }
    m_CurrentViewType = View::FollowWeakBallFromSide;
}

void InGameCameraController::SwitchToBackScreenCamera() {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!TracerWorld::IsExistBall() || !ball || !m_BackScreenCamera) return;
    ExclusiveCameraChange(m_BackScreenCamera);
    ShowUmpireAndCatcher(true);
    if (const Ref<TargetTracerBackScreen> tracer = m_BackScreenCamera->GetComponent<TargetTracerBackScreen>()) {
        ResetTracers(m_BackScreenCamera);
        tracer->BeginTrace(ball->Rigidbody());
        tracer->SetEnabled(true);
    }
    m_CurrentViewType = View::BackScreen;
}

void InGameCameraController::SwitchToSteelCamera() {
    // The ball is not handed to the tracer, which begins on the runner, but one still has to exist
    // for this view to start.
    if (!TracerWorld::IsExistBall() || !m_SteelCamera) return;
    ExclusiveCameraChange(m_SteelCamera);
    ShowUmpireAndCatcher(true);
    if (const Ref<TargetTracerSteel> tracer = m_SteelCamera->GetComponent<TargetTracerSteel>()) {
        ResetTracers(m_SteelCamera);
        tracer->BeginTraceRunner();
        tracer->SetEnabled(true);
    }
    m_CurrentViewType = View::Steel;
}

void InGameCameraController::HomeIn() {
    // The view type is not changed here; IsHomeInCamera recognises this view by its camera
    // instead.
    ExclusiveCameraChange(m_homeinCamera);
    if (!m_homeinCamera) return;
    if (const Ref<TargetTracerHomein> tracer = m_homeinCamera->GetComponent<TargetTracerHomein>()) {
        ResetTracers(m_homeinCamera);
        tracer->SetEnabled(true);
        tracer->BeginTrace();
    }
}

void InGameCameraController::PanFromBatterBox() {
    // The type changes at once, but the camera only follows at the end of the frame, so in between
    // the two do not agree.
    m_CurrentViewType = View::FlyBallPan;
    AtEndOfFrame(Bind(this, [this] {
        ShowUmpireAndCatcher(false);
        const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
        if (!TracerWorld::IsExistBall() || !ball || !m_PanCamera) return;
        ExclusiveCameraChange(m_PanCamera);
        // The pan starts from the batting camera's view, whichever camera was showing before.
        if (m_BattingMainCamera) CopyLocalPose(*m_BattingMainCamera, *m_PanCamera);
        if (const Ref<TargetTracerPan> tracer = m_PanCamera->GetComponent<TargetTracerPan>()) {
            ResetTracers(m_PanCamera);
            tracer->BeginTrace(ball->Rigidbody());
            tracer->SetEnabled(true);
        }
    }));
}

void InGameCameraController::SetupHomerunBallTrace() {
    ExclusiveCameraChange(m_RunningCamera);
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!TracerWorld::IsFlyBall() || !ball || !m_RunningCamera) return;
    // The running camera can carry several kinds of tracer, so the type asked for here decides how
    // it moves.
    if (const Ref<TargetTracerForHomerun> tracer = m_RunningCamera->GetComponent<TargetTracerForHomerun>()) {
        tracer->SetEnabled(true);
        tracer->BeginTrace(ball->Object());
    }
}

void InGameCameraController::AtEndOfFrame(Action action) {
    StartRoutine(AtEndOfFrameRoutine(std::move(action)));
}

// The action is taken by value, so it lives in the coroutine's own frame across the wait; a
// reference to the caller's object could be dangling by then.
Routine InGameCameraController::AtEndOfFrameRoutine(Action action) {
    co_await EndOfFrame();
    if (action) action();
}

// Camera sequences.

void InGameCameraController::UpdateSequence() {
    if (m_CameraSequenceTbl.empty()) return;
    const Ref<TimeManager> time = TimeManager::I();
    // One timer serves the whole list. It returns to zero at each switch, so a step's condition
    // gets the time since that step came to the front.
    m_SequenceTimer += time ? time->DeltaTime3D() : Time::Delta();
    if (!m_CameraSequenceTbl.front().CheckToSwitch(m_SequenceTimer)) return;
    m_SequenceTimer = 0;
    // The action is copied and the step removed before it runs, since it may clear the list or add
    // steps. Erasing afterwards could remove a new step, or one from an empty list.
    const Action next = m_CameraSequenceTbl.front().Next;
    m_CameraSequenceTbl.erase(m_CameraSequenceTbl.begin());
    if (next) next();
}

void InGameCameraController::ResetSequence() {
    // The timer is cleared along with the list, or the next sequence's first step would inherit
    // the time already counted.
    m_SequenceTimer = 0;
    m_CameraSequenceTbl.clear();
}

namespace {

/// The squared distance of the ball from the origin across the ground; none without a ball.
std::optional<float> BallHorizontalSqrDistance() {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!TracerWorld::IsExistBall() || !ball) return std::nullopt;
    const Vector3 position = ball->GetRealPosition();
    // The height does not count: a ball at (3, 10, 4) gives 25, which has to be compared with a
    // squared limit.
    return position.x * position.x + position.z * position.z;
}

InGameCameraController::CameraSequence Step(std::function<bool(float)> condition, Action next) {
    InGameCameraController::CameraSequence step;
    step.SetSwitchCondition(std::move(condition));
    step.Next = std::move(next);
    return step;
}

}  // namespace

void InGameCameraController::SetupSequenceSide() {
    // An older sequence is dropped first, so none of its steps can fire after the new ones.
    ResetSequence();
    PanFromBatterBox();
    // The pan gets one second of sequence time before the side view takes over.
    AddSequence(Step([](float elapsed) { return elapsed >= 1.0f; },
                     Bind(this, [this] { ChangeCameraViewType(View::FlySideFollow, 0); })));
}

void InGameCameraController::SetupSequencePanAndRail() {
    ResetSequence();
    PanFromBatterBox();
    AddSequence(Step(
        [](float elapsed) {
            const std::optional<float> distance = BallHorizontalSqrDistance();
            // The pan ends after half a second or once the ball has left the radius, whichever
            // comes first. Without a ball only the time counts.
            return elapsed >= 0.5f || (distance && *distance > SWITCH_FROM_IMPACT_CAMERA_THRESHOULD_SQR);
        },
        Bind(this, [this] {
            const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
            // Here the camera stands on the ball's own side: at x = -10 lookFromFirst is false,
            // which gives the third-base position. SetupFlySideFollow chooses the opposite side.
            const bool towardThird = TracerWorld::IsExistBall() && ball && ball->GetRealPosition().x < 0.0f;
            FollowBallFromSideForMiniGame(!towardThird);
        })));
    AddSequence(Step(
        [](float) {
            const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
            const std::optional<float> distance = BallHorizontalSqrDistance();
            // This step has no time limit. It waits until the ball is beyond the rail distance and
            // has slowed down, and it does not fire once the ball has hit the fence.
            if (!distance || !ball || ball->IsHitFence() || *distance <= SWITCH_RAIL_CAMERA_DISTANCE_SQR) return false;
            // The plain speed, though the constant's name says squared.
            const float speed = ball->Velocity().Length();
            // The lower bound leaves out a ball at rest, whose velocity would give the rail no
            // direction.
            return speed < SWITCH_RAIL_CAMERA_VELOCITY_SQR && speed > 0.01f;
        },
        Bind(this, [this] { ChangeCameraViewType(View::QuestBoardRail, 0); })));
}

void InGameCameraController::SetupSequencePanAndZoom() {
    ResetSequence();
    PanFromBatterBox();
    AddSequence(Step([](float elapsed) { return elapsed >= 1.0f; },
                     Bind(this, [this] { ChangeCameraViewType(View::BackLongShot, 0); })));
}

// Quest camera works.

void InGameCameraController::PlayQuestStartAnimation(int questMode, bool, Action onAnimationEnd, Action onComplete) {
    const char* name = nullptr;
    switch (questMode) {
        case 30: name = "QuestPinball"; break;
        case 60: name = "QuestPowerful"; break;
        case 70:
        case 110: name = "QuestStruck"; break;
        default: break;
    }
    // A mode without a shot runs both callbacks at once, in the same order as after a shot, so the
    // quest goes on either way.
    if (!name) {
        if (onAnimationEnd) onAnimationEnd();
        if (onComplete) onComplete();
        return;
    }
    // The view is switched first, because the shot moves the sub camera and MoviePart is the view
    // in which that camera draws.
    ChangeCameraViewType(View::MoviePart, 0);
    // Every stop clears the playing flag before the completion runs, so the flag cannot tell an end from a skip: a
    // skip is marked while it stops the animation, and the quest then goes on by itself. An animation that plays to
    // its end goes on here, so that the opening never waits for a press of the skip button.
    PlayCameraAnimation(name, 6, Bind(this, [this, onAnimationEnd, onComplete] {
                            if (m_IsSkippingQuestStart) return;
                            if (onAnimationEnd) onAnimationEnd();
                            if (onComplete) onComplete();
                        }));
}

void InGameCameraController::SetupQuestPowerfulResultView() {
    // The view type tells which camera followed the ball, so this has to run while the type is
    // still that of the flight.
    const bool fromSide = m_CurrentViewType == View::FlySideFollow;
    const CameraIndex index = fromSide ? CameraIndex::Bench : CameraIndex::FlyRunning;
    SwitchDisplayCamera(index);
    SwitchCurrentTargetTracer(index);
    Ref<TargetTracer> tracer;
    if (fromSide) {
        if (m_CurrentCam) tracer = m_CurrentCam->GetComponent<TargetTracerSide>();
    } else {
        tracer = CurrentFieldCameraTargetTracer();
    }
    if (!tracer) return;
    // Only a tracer that also implements this interface can show the result; another kind is left
    // as it is.
    if (auto* powerful = dynamic_cast<ICameraQuestPowerful*>(&*tracer)) {
        powerful->BeginTraceDrivingContestResult();
        tracer->SetEnabled(true);
    }
}

void InGameCameraController::FollowBallFromSideForMiniGame(bool lookFromFirst) {
    m_CurrentViewType = View::FollowWeakBallFromSide;
    AtEndOfFrame(Bind(this, [this, lookFromFirst] {
        if (!m_BenchCamera) return;
        m_BenchCamera->Object().SetLocalPosition(lookFromFirst ? m_RightBaseCameraPosition : m_ThirdBaseCameraPosition);
        ExclusiveCameraChange(m_BenchCamera);
        if (!TracerWorld::IsExistBall()) return;
        SwitchCurrentTargetTracer(CameraIndex::Bench);
        if (const Ref<TargetTracerSide> side = m_BenchCamera->GetComponent<TargetTracerSide>()) {
            ResetTracers(m_BenchCamera);
            side->BeginTraceFromNearSide();
            side->SetEnabled(true);
        }
    }));
}

void InGameCameraController::SetupQuestPinballFly() {
    ExclusiveCameraChange(m_BenchCamera);
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!TracerWorld::IsFlyBall() || !ball || !m_BenchCamera) return;
    SwitchCurrentTargetTracer(CameraIndex::Bench);
    if (const Ref<TargetTracerLikeMLB> tracer = CurrentFieldCameraTargetTracer()) {
        // The trace gets the bench camera's own node where SetupFlyBallTrace passes home base.
        tracer->BeginTraceLikeMLB(m_BenchCamera->Object(), ball->Object(), false);
        tracer->SetEnabled(true);
    }
}

void InGameCameraController::SetupFlySideFollow() {
    AtEndOfFrame(Bind(this, [this] {
        if (!m_BenchCamera) return;
        const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
        Vector3 fall = ball ? ball->PredictionFallPoint() : Vector3::Zero;
        // Only the sign of x decides the side: a fall point of (-30, 0, 80) counts as toward
        // third. Without a ball x is 0, which picks the third-base position.
        fall.y = 0;
        // Toward third the camera stands on the first-base side, looking across the field at the ball.
        const bool towardThird = fall.Normalized().x < 0.0f;
        m_BenchCamera->Object().SetLocalPosition(towardThird ? m_RightBaseCameraPosition : m_ThirdBaseCameraPosition);
        ExclusiveCameraChange(m_BenchCamera);
        if (!TracerWorld::IsExistBall() || !ball) return;
        SwitchCurrentTargetTracer(CameraIndex::Bench);
        if (const Ref<TargetTracerSide> side = m_BenchCamera->GetComponent<TargetTracerSide>()) {
            side->BeginTraceFromSide(ball->Object());
            side->SetEnabled(true);
        }
    }));
}

void InGameCameraController::SetupQuestBoardResult() {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    const Ref<IMatchQuestBoardBall> board =
        ball ? ball->Object().GetComponent<IMatchQuestBoardBall>() : Ref<IMatchQuestBoardBall>();
    const Ref<SceneObject> result = board ? board->GetResultTransform() : Ref<SceneObject>();
    // Without a ball, a board on it or a result point there is nothing to look at, so the camera
    // just stops following.
    if (!result) {
        StopCurrentTargetTracer();
        return;
    }
    if (!m_CurrentCam) return;
    for (const Ref<TargetTracer>& tracer : m_CurrentCam->Object().GetComponents<TargetTracer>()) {
        if (auto* quest = dynamic_cast<ICameraQuestBoard*>(&*tracer)) {
            // The ball needs no check of its own here, since the result point could only be
            // reached through it.
            quest->BeginTraceBoardResult(ball->Object(), result->Position());
            tracer->SetEnabled(true);
        }
    }
}

void InGameCameraController::SetupQuestBoardRail() {
    AtEndOfFrame(Bind(this, [this] {
        ExclusiveCameraChange(m_RunningCamera);
        // The field tracer is chosen before it is read below; otherwise the lookup could return
        // the tracer of another camera.
        SwitchCurrentTargetTracer(CameraIndex::FlyRunning);
        const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
        const Ref<TargetTracerLikeMLB> tracer = CurrentFieldCameraTargetTracer();
        if (!TracerWorld::IsExistBall() || !ball || !tracer) return;
        tracer->SetEnabled(true);
        Vector3 direction = ball->Velocity();
        // The height is dropped before normalising, so the rail runs level at full length: a
        // velocity of (3, 5, 4) gives the direction (0.6, 0, 0.8).
        direction.y = 0;
        tracer->BeginTraceBoardRail(ball->Object(), direction.Normalized());
    }));
}

void InGameCameraController::SetupBackLongShot() {
    AtEndOfFrame(Bind(this, [this] {
        ExclusiveCameraChange(m_BackLongShotCamera);
        const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
        // The switch has already been made, so without a ball the long shot is shown but stands
        // still.
        if (!TracerWorld::IsExistBall() || !ball || !m_BackLongShotCamera) return;
        if (const Ref<TargetTracerBackLongShot> tracer =
                m_BackLongShotCamera->GetComponent<TargetTracerBackLongShot>()) {
            tracer->BeginTraceNormal(ball->Rigidbody());
            tracer->SetEnabled(true);
        }
    }));
}

void InGameCameraController::SetupQuestMatchStart() {
    AtEndOfFrame(Bind(this, [this] {
        ExclusiveCameraChange(m_BackLongShotCamera);
        const Ref<Engine::Camera> main = MainCam();
        if (!main) return;
        if (const Ref<Engine::Body> body = main->Object().GetComponent<Engine::Body>()) {
            // Looks from the body towards the point 18.44 above the origin: a body at (0, 18.44,
            // -50) gets the direction (0, 0, 50) and looks level. A camera without a body keeps
            // its angles and its field of view.
            body->SetRotation(Quaternion::LookRotation(Vector3(0, 18.44f, 0) - body->Position()));
            main->SetFieldOfView(30);
        }
    }));
}

}  // namespace Korvex
