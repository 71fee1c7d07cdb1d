/*
 * Follows a batted ball from behind home through a set of views, one per state. BeginTraceLikeMLB
 * reads the settings and picks the bunt view, the catcher view or a short wait; the wait passes on
 * to the normal trace or the catcher view, and the normal trace drops to the catcher view when the
 * ball is near home. Foul, home-run, contest, board and pan views are entered by their own calls.
 * FollowTarget runs the current state's update, and the states share one timer and the stored base
 * position, so each entry sets what its update relies on.
 */
#include "src/match/presentation/camera/tracers/TargetTracerLikeMLB.h"

#include "engine/render/Camera.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/throw/ThrowballInfo.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex {

REGISTER(TargetTracerLikeMLB)

namespace {

using ConfigParameter = ConfigInfo::ConfigParameter;

constexpr float kCos45 = 0.70710677F;
// Metres per second along z, negative being behind the plate: a hit at -3 goes to the catcher
// view, one at -1 does not.
constexpr float kBackStandVelocityZ = -1.5F;
constexpr Vector3 kCatcherCamPos{0, 6, -18};
// The trace leaves the catcher alone behind the plate unless he is farther than 2.25 m (squared).
constexpr float kCatcherKeepDistanceSqr = 5.0625F;
constexpr float kCatcherViewMinForwardZ = 2;
constexpr float kCatcherViewDefenseTime = 3;
constexpr float kBuntThrowMinArrivalZ = 5;
constexpr float kRailHeight = 0.2F;
// A camera that rides lower than this would show the underside of the ground.
constexpr float kMinCameraHeight = 0.5F;

Vector3 Flat(const Vector3& v) {
    return {v.x, 0, v.z};
}

Vector3 AboveGround(const Vector3& position) {
    return position.y < kMinCameraHeight ? position.WithY(kMinCameraHeight) : position;
}

// A followed ball stays at most this share of the way from the view's centre to its top or bottom edge: the limits
// give way only where the ball would otherwise leave the picture.
constexpr float kBallShare = 0.95F;

/// The pitch limits keep the ground ahead, where the fielders run, in the picture. A ball that climbs higher than
/// the limited view shows, as a towering home run does seen from behind the plate, would leave its top for seconds:
/// the camera then looks up (or down) past the limit just far enough to keep the ball in the middle share.
float KeepBallInPitch(float pitch, const Vector3& from, const Vector3& ball, const Engine::Camera* camera) {
    // With the ball on top of the camera there is no direction to look in, so the pitch stays as
    // it is.
    if (!camera || (ball - from).SqrLength() < 1e-6F) return pitch;
    const float ballPitch = TargetTracer::WrapAngle(Quaternion::LookRotation(ball - from).EulerAngles().x);
    // The share is taken of the tangent, which is distance on the screen, not of the angle. A
    // field of view of 60 allows about 28.7 of its 30 degrees, so a ball at -50 pulls a pitch
    // limited to -10 up to about -21.3.
    const float allowed =
        Math::Atan(kBallShare * Math::Tan(camera->FieldOfView() * 0.5F * Math::Deg2Rad)) * Math::Rad2Deg;
    return Math::Clamp(pitch, ballPitch - allowed, ballPitch + allowed);
}

}  // namespace

void TargetTracerLikeMLB::OnEnabled() {
    // A step of one second applies the whole m_TurnSpeed share of the turn at once instead of a
    // frame's part. It also moves a running tween timer on by a second.
    if (m_State == State::NormalTargetTrace) UpdateNormalTargetTrace(1);
}

void TargetTracerLikeMLB::ReadConfig() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    // Each row is optional: a missing one leaves its group of fields as they were.
    if (const GameParameterConfigData* row =
            data->GetGameParameterConfigData(ConfigParameter::FlyCamera_LikeMLB_Essential)) {
        m_WaitLookAtModeTime = row->param1;
        m_TurnSpeed = row->param3;
        // K divides by this length, so it must not reach zero.
        m_MaxLengthFromHome = Math::Max(row->param4, 1.0F);
        m_TargetTraceTweenTime = row->param5;
    }
    if (const GameParameterConfigData* row = data->GetGameParameterConfigData(ConfigParameter::FlyCamera_LikeMLB_Min)) {
        m_StartPointHeight = row->param1;
        m_StartPointAngleMax = row->param2;
        m_StartPointAngleMin = row->param3;
        m_StartPointLengthFromTarget = row->param4;
    }
    if (const GameParameterConfigData* row = data->GetGameParameterConfigData(ConfigParameter::FlyCamera_LikeMLB_Max)) {
        m_EndPointHeight = row->param1;
        m_EndPointAngleMax = row->param2;
        m_EndPointAngleMin = row->param3;
        m_EndPointLengthFromTarget = row->param4;
    }
    if (const GameParameterConfigData* row =
            data->GetGameParameterConfigData(ConfigParameter::FlyCamera_LikeMLB_CatcherEsseintial)) {
        m_CatcherCamTweenTime = row->param4;
        m_CatcherAreaZ = row->param5;
    }
    if (const GameParameterConfigData* row =
            data->GetGameParameterConfigData(ConfigParameter::FlyCamera_LikeMLB_CatcherSettings)) {
        // Up and left are negative angles, so these two are negated to become the lower ends of
        // the clamps: 20 gives a limit of -20.
        m_CatcherCamLimitAngleUp = -row->param1;
        m_CatcherCamLimitAngleDown = row->param2;
        m_CatcherCamLimitAngleLeft = -row->param3;
        m_CatcherCamLimitAngleRight = row->param4;
    }
}

void TargetTracerLikeMLB::BeginTraceLikeMLB(Ref<SceneObject> homeBase, Ref<SceneObject> lookAt,
                                            bool catcherForceDisable) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    m_BallVelocity = ball ? ball->Velocity() : Vector3::Zero;
    m_State = State::Idle;
    m_Camera = OwnCamera();
    m_Timer = 0;
    // Stored once at the start; the wait uses it later to choose between the catcher view and the
    // normal trace.
    m_PredictFallPoint = ball ? Flat(ball->PredictionFallPoint()) : Vector3::Zero;
    m_HomeBasePosition = homeBase ? Flat(homeBase->Position()) : Vector3::Zero;
    m_LookAtTarget = std::move(lookAt);
    m_Target = homeBase;
    m_catcherForceDisable = catcherForceDisable;
    ReadConfig();
    BeginTraceInternal(homeBase, BatterOrPitcher::Batter, false, false);
    // The view is chosen after BeginTraceInternal because the entry functions take the camera's
    // position at that moment as their starting point. Without a ball the velocity is zero, so a
    // hit that is not a bunt begins with the wait.
    if (IsBunt()) {
        EnterBuntView();
    } else if (!IsClearlyFowardFoul() && m_BallVelocity.z < kBackStandVelocityZ) {
        EnterCatcherTargetTrace();
    } else {
        EnterWaitLookAt();
    }
}

bool TargetTracerLikeMLB::IsBunt() {
    return TracerWorld::IsBatterBunting();
}

bool TargetTracerLikeMLB::IsClearlyFowardFoul() {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!ball) return false;
    const Vector3 velocity = Flat(ball->Velocity());
    const Vector3 direction = velocity.Length() < 1e-4F ? Vector3::Zero : velocity.Normalized();
    if (direction.z < 0) return false;
    // The foul lines run 45 degrees to either side of forward. A flat velocity of (8, 0, 6) gives
    // 0.8, above 0.707, and is foul; (6, 0, 8) gives 0.6 and is not.
    const float side = Vector3::Dot(direction, Vector3::Right);
    return side > kCos45 || side < -kCos45;
}

bool TargetTracerLikeMLB::IsPlayLive() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Without an umpire nothing has been judged, so the play counts as live.
    if (!umpire) return true;
    return !umpire->JudgeFoul && !umpire->JudgeHomerun && !umpire->JudgeEntitled2B && !umpire->JudgeBallDead;
}

void TargetTracerLikeMLB::SetVisibleCatcher(bool visible, bool umpireHidden) {
    // The catcher and the umpire are shown or hidden together, and umpireHidden wins over visible.
    const bool show = visible && !umpireHidden;
    TracerWorld::SetCatcherVisible(show);
    TracerWorld::SetUmpireShowed(show);
}

float TargetTracerLikeMLB::K(const Vector3& lookAt) const {
    // The share of the way from home, on the ground, that blends the Start settings into the End
    // settings: with a maximum of 100, a ball 25 away gives 0.25, and one beyond 100 stays at 1.
    return Math::Clamp01(Vector3::Distance(Flat(lookAt), m_HomeBasePosition) / m_MaxLengthFromHome);
}

Vector3 TargetTracerLikeMLB::GoalPoint(const Vector3& lookAt, float length) const {
    // Stands back from the ball on its home side: a ball at (0, 0, 50) with a length of 15 gives
    // (0, 0, 35). Callers use only x and z and set the height themselves.
    return lookAt + (m_HomeBasePosition - lookAt).Normalized() * length;
}

void TargetTracerLikeMLB::FollowTarget(float deltaTime) {
    switch (m_State) {
        case State::WaitLookAt: UpdateWaitLookAt(deltaTime); break;
        case State::NormalTargetTrace: UpdateNormalTargetTrace(deltaTime); break;
        case State::CatcherTargetTrace: UpdateCatcherTargetTrace(deltaTime); break;
        case State::FoulView: UpdateFoulView(deltaTime); break;
        case State::BuntView: UpdateBuntView(deltaTime); break;
        case State::HomerunZoom: UpdateHomerunZoom(deltaTime); break;
        case State::DrivingContestResult: UpdateDrivingContestResult(deltaTime); break;
        case State::BoardResult:
            StepBoardResult(deltaTime, m_Timer, m_BoardResultTargetPosition, m_BoardResultLastFOV,
                            m_BoardResultFOVChangeTime, m_Camera, true);
            break;
        case State::BoardRail: UpdateBoardRail(deltaTime); break;
        case State::FollowBallOnlyPan: UpdateFollowBallOnlyPan(deltaTime); break;
        case State::Idle: break;
    }
}

void TargetTracerLikeMLB::EnterWaitLookAt() {
    m_State = State::WaitLookAt;
    m_Timer = 0;
    // Starting from the present height avoids a vertical jump on the first step.
    m_CurrentHeight = Object().Position().y;
    m_BaseWaitLookModePosition = Object().Position();
    m_BaseWaitLoolModeLength = Math::Abs(m_BaseWaitLookModePosition.z);
}

void TargetTracerLikeMLB::UpdateWaitLookAt(float deltaTime) {
    // The timer stands still as well, so the wait cannot end while there is nothing to look at.
    if (!m_LookAtTarget) return;
    const Vector3 lookAt = m_LookAtTarget->Position();
    const Vector3 direction = lookAt - BodyPosition();
    m_Timer += deltaTime;
    const float f = Math::Lerp(m_TargetTraceTweenStart, m_TargetTraceTweenTime, m_Timer / m_TargetTraceTweenTime);
    const float k = K(lookAt);
    const float length = Math::Lerp(m_StartPointLengthFromTarget, m_EndPointLengthFromTarget, k);
    Vector3 position;
    // A ball closer to the start point than the wanted length leaves the camera there rather than
    // pushing it backwards: with a length of 15, a ball 10 away compares 100 with 225.
    if ((lookAt - m_BaseWaitLookModePosition).SqrLength() < length * length) {
        position = {m_BaseWaitLookModePosition.x, m_CurrentHeight, m_BaseWaitLookModePosition.z};
    } else {
        const Vector3 goal = GoalPoint(lookAt, length);
        const Vector3 from = m_BaseWaitLookModePosition - direction.Normalized() * m_BaseWaitLoolModeLength;
        position = Vector3::Lerp(from, {goal.x, m_CurrentHeight, goal.z}, 1 / f);
    }
    // Set after the position was built, so it takes effect on the next step and the first one
    // keeps the height at entry.
    m_CurrentHeight = Math::Lerp(m_StartPointHeight, m_EndPointHeight, k);
    const Vector3 euler = Quaternion::LookRotation(direction).EulerAngles();
    const float pitch = KeepBallInPitch(Math::Clamp(WrapAngle(euler.x), m_StartPointAngleMin, m_StartPointAngleMax),
                                        BodyPosition(), lookAt, m_Camera.Get());
    PhysicsRotate(Quaternion::Euler(pitch, euler.y, 0));
    PhysicsMove(AboveGround(position));
    m_Timer += deltaTime;  // the wait runs at twice the step's length, as it always has
    // With steps of 0.02 s the timer gains 0.04 each time, so a wait time of 1 lasts about half a
    // second.
    if (m_Timer >= m_WaitLookAtModeTime) {
        if (m_PredictFallPoint.z < m_CatcherAreaZ) {
            EnterCatcherTargetTrace();
        } else {
            EnterNormalTargetTrace();
        }
    }
}

void TargetTracerLikeMLB::EnterNormalTargetTrace() {
    m_State = State::NormalTargetTrace;
    m_Timer = 0;
    // From here on this is the place the normal trace returns to when the ball comes close,
    // replacing the one stored by the wait.
    m_BaseWaitLookModePosition = Object().Position();
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    const Ref<InGameCameraController> controller = InGameCameraController::I();
    // Only a ball due to be a home run shows the catcher and umpire at once, and not in the
    // FollowSwingMoved view. Otherwise the update brings them back when the camera is clear of
    // them.
    SetVisibleCatcher(ball && ball->IsScheduledToHomerun(),
                      controller && controller->Current() == InGameCameraController::CameraViewType::FollowSwingMoved);
}

void TargetTracerLikeMLB::UpdateNormalTargetTrace(float deltaTime) {
    SetEnabled(true);
    if (!m_LookAtTarget) return;
    const Vector3 lookAt = m_LookAtTarget->Position();
    const float k = K(lookAt);
    const float length = Math::Lerp(m_StartPointLengthFromTarget, m_EndPointLengthFromTarget, k);
    const float height = Math::Lerp(m_StartPointHeight, m_EndPointHeight, k);
    const float minAngle = Math::Lerp(m_StartPointAngleMin, m_EndPointAngleMin, k);
    const float maxAngle = Math::Lerp(m_StartPointAngleMax, m_EndPointAngleMax, k);
    const Vector3 body = BodyPosition();
    const Quaternion look =
        Quaternion::Lerp(BodyRotation(), Quaternion::LookRotation(lookAt - body), m_TurnSpeed * deltaTime);
    const Vector3 euler = look.EulerAngles();
    const float pitch =
        KeepBallInPitch(Math::Clamp(WrapAngle(euler.x), minAngle, maxAngle), body, lookAt, m_Camera.Get());
    Vector3 goal = GoalPoint(lookAt, length);
    // Near balls send the camera back to where the trace began, as a goal at full length would lie
    // further behind it.
    if ((lookAt - m_BaseWaitLookModePosition).SqrLength() < length * length) goal = m_BaseWaitLookModePosition;
    const bool live = IsPlayLive();
    Vector3 position = body;
    // During the tween the camera eases towards a point that is itself only part of the way to the
    // goal, with a speed that changes from Begin to End. Afterwards it approaches the goal
    // directly and takes the height as it is. When the play is no longer live, only the movement
    // over the ground stops; height and turning go on.
    if (m_Timer >= m_TargetTraceTweenTime) {
        if (live) position = DampedApproach(position, goal, m_MoveSpeed);
        m_CurrentHeight = height;
    } else {
        m_Timer += deltaTime;
        const float speed =
            Math::Lerp(m_TargetTraceSpeedBegin, m_TargetTraceSpeedEnd, m_Timer / m_TargetTraceTweenTime);
        if (live) position = DampedApproach(position, Vector3::Lerp(position, goal, speed), m_MoveSpeed);
        m_CurrentHeight = DampedApproach(m_CurrentHeight, height, speed);
    }
    PhysicsMove(AboveGround({position.x, m_CurrentHeight, position.z}));
    PhysicsRotate(Quaternion::Euler(pitch, euler.y, 0));
    if (!m_catcherForceDisable) {
        // In front of the plate the catcher is behind the camera and cannot block the view. Behind
        // it he appears only once he is far enough away: 3 m gives 9, above 5.0625, while 2 m
        // gives 4. This block never hides anyone, so a closer catcher keeps his present state.
        if (body.z > 0) {
            TracerWorld::SetCatcherVisible(true);
            if (!TracerWorld::IsUmpireShowed()) TracerWorld::SetUmpireShowed(true);
        } else {
            Vector3 catcher;
            if (TracerWorld::CatcherPosition(catcher) && (catcher - body).SqrLength() > kCatcherKeepDistanceSqr) {
                TracerWorld::SetCatcherVisible(true);
            }
        }
    }
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    const bool homerun = ball && ball->IsScheduledToHomerun();
    // A home run is exempt because it too starts beside the plate. The catcher view's update has
    // no way back to this trace, so the switch holds until another view is begun.
    if (!homerun && Vector3::Distance(Flat(lookAt), m_HomeBasePosition) < m_CatcherAreaZ + 1) {
        EnterCatcherTargetTrace();
    }
}

void TargetTracerLikeMLB::EnterCatcherTargetTrace() {
    m_State = State::CatcherTargetTrace;
    m_Timer = 0;
    m_CatcherCamPos = kCatcherCamPos;
    m_BaseCamPos = Object().Position();
    SetVisibleCatcher(true, false);
    TracerWorld::SetCatcherVisible(true);
    TracerWorld::SetUmpireShowed(true);
}

void TargetTracerLikeMLB::UpdateCatcherTargetTrace(float deltaTime) {
    const Vector3 body = BodyPosition();
    // A tween time of zero goes straight to the catcher position. Otherwise, halfway through, a
    // start of (0, 4, -10) gives (0, 5, -14).
    PhysicsMove(
        Vector3::Lerp(m_BaseCamPos, m_CatcherCamPos, m_CatcherCamTweenTime > 0 ? m_Timer / m_CatcherCamTweenTime : 1));
    if (m_LookAtTarget) {
        const Vector3 direction = m_LookAtTarget->Position() - body;
        // Once the ball is less than 2 m ahead, beside or behind, the last rotation is kept, so
        // the view does not swing round as it passes.
        if (direction.z > kCatcherViewMinForwardZ) {
            const Vector3 euler = Quaternion::LookRotation(direction).EulerAngles();
            const float pitch = Math::Clamp(WrapAngle(euler.x), m_CatcherCamLimitAngleUp, m_CatcherCamLimitAngleDown);
            const float yaw = Math::Clamp(WrapAngle(euler.y), m_CatcherCamLimitAngleLeft, m_CatcherCamLimitAngleRight);
            PhysicsRotate(Quaternion::Euler(pitch, yaw, euler.z));
        }
    }
    if (m_Timer > kCatcherViewDefenseTime && m_Camera && m_Camera->IsEnabled()) ProcDefenseVisible();
    m_Timer += deltaTime;
}

// Sets neither the look-at target nor the home position; both must already be there from
// BeginTraceLikeMLB.
void TargetTracerLikeMLB::SetupFoulViewMode() {
    m_State = State::FoulView;
    m_Timer = 0;
    m_BaseWaitLookModePosition = Object().Position();
    m_BaseWaitLoolModeLength = Math::Abs(m_BaseWaitLookModePosition.z);
}

void TargetTracerLikeMLB::UpdateFoulView(float deltaTime) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    // When the ball lands or is gone, the camera simply holds its last pose.
    if (ball && TracerWorld::IsExistBall() && !ball->TouchedGround() && m_LookAtTarget) {
        const Vector3 lookAt = m_LookAtTarget->Position();
        // Moves back from the start point, away from the ball's direction as seen from home. With
        // a start of (0, 3, -10), so a length of 10, a ball straight along +x gives (-10, 3, -10).
        const Vector3 p =
            m_BaseWaitLookModePosition - (lookAt - m_HomeBasePosition).Normalized() * m_BaseWaitLoolModeLength;
        const Vector3 position{p.x, m_BaseWaitLookModePosition.y, p.z};
        PhysicsMove(AboveGround(position));
        PhysicsRotate(Quaternion::LookRotation(lookAt - position));
    }
    m_Timer += deltaTime;
}

void TargetTracerLikeMLB::EnterBuntView() {
    m_State = State::BuntView;
    m_Timer = 0;
    m_IsFirstBuntCamera = true;
    m_BuntCameraThrowTarget = nullptr;
    SetVisibleCatcher(true, false);
    // Set directly rather than through the physics move, so the bunt view is a cut and not a
    // glide.
    Object().SetPosition(m_BuntCamPos);
    Object().LookAt(m_HomeBasePosition);
    TracerWorld::SetCatcherVisible(true);
    TracerWorld::SetUmpireShowed(true);
}

void TargetTracerLikeMLB::UpdateBuntView(float) {
    PhysicsMove(m_BuntCamPos);
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    const ThrowballInfo* throwInfo = TracerWorld::CurrentThrow();
    bool followThrow = false;
    // Only throws arriving more than 5 in front of the plate are followed, so one to home keeps
    // the ordinary view of the look-at target.
    if (ball && TracerWorld::IsExistBall() && !ball->IsCatch && throwInfo &&
        throwInfo->RealPosition().z > kBuntThrowMinArrivalZ) {
        if (m_IsFirstBuntCamera) {
            // The receiver of the first such throw is remembered. Later steps follow only while
            // the throw still goes to him and no error has occurred, so a relay to someone else is
            // not followed.
            m_BuntCameraThrowTarget = throwInfo->BallCatcher();
            m_IsFirstBuntCamera = false;
            followThrow = true;
        } else {
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            followThrow = m_BuntCameraThrowTarget == throwInfo->BallCatcher() && !(umpire && umpire->IsErrorOccured());
        }
    }
    const Vector3 body = BodyPosition();
    if (followThrow) {
        // Progress comes from the ball's z and not from time: a throw from z 2 to z 27 with the
        // ball at 14.5 gives 0.5. Zoom and turn share it, so both finish as the ball arrives.
        const float u =
            Math::InverseLerp(throwInfo->StartPosition().z, throwInfo->RealPosition().z, ball->Object().Position().z);
        if (m_Camera) m_Camera->SetFieldOfView(Math::Lerp(m_BuntBaseFOV, m_BuntAfterFirstFOV, u));
        PhysicsRotate(Quaternion::Lerp(Quaternion::LookRotation(throwInfo->StartPosition() - body),
                                       Quaternion::LookRotation(throwInfo->RealPosition() - body), u));
    } else if (m_LookAtTarget) {
        PhysicsRotate(Quaternion::LookRotation(m_LookAtTarget->Position() - body));
    }
}

void TargetTracerLikeMLB::SetupHomerunZoomMode() {
    // The normal trace run by this state uses the same timer, so its tween starts over.
    m_Timer = 0;
    m_State = State::HomerunZoom;
}

void TargetTracerLikeMLB::UpdateHomerunZoom(float deltaTime) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!ball || !TracerWorld::IsExistBall()) return;
    const float height = ball->Object().Position().y;
    // The two height tests overlap: above 5 the camera only follows, between 1 and 5 it follows
    // and, once the home run is judged, zooms as well, and at 1 or lower it stands still and only
    // zooms.
    if (height > 1) UpdateNormalTargetTrace(deltaTime);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (height < 5 && umpire && umpire->JudgeHomerun && m_Camera) {
        m_Camera->SetFieldOfView(DampedApproach(m_Camera->FieldOfView(), m_HomerunZoomEnd, m_HomerunZoomSpeed));
    }
}

void TargetTracerLikeMLB::BeginTraceDrivingContestResult() {
    m_State = State::DrivingContestResult;
    m_Timer = 0;
    if (!m_Camera) m_Camera = OwnCamera();
    // Field of view and position are read before BeginTraceInternal, so the move starts from the
    // pose held before that call.
    m_DriconResultStartFOV = m_Camera ? m_Camera->FieldOfView() : 0;
    m_DriconResultStartPosition = BodyPosition();
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
}

void TargetTracerLikeMLB::UpdateDrivingContestResult(float deltaTime) {
    Vector3 landing;
    // Until a landing point is known the timer does not run, so the move still starts from its
    // beginning.
    if (!TracerWorld::LandingPoint(landing)) return;
    const float u = m_DriconResultMarginTime > 0 ? m_Timer / m_DriconResultMarginTime : 1;
    const Vector3 outward = Flat(landing).Normalized();
    // Stops short of the landing point on the home side and never lower than the start: landing at
    // (0, 0, 120), an offset of 10, a start height of 6 and a height offset of 15 give (0, 15,
    // 110).
    const Vector3 goal = landing - outward * m_DriconResultHorizontalOffset +
                         Vector3::Up * Math::Max(m_DriconResultStartPosition.y, m_DriconResultHeightOffset);
    const Vector3 position = Vector3::Lerp(m_DriconResultStartPosition, goal, u);
    PhysicsMove(position);
    // Turns from the current rotation by a growing share, so it catches up gradually and faces the
    // landing point fully when u reaches 1.
    PhysicsRotate(Quaternion::Slerp(BodyRotation(), Quaternion::LookRotation(landing - position), u));
    if (m_Camera) m_Camera->SetFieldOfView(Math::Lerp(m_DriconResultStartFOV, m_DriconResultFOV, u));
    m_Timer += deltaTime;
}

void TargetTracerLikeMLB::BeginTraceBoardResult(Ref<SceneObject>, const Vector3& targetPosition) {
    m_State = State::BoardResult;
    if (!m_Camera) m_Camera = OwnCamera();
    BeginBoardResult(targetPosition, m_Timer, m_BoardResultTargetPosition);
    // Runs the board step at once without advancing time, instead of waiting for the next update.
    FollowTarget(0);
}

void TargetTracerLikeMLB::BeginTraceBoardRail(Ref<SceneObject> lookAt, const Vector3& targetDirection) {
    m_State = State::BoardRail;
    m_LookAtTarget = std::move(lookAt);
    if (!m_Camera) m_Camera = OwnCamera();
    if (m_Camera) m_Camera->SetFieldOfView(m_RailCameraFOV);
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
    const float side = Math::Sign(targetDirection.x);
    // The sign of x picks the side of the ball to ride on. For a positive x, an angle of 90, a
    // distance of 5 and a height of 1 the offset is (5, 1, 0), and the camera looks back along its
    // reverse.
    m_RailCameraPositionOffsetFromTarget =
        Vector3::Up * m_RailCameraY +
        Quaternion::AngleAxis(side * m_RailCameraPositionAngle, Vector3::Up) * (Vector3::Forward * m_RailCameraHDist);
    PhysicsRotate(Quaternion::LookRotation(-m_RailCameraPositionOffsetFromTarget));
}

void TargetTracerLikeMLB::UpdateBoardRail(float) {
    if (!TracerWorld::Ball()) return;
    const Vector3 ball = TracerWorld::BallPosition();
    // The ball's own height is replaced, so bounces do not shake the picture: a ball at (30, 4,
    // 60) is tracked as (30, 0.2, 60). The rotation set at the beginning stays right because the
    // offset never changes.
    PhysicsMove(Vector3{ball.x, kRailHeight, ball.z} + m_RailCameraPositionOffsetFromTarget);
}

void TargetTracerLikeMLB::BeginTraceBallOnlyPan() {
    m_State = State::FollowBallOnlyPan;
    m_Timer = 0;
    BeginTraceInternal(HomeBase(), BatterOrPitcher::Batter, false, false);
}

void TargetTracerLikeMLB::UpdateFollowBallOnlyPan(float) {
    if (!TracerWorld::Ball()) return;
    // Only the rotation changes, and without any pitch or yaw limits, so the ball stays centred
    // from wherever the camera stands.
    PhysicsRotate(Quaternion::LookRotation(TracerWorld::BallPosition() - BodyPosition()));
}

void TargetTracerLikeMLB::Stop() {
    // While idle, FollowTarget does nothing, and switching the camera on again does not refresh
    // the normal trace.
    m_State = State::Idle;
    TargetTracer::Stop();
}

}  // namespace Korvex
