#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Korvex {

class PictureCameraController;
class TargetTracer;
class TargetTracerLikeMLB;

/// Owns every 3D camera of the match scene and decides which one draws. The flow, the batter and the quests ask it for
/// a view or for one of its direct camera works; it switches the drawing camera, places it and starts the tracer that
/// then moves it on the fixed step. It also runs the short queue of timed camera steps, the at-bat views by the hand
/// of the batter and the pitcher, the follow-swing cameras of a home run, and the entry points of camera animations.
///
/// Switching never deactivates a camera's object: only camera components are toggled, so `MainCam` is the batting
/// camera whenever its object is active.
class InGameCameraController final : public SingletonComponent<InGameCameraController> {
public:
    NESTED_ENUM(CameraIndex, int, BatterMain = 0, PitcherMain = 1, FlyRunning = 2, IntroductionMain = 3, Sub = 4,
                QuestFreeRunning = 5, Bench = 6, BackLongShot = 7, FollowSwing = 8, FollowSwingAfter = 9,
                HomeinCamera = 10, PanCamera = 11, BackScreenCamera = 12)
    NESTED_ENUM(CameraViewType, int, BatterMain = 0, PitcherMain = 1, HitView = 2, FlyRunningBallTrace = 3,
                PitcherSub = 4, DecidedHomerun = 5, FollowSwingOld = 6, FollowSwingFixed1 = 7, FollowSwingFixed2 = 8,
                FollowSwingFixed3 = 9, FollowSwingMoved = 10, MoviePart = 11, QuestFreeRunning = 12,
                QuestPinballFly = 13, QuestPinballResult = 14, QuestPowerfulResult = 15, FlySideFollow = 16,
                FollowWeakBallFromSide = 17, QuestBoardResult = 18, QuestBoardRail = 19, BackLongShot = 20,
                FlyBallPan = 21, QuestMatchStart = 22, BackScreen = 23, Steel = 24)

    /// One timed camera step: `Next` runs once the condition holds for the seconds since the previous step.
    class CameraSequence {
    public:
        const std::function<bool(float)>& SwitchCondition() const { return m_SwitchCondition; }
        void SetSwitchCondition(std::function<bool(float)> condition) { m_SwitchCondition = std::move(condition); }
        bool CheckToSwitch(float elapsedTime) const { return m_SwitchCondition && m_SwitchCondition(elapsedTime); }

        Action Next;

    private:
        std::function<bool(float)> m_SwitchCondition;
    };

    static constexpr int FOLLOW_SWING_FIXED_NUM = 3;
    static constexpr float CLOSEUP_CAMERA_ANGLE_MAX = 325;
    static constexpr float CLOSEUP_CAMERA_ANGLE_MIN = 225;
    static constexpr float OutareaMergin = 0.05F;
    static constexpr float P_OutareaMergin = 1.05F;
    static constexpr float M_OutareaMergin = -0.05F;
    static constexpr float SWITCH_FROM_IMPACT_CAMERA_THRESHOULD_SQR = 900;
    static constexpr float SWITCH_RAIL_CAMERA_DISTANCE_SQR = 2500;
    static constexpr float SWITCH_RAIL_CAMERA_VELOCITY_SQR = 4;

    // Views and cameras.

    /// Stops an animator-only camera animation without its completion, then sets the view up after the delay (at
    /// once, inside the call, when it is not positive).
    void ChangeCameraViewType(CameraViewType view, float delay);
    void SwitchDisplayCamera(CameraIndex index, Ref<SceneObject> unused = nullptr);
    /// Draws with the target alone; a switch to the camera that already draws restarts its object.
    void ExclusiveCameraChange(Ref<Engine::Camera> target);
    void SwitchCurrentTargetTracer(CameraIndex index);
    CameraViewType Current() const { return m_CurrentViewType; }
    Ref<Engine::Camera> CurrentCamera() const { return m_CurrentCam; }
    Ref<Engine::Camera> EffectCamera() const { return m_SubCamera; }
    Ref<Engine::Camera> BattingMainCamera() const { return m_BattingMainCamera; }
    Ref<Engine::Camera> PitchingMainCamera() const { return m_PitchingMainCamera; }
    Ref<Engine::Camera> IntroductionCamera() const { return m_IntroductionCamera; }
    Ref<Engine::Camera> RunningCamera() const { return m_RunningCamera; }
    Ref<Engine::Camera> QuestFreeRunningCamera() const { return m_QuestFreeRunningCamera; }
    Ref<Korvex::PictureCameraController> PictureCameraController() const { return m_pictureCameraController; }
    Ref<Engine::Camera> MainCam() const;
    /// The pitch-and-bat state ends as soon as this holds.
    bool IsCurrentFly() const;
    bool IsHomeInCamera() const;
    Ref<TargetTracerLikeMLB> CurrentFieldCameraTargetTracer() const;
    Vector3 PitchingCamPos() const { return Default_PitchingCamPos; }
    Vector3 PitchingCamAngle() const { return Default_PitchingCamAngle; }
    Vector3 BattingCamPos() const { return Default_BattingCamPos; }
    Vector3 BattingCamAngle() const { return Default_BattingCamAngle; }
    void SetCameraPosition(const Vector3& position);
    void SetCameraEulerAngles(const Vector3& angles);
    void SetCameraFOV(float fov);
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    /// Writes the viewport point (with this controller's own world z) and answers whether it lies off the screen.
    bool CheckOutOfScreen(const Vector3& position, Vector3& screenPosition) const;

    // Set-up, reset and the at-bat views.

    void Setup();
    void Reset();
    void ResetCamera();
    void ResetBattingCamera();
    void ResetPitchingCamera();
    void SetupBattingView(bool forceCrossfade);
    void EndBattingView() { m_isSetupedBattingView = false; }
    void SetupPitchingView(bool forceCrossfade);
    void EndPitchingView() { m_isSetupedPitchingView = false; }
    void LayoutBaseUmpires();
    bool CrossFade() const { return m_Crossfade; }
    void SetCrossFade(bool crossfade) { m_Crossfade = crossfade; }
    void SetCrossfade();
    void ResetFadeRTCamera();
    /// Plays the scene wipe and calls the completion when it covers the screen; at once when there is no wipe.
    void PlayTransition_In(Action onComplete);
    void PlayTransition_Out(Action onComplete);

    // Tracers.

    void StopCurrentTargetTracer();
    void StopCamera();
    void ResetTracers(Ref<Engine::Camera> camera);
    void ResetAllTracers();

    // Direct camera works.

    void ChaseBall();
    void FollowBattedBallFromBench(bool lookFromFirst);
    void LookAtTargetBase(BaseType base);
    void ZoomFlyCatcherFromBase();
    void SwitchToBackScreenCamera();
    void SwitchToSteelCamera();
    void HomeIn();
    void PanFromBatterBox();
    void SetupHomerunBallTrace();

    // Camera sequences.

    void UpdateSequence();
    void ResetSequence();
    void AddSequence(CameraSequence step) { m_CameraSequenceTbl.push_back(std::move(step)); }
    int SequenceCount() const { return static_cast<int>(m_CameraSequenceTbl.size()); }
    void SetupSequenceSide();
    void SetupSequencePanAndRail();
    void SetupSequencePanAndZoom();

    // Camera animations.

    /// Plays a named camera animation on the effect camera; a time above 0 ends it after that many seconds of match
    /// time at the latest. The completion runs once, after the playing flag has been cleared.
    void PlayCameraAnimation(const std::string& name, float time, Action onComplete);
    void StopCameraAnimation();
    /// The end action of an animation's graph, and its time limit.
    void OnEndCameraAnimation();
    bool IsPlayingCameraAnimaton() const { return m_IsPlayingCameraAnimation; }
    /// Plays the named node's animator without a graph; the completion runs in the late update of the frame in which
    /// its state reaches its end.
    void PlayCameraAnimatonNoStateMachine(const std::string& name, Action onComplete);
    void DisableCameraAnimatonNoStateMachine(const std::string& name);
    /// The inning-change close-up.
    void PlayPlayerCloseup();

    // Follow-swing cameras of a home run and the batting zoom.

    void ChangeFollowSwingCameraViewType();
    void SetFollowSwing(CameraViewType view);
    float followSwingCameraTime() const { return m_followSwingCameraTime; }
    float followSwingMotionSpeed() const { return m_followSwingOldMotionSpeed; }
    static float CubicOut(float start, float end, float time);
    void PlayBattingCameraZoomAnimation();
    void PlayBattingCameraZoom_RightBatter();
    void PlayBattingCameraZoom_LeftBatter();

    // Quest camera works.

    void PlayQuestStartAnimation(int questMode, bool isLeft, Action onAnimationEnd, Action onComplete);
    /// Stops the opening move without its completion: the caller goes on by itself.
    void SkipQuestStartAnimation() {
        m_IsSkippingQuestStart = true;
        StopCameraAnimation();
        m_IsSkippingQuestStart = false;
    }
    void SetupQuestPowerfulResultView();
    void FollowBallFromSideForMiniGame(bool lookFromFirst);

    Vector3 Default_PitchingCamPos{-1.68F, 1.2F, 25.65F};
    Vector3 Default_PitchingCamAngle{0.3375661F, 174.0952F, -0.1324158F};
    Vector3 Zoom_PitchingCamPos{0, 1.2F, 10.83F};
    Vector3 Zoom_PitchingCamAngle{4.6F, 180, 0};
    Vector3 Default_BattingCamPos{0.13F, 1.01F, -2.38F};
    Vector3 Default_BattingCamAngle{-1.339996F, -9, 6.671931e-9F};

protected:
    void Initialize() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    friend class InGameCameraControllerTestAccess;

    Routine ChangeViewRoutine(CameraViewType view, float delay);
    void SetupView(CameraViewType view);
    void SetupFlyBallTrace();
    void PrepareFollowSwingAfter();
    // The quest mini-games' views.
    void SetupQuestPinballFly();
    void SetupFlySideFollow();
    void SetupQuestBoardResult();
    void SetupQuestBoardRail();
    void SetupBackLongShot();
    void SetupQuestMatchStart();
    void AtEndOfFrame(Action action);
    Routine AtEndOfFrameRoutine(Action action);
    void SetCameraActive(const Ref<Engine::Camera>& camera, bool on);
    std::array<Ref<Engine::Camera>, 14> AllCameras() const;
    Ref<Engine::Camera> CameraOf(CameraIndex index) const;
    void ShowUmpireAndCatcher(bool show);
    void SetupGlobalData();
    void PlayBattingCameraZoom(const Vector3& position, const Vector3& angles, float fov);
    void SetFollowSwingFixed(int entry);
    void SetFollowSwingMoved();
    void SetFollowSwingOld();
    Routine FollowSwingMovedRoutine(Vector3 startPosition, Vector3 endPosition, float startRadX, float startRadY,
                                    float endRadX, float endRadY, float startFov, float endFov);
    Routine FollowSwingOldPositionRoutine();
    Routine FollowSwingOldAngleRoutine();
    void UpdateCloseupClamp();
    /// An animation that cannot play is treated as one that ends on the next frame.
    void EndUnknownAnimationSoon(const std::string& name, Action onComplete);
    Routine EndUnknownAnimation(int play);
    void FinishUnknownAnimation();
    void UpdateNoStateMachineAnimation();

    float m_Default_BattingCamFOV = 0;
    Vector3 m_RightBatter_BattingCamPos;
    Vector3 m_RightBatter_BattingCamAngle;
    float m_RightBatter_BattingCamFOV = 0;
    Vector3 m_LeftBatter_BattingCamPos;
    Vector3 m_LeftBatter_BattingCamAngle;
    float m_LeftBatter_BattingCamFOV = 0;
    float m_Default_PitchingCamFOV = 0;
    Vector3 m_RightPitcher_CamPos;
    Vector3 m_RightPitcher_CamAngle;
    Vector3 m_LeftPitcher_CamPos;
    Vector3 m_LeftPitcher_CamAngle;
    Vector3 m_Left_BenchCamPos{-30, 15, -10};
    Vector3 m_Right_BenchCamPos{30, 15, -10};
    Vector3 m_ThirdBaseCameraPosition{-30, 30, 20};
    Vector3 m_RightBaseCameraPosition{30, 30, 20};
    Ref<Engine::Camera> m_BattingMainCamera;
    Ref<Engine::Camera> m_PitchingMainCamera;
    Ref<Engine::Camera> m_IntroductionCamera;
    Ref<Engine::Camera> m_SubCamera;
    Ref<Engine::Camera> m_RunningCamera;
    Ref<Engine::Camera> m_QuestFreeRunningCamera;
    Ref<Engine::Camera> m_BenchCamera;
    Ref<Engine::Camera> m_BackScreenCamera;
    Ref<Engine::Camera> m_BackLongShotCamera;
    Ref<SceneObject> m_PitchingMainCameraPos;
    Ref<SceneObject> m_PitchingSubCameraPos;
    Ref<SceneObject> m_TrHitView;
    Ref<Engine::Camera> m_followSwingCamera;
    Ref<Engine::Camera> m_followSwingAfterCamera;
    Ref<Engine::Camera> m_homeinCamera;
    Ref<Engine::Camera> m_PanCamera;
    Ref<Engine::Camera> m_SteelCamera;
    Ref<Korvex::PictureCameraController> m_pictureCameraController;
    CameraViewType m_CurrentViewType = CameraViewType::BatterMain;
    bool m_IsSkippingQuestStart = false;
    Ref<Engine::Camera> m_CurrentCam;
    Ref<TargetTracer> m_MainFieldTargetTracer;
    bool m_IsTransitionFlip = false;
    bool m_IsEndBattingCameraAnimation = false;
    float m_followSwingOldStartDistance = 2;
    float m_followSwingOldStartHeight = 0.5F;
    float m_followSwingOldMotionSpeed = 0.5F;
    float m_followSwingOldAddTime = 0.5F;
    float m_followSwingOldAddDistance = 0.5F;
    float m_followSwingOldAddHeight = 0.5F;
    float m_followSwingOldCameraTime = 1;
    float m_followSwingCameraTime = 1;
    std::array<float, FOLLOW_SWING_FIXED_NUM> m_followSwingFixedTime{};
    std::array<float, FOLLOW_SWING_FIXED_NUM> m_followSwingFixedFov{};
    std::array<Vector3, FOLLOW_SWING_FIXED_NUM> m_followSwingFixedPos{};
    std::array<Vector3, FOLLOW_SWING_FIXED_NUM> m_followSwingFixedAngle{};
    float m_followSwingMovedTime = 1;
    float m_followSwingMovedCameraTime = 0.15F;
    float m_followSwingMovedEndPosX = 0;
    float m_followSwingMovedEndPosY = 0.5F;
    float m_followSwingMovedEndFov = 80;
    float m_followSwingStartRadY = 0;
    bool m_isSetupedBattingView = false;
    bool m_isSetupedPitchingView = false;
    bool m_Crossfade = false;
    bool m_IsPlayingCameraAnimation = false;
    Ref<Engine::Animator> m_noStateMachineAnimator;
    Action m_noStateMachineComplete;
    bool m_isCloseupCamera = false;
    Action m_UnknownAnimationComplete;
    int m_UnknownAnimationPlay = 0;
    float m_CloseupNearClipPlane = 0;
    std::vector<CameraSequence> m_CameraSequenceTbl;
    float m_SequenceTimer = 0;

    REFLECT(InGameCameraController, Component, Default_PitchingCamPos, Default_PitchingCamAngle, Zoom_PitchingCamPos,
            Zoom_PitchingCamAngle, Default_BattingCamPos, Default_BattingCamAngle, m_Left_BenchCamPos,
            m_Right_BenchCamPos, m_ThirdBaseCameraPosition, m_RightBaseCameraPosition, m_BattingMainCamera,
            m_PitchingMainCamera, m_IntroductionCamera, m_SubCamera, m_RunningCamera, m_QuestFreeRunningCamera,
            m_BenchCamera, m_BackScreenCamera, m_BackLongShotCamera, m_PitchingMainCameraPos, m_PitchingSubCameraPos,
            m_TrHitView, m_followSwingCamera, m_followSwingAfterCamera, m_homeinCamera, m_PanCamera, m_SteelCamera,
            m_pictureCameraController)
};

}  // namespace Korvex
