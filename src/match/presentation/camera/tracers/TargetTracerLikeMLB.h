/*
 * Keeps one camera behaviour current in m_State. The Begin and Setup calls pick the behaviour,
 * FollowTarget is the per-step entry taking the elapsed time, and the private Enter and Update
 * methods are split by state. The inline setters change nothing but their own field, so target,
 * timer and camera reference carry over when they switch state. The fall-point tests work from the
 * stored ball velocity and predicted landing position, not from the state.
 */
#pragma once

#include "src/match/presentation/camera/tracers/TargetTracer.h"

namespace Korvex {

class DefenseControllerSkelton;

/// The broadcast-style fly-ball camera: it holds behind the plate and watches the batted ball, then travels out along
/// the line from the ball back toward home, rising and narrowing with the ball's distance. Balls that go backward or
/// fall near the plate get a low catcher's view, bunts a high view that follows the throw, a landed home run a slow
/// zoom; the quest mini-games add a rail view beside the ball and two result views.
class TargetTracerLikeMLB final : public TargetTracer, public ICameraQuestBoard, public ICameraQuestPowerful {
public:
    // The numbers are written out, so inserting or reordering entries does not shift the value of
    // an existing state. Exactly one state holds at a time; a secondary condition needs its own
    // field, as m_IsFirstBuntCamera does.
    NESTED_ENUM(State, int, Idle = 0, WaitLookAt = 1, NormalTargetTrace = 2, CatcherTargetTrace = 3, FoulView = 4,
                BuntView = 5, HomerunZoom = 6, DrivingContestResult = 7, BoardResult = 8, BoardRail = 9,
                FollowBallOnlyPan = 10)

    void BeginTraceLikeMLB(Ref<SceneObject> homeBase, Ref<SceneObject> lookAt, bool catcherForceDisable);
    void SetupHomerunZoomMode();
    void BeginTraceBoardRail(Ref<SceneObject> lookAt, const Vector3& targetDirection);
    void BeginTraceBoardResult(Ref<SceneObject> lookAt, const Vector3& targetPosition) override;
    void BeginTraceDrivingContestResult() override;
    void BeginTraceBallOnlyPan();
    // Changes the state alone. The target, timer, home position and field of view stay as the
    // previous mode left them, so a trace must have been set up beforehand.
    void ContinueTraceLikeMLB() { m_State = State::NormalTargetTrace; }
    void SetupFoulViewMode();
    // Swaps the watched object in place, without restarting the timer or leaving the current
    // state.
    void SetTarget(Ref<SceneObject> node) { m_LookAtTarget = std::move(node); }
    void Stop() override;
    void SetupIdleMode() { m_State = State::Idle; }
    // These three tests compare the same m_State with different values, so at most one is true; in
    // the remaining states all three are false.
    bool IsBuntCamera() const { return m_State == State::BuntView; }
    bool IsCatcherCamera() const { return m_State == State::CatcherTargetTrace; }
    bool IsHomerunCamera() const { return m_State == State::HomerunZoom; }
    // Being static, this and the next test cannot read this object's stored velocity or fall
    // point; their answer has to come from shared match data.
    static bool IsBunt();
    static bool IsClearlyFowardFoul();
    // Decided by the ball's velocity, not by where it lands. The comparison is strict: a z of -2
    // gives true, while -1.5 or a slight backward drift of -1 gives false.
    bool IsFallPointBackStand() const { return m_BallVelocity.z < -1.5F; }
    // Only z counts, with no lower bound and no check on x. With the default limit of 1, a landing
    // z of 0.5 or -10 is inside and exactly 1 is outside.
    bool IsFallPointInCatcherArea() const { return m_PredictFallPoint.z < m_CatcherAreaZ; }
    void SetVisibleCatcher(bool visible, bool umpireHidden);

    State CurrentState() const { return m_State; }
    void FollowTarget(float deltaTime) override;

protected:
    void OnEnabled() override;

private:
    void ReadConfig();
    float K(const Vector3& lookAt) const;
    Vector3 GoalPoint(const Vector3& lookAt, float length) const;
    static bool IsPlayLive();
    void EnterWaitLookAt();
    void EnterNormalTargetTrace();
    void EnterCatcherTargetTrace();
    void EnterBuntView();
    void UpdateWaitLookAt(float deltaTime);
    void UpdateNormalTargetTrace(float deltaTime);
    void UpdateCatcherTargetTrace(float deltaTime);
    void UpdateFoulView(float deltaTime);
    void UpdateBuntView(float deltaTime);
    void UpdateHomerunZoom(float deltaTime);
    void UpdateDrivingContestResult(float deltaTime);
    void UpdateBoardRail(float deltaTime);
    void UpdateFollowBallOnlyPan(float deltaTime);

    State m_State = State::Idle;
    float m_Timer = 0;
    Ref<Engine::Camera> m_Camera;
    Vector3 m_HomeBasePosition;
    Ref<SceneObject> m_LookAtTarget;
    Vector3 m_PredictFallPoint;
    Vector3 m_BallVelocity;
    Vector3 m_BaseWaitLookModePosition;
    float m_BaseWaitLoolModeLength = 0;
    float m_CurrentHeight = 0;
    float m_WaitLookAtModeTime = 3;
    float m_MaxLengthFromHome = 120;
    float m_StartPointHeight = 5;
    float m_EndPointHeight = 20;
    float m_StartPointLengthFromTarget = 20;
    float m_EndPointLengthFromTarget = 40;
    // In the start pair and in the end pair Min must stay below Max. Both default ranges are 50
    // wide, the end one shifted down by 30.
    float m_StartPointAngleMin = -10;
    float m_StartPointAngleMax = 40;
    float m_EndPointAngleMin = -40;
    float m_EndPointAngleMax = 10;
    float m_TargetTraceTweenTime = 4;
    float m_TargetTraceTweenStart = 10;
    float m_TargetTraceSpeedBegin = 1;
    float m_TargetTraceSpeedEnd = 15;
    float m_CatcherAreaZ = 1;
    Vector3 m_CatcherCamPos;
    Vector3 m_BaseCamPos;
    float m_CatcherCamTweenTime = 0.25F;
    // Signs follow direction here: up and left are negative, down and right positive. Swapping a
    // sign would turn the range inside out.
    float m_CatcherCamLimitAngleUp = -50;
    float m_CatcherCamLimitAngleDown = 50;
    float m_CatcherCamLimitAngleLeft = -90;
    float m_CatcherCamLimitAngleRight = 90;
    bool m_catcherForceDisable = false;
    Vector3 m_BuntCamPos{3.89F, 7.7F, -8.74F};
    // Going from 52 to 21 degrees enlarges the picture about 2.6 times, since the ratio is tan(26)
    // to tan(10.5).
    float m_BuntBaseFOV = 52;
    float m_BuntAfterFirstFOV = 21;
    bool m_IsFirstBuntCamera = false;
    Ref<DefenseControllerSkelton> m_BuntCameraThrowTarget;
    float m_HomerunZoomEnd = 20;
    float m_HomerunZoomSpeed = 3;
    float m_RailCameraFOV = 75;
    float m_RailCameraY = 1.6F;
    float m_RailCameraHDist = 3;
    float m_RailCameraPositionAngle = 135;
    Vector3 m_RailCameraPositionOffsetFromTarget;
    float m_DriconResultStartFOV = 0;
    Vector3 m_DriconResultStartPosition;
    float m_DriconResultHorizontalOffset = 10;
    float m_DriconResultHeightOffset = 25;
    float m_DriconResultMarginTime = 1.75F;
    float m_DriconResultFOV = 35;
    Vector3 m_BoardResultTargetPosition;
    float m_BoardResultLastFOV = 7.5F;
    float m_BoardResultFOVChangeTime = 2;

    // Lists tuning values only; the state, timer and object references stay out because they
    // belong to a running trace. Some tunables, such as m_StartPointHeight and the catcher limits,
    // are absent as well, so a new field is reflected only when it is added here by hand.
    REFLECT(TargetTracerLikeMLB, TargetTracer, m_BuntCamPos, m_BuntBaseFOV, m_BuntAfterFirstFOV, m_HomerunZoomEnd,
            m_HomerunZoomSpeed, m_RailCameraFOV, m_RailCameraY, m_RailCameraHDist, m_RailCameraPositionAngle,
            m_DriconResultHorizontalOffset, m_DriconResultHeightOffset, m_DriconResultMarginTime, m_DriconResultFOV,
            m_BoardResultLastFOV, m_BoardResultFOVChangeTime, m_TargetTraceTweenStart, m_TargetTraceSpeedBegin,
            m_TargetTraceSpeedEnd)
};

}  // namespace Korvex
