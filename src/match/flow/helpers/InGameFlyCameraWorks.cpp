/*
 * Drives the match camera after a pitch or hit through small work objects, one of which is active
 * at a time. A work points the camera when it starts, and its update returns either null to stay
 * or a new work, which InGameFlyStateHelper puts in its place. The hit work comes first in
 * SetupCamera: it ramps the time scale, waits, then chooses one view from the steal flags, the
 * batter's state and the ball's predicted flight. The side works then run a state machine that
 * cuts briefly to runners or a catch and back. Ball, umpire, score book and defense plan are
 * looked up afresh on use, and nearly every lookup tolerates null.
 */
#include "src/core/time/TimeManager.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/flow/helpers/InGameFlyStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

using CameraWorkPtr = std::unique_ptr<InGameFlyStateHelper::CameraWorkBase>;

// A ball that first touches the ground further off than this is a high fly.
constexpr int kHighFlyFrames = 120;
// Both limits are strict and must hold together with kHighFlyFrames: a ball predicted to fall at
// exactly 40.0, or to peak at exactly 8.0, gets a side view instead of the chase.
constexpr float kChaseLength = 40.0F;
constexpr float kChaseHeight = 8.0F;
// Shared by the home-in cut and the look at first base, and counted in DeltaTime3D.
constexpr float kInterruptSeconds = 1.0F;
constexpr float kHomeInProgress = 385.0F;
constexpr float kBatterRunnerLookProgress = 80.0F;
constexpr int kPanFrames = 60;

// Read once, when the hit work is constructed, as the start of the slow-motion ramp.
float ReservedTimeScale() {
    const Ref<TimeManager> clock = TimeManager::I();
    return clock ? clock->ReserveTimeScale() : 1.0F;
}

void SetTimeScale(float scale) {
    if (const Ref<TimeManager> clock = TimeManager::I()) clock->SetTimeScale(scale);
}

// Without a clock the step is zero, so a timed cut holds its view instead of ending at once.
float DeltaTime3D() {
    const Ref<TimeManager> clock = TimeManager::I();
    return clock ? clock->DeltaTime3D() : 0.0F;
}

Ref<InGameCameraController> Camera() {
    return InGameCameraController::I();
}

void ChangeSituation(StadiumSituation situation) {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) stadium->ChangeSituation(situation);
}

// Without a score book this gives 0 and IsRunnerOnBase gives false, so the play is treated as none
// out with empty bases.
int Outs() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book ? book->BallCount().outCount : 0;
}

bool IsRunnerOnBase() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->IsRunner();
}

// IsValid is asked before I(). A null result makes both fielder checks below false, which keeps a
// side work in its waiting state.
Ref<AI::InGameAIMaster> AIMaster() {
    return AI::InGameAIMaster::IsValid() ? AI::InGameAIMaster::I() : nullptr;
}

bool IsAllFielderDecidesCatchStance() {
    const Ref<AI::InGameAIMaster> ai = AIMaster();
    return ai && ai->IsAllFielderDecidesCatchStance();
}

bool IsAnyFielderDecidesCatchFly() {
    const Ref<AI::InGameAIMaster> ai = AIMaster();
    return ai && ai->IsAnyFielderDecidesCatchFly();
}

// The defense's plan of the play, none before the computer players are set up.
const AI::DefenseWork* DefenseWork() {
    // The returned pointer aims into the blackboard and owns nothing, so use it within the same
    // call and don't store it across frames.
    const Ref<AI::InGameAIMaster> ai = AIMaster();
    const Ref<AI::Blackboard> board = ai ? ai->GetBlackboard() : nullptr;
    return board ? &board->DefenseWork() : nullptr;
}

float Progress(const RunnerControllerSkelton& runner) {
    return runner.GetProgress();
}

CameraWorkPtr SideWork(bool lookFromFirst) {
    if (lookFromFirst) return std::make_unique<InGameFlyStateHelper::CameraWorkSideFirst>();
    return std::make_unique<InGameFlyStateHelper::CameraWorkSideThird>();
}

}  // namespace

// The hit.

InGameFlyStateHelper::CameraWorkHit::CameraWorkHit(float waitTime, float endTimeScale)
    : m_WaitTime(waitTime), m_startTimeScale(ReservedTimeScale()), m_endTimeScale(endTimeScale) {}

// The start time scale is not refreshed here; it stays as the constructor read it.
void InGameFlyStateHelper::CameraWorkHit::Start() {
    m_Timer = 0;
    m_Step = Step::Wait;
}

// Once the wait has ended this returns null, so the choice of view is made a single time. Where
// that choice returned null, the camera keeps the view set then.
CameraWorkPtr InGameFlyStateHelper::CameraWorkHit::Update() {
    if (m_Step == Step::Wait) return UpdateWait();
    return nullptr;
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkHit::UpdateWait() {
    m_Timer += Time::Delta();
    // The impact slow motion ramps from the play's speed to the end speed once its start time has passed.
    const Ref<InGameManager> manager = InGameManager::I();
    // param1 is the delay and param2 the length of the ramp. With scales 1.0 to 0.5, param1 0.25
    // and param2 0.5, a timer of 0.5 gives t = 0.5 and a scale of 0.75. A param2 of zero jumps
    // straight to the end scale, which also avoids the division.
    if (const GameParameterConfigData* slow = manager ? manager->ConfigImpactSlowTime() : nullptr) {
        if (m_Timer >= slow->param1) {
            const float t = slow->param2 > 0.0F ? Engine::Math::Clamp01((m_Timer - slow->param1) / slow->param2) : 1.0F;
            SetTimeScale(m_startTimeScale + (m_endTimeScale - m_startTimeScale) * t);
        }
    }
    const Ref<TimeManager> clock = TimeManager::I();
    // A stopped clock holds the choice back even after the wait time has passed, though m_Timer
    // goes on counting.
    if ((clock && clock->IsStoped()) || m_Timer < m_WaitTime) return nullptr;
    m_Step = Step::End;
    // Sets the end speed even if the ramp was cut short by a shorter wait or there is no
    // slow-motion config.
    SetTimeScale(m_endTimeScale);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // A steal or squeeze with no contact has no batted ball to follow, so it leaves before the
    // catcher's mask and the plate umpire are touched.
    if (umpire && (umpire->IsStealOccured() || umpire->IsSqueezeOccured()) && !umpire->IsBatted) {
        return std::make_unique<CameraWorkSteel>();
    }
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        if (const Ref<CatcherControllerSkelton> catcher =
                characters->CurrentCatcherController().As<CatcherControllerSkelton>()) {
            catcher->SetActiveCatcherMask(false);
        }
        // A missing ball counts as not foul, so the umpire still moves.
        if (!(ball && ball->IsScheduledToFoul())) {
            if (const Ref<UmpireControllerSkelton> plate = characters->UmpireController().As<UmpireControllerSkelton>())
                plate->MoveFly();
        }
    }
    const Ref<InGameCameraController> camera = Camera();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    // SetupCamera tests the same IsFollow to pass the home-run speed as the end scale; keep the
    // two in step. Returning null leaves this finished work in place, so no side work takes the
    // camera away.
    if (batter && batter->IsFollow()) {
        if (camera) camera->ChangeCameraViewType(InGameCameraController::CameraViewType::DecidedHomerun, 0.0F);
        return nullptr;
    }
    if (!ball || !camera) return nullptr;
    const Vector3 fall = ball->PredictionFallPoint();
    // Here the bench view is set directly, without a side work, so no zoom or runner cut follows.
    if (fall.z < 0.0F) {
        camera->FollowBattedBallFromBench(fall.x < 0.0F);
        return nullptr;
    }
    // The chase needs a zero wait as well as a batting phase; a delayed camera change goes on to a
    // side view.
    if (m_WaitTime <= 0.0F && InGameManager::IsBattingPhase() && ball->PredictionFallLength() > kChaseLength &&
        ball->MaxHeight() > kChaseHeight && ball->PredictionFrameToTouchGroundFirst() > kHighFlyFrames) {
        return std::make_unique<CameraWorkChaseBall>();
    }
    // The view is from third only with a runner on base and x velocity of zero or more. A runner
    // and x = 5 give third, a runner and x = -5 give first, and empty bases give first in both
    // cases.
    return SideWork(!(IsRunnerOnBase() && ball->Velocity().x >= 0.0F));
}

// The side works.

void InGameFlyStateHelper::CameraWorkSideBase::Start() {
    m_Timer = 0;
    if (const Ref<InGameCameraController> camera = Camera()) camera->FollowBattedBallFromBench(IsLookFromFirst());
    m_State = State::WaitAI;
    m_IsAlreadyInterruptRunner = false;
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // The zoom is considered only with two outs, when a catch ends the half-inning, or with no
    // runner on base, so it does not hide runners who may advance after the catch.
    if (ball && !ball->IsCatchedOnce() && ball->IsExistBestFlyCatchPoint() &&
        ball->PredictionFrameToTouchGroundFirst() > kHighFlyFrames && (Outs() == 2 || !IsRunnerOnBase())) {
        m_State = State::CheckFlyOutZoom;
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // For these plays the target slots are not filled here, so this start prepares no home-in cut.
    const bool skipHomeIn =
        (umpire && (umpire->IsBatterBunt() || umpire->IsSqueezeOccured())) || (ball && ball->IsScheduledToHomerun());
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (skipHomeIn || !characters) return;
    // Runners are taken by the base they began the play on, before they move on. The enum value is
    // the array index, so these four values must stay within the array.
    for (const BaseType base : {BaseType::Home, BaseType::First, BaseType::Second, BaseType::Third}) {
        m_HomeInCameraTargets[static_cast<int>(base)] = characters->GetRunnerBeginningOccupyBase(base);
    }
}

// The waiting states lead to Idle, from which the two runner cuts start and to which they return.
// None is a resting state with no more cuts. A new work is returned only for the back-screen view.
CameraWorkPtr InGameFlyStateHelper::CameraWorkSideBase::Update() {
    switch (m_State) {
        case State::WaitAI:
            // Whether anyone goes for a fly is asked only after all fielders have decided; an
            // earlier answer could send the state to Idle too soon.
            if (IsAllFielderDecidesCatchStance()) {
                m_State = IsAnyFielderDecidesCatchFly() ? State::CheckBackScreen : State::Idle;
            }
            break;
        case State::CheckFlyOutZoom: CheckToFlyOutZoom(); break;
        case State::CheckBackScreen: {
            const Ref<BattingBallBehaviour> ball = MatchBall::Current();
            if (!ball || ball->TouchedGround()) {
                m_State = State::Idle;
                break;
            }
            const AI::DefenseWork* work = DefenseWork();
            // The back-screen view waits until the ball is falling and the defense plans an assist
            // throw. If the ball lands first, the check above gives up and goes to Idle.
            if (work && work->IsThinkAssistThrow() && ball->Velocity().y < 0.0F) {
                m_State = State::None;
                return std::make_unique<CameraWorkBackScreen>();
            }
            break;
        }
        case State::InterruptRunner:
            if (CheckToReturnFromInterruptRunner()) m_State = State::Idle;
            break;
        case State::HomeIn:
            if (CheckToReturnFromHomein()) {
                m_State = State::Idle;
                ChangeSituation(StadiumSituation::HomeInEnd);
            }
            break;
        case State::Idle:
            // Home-in is tested first. If it fires, the look at first is not evaluated that frame
            // and its once-only flag stays unset, so it can still come after the return to Idle.
            if (CheckToInterruptHomein()) {
                if (const Ref<InGameCameraController> camera = Camera()) camera->HomeIn();
                ChangeSituation(StadiumSituation::HomeIn);
                m_State = State::HomeIn;
                m_Timer = 0;
            } else if (CheckToInterruptRunner()) {
                m_State = State::InterruptRunner;
                m_Timer = 0;
            }
            break;
        case State::None: break;
    }
    return nullptr;
}

void InGameFlyStateHelper::CameraWorkSideBase::CheckToFlyOutZoom() {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if ((ball && ball->Velocity().y > 0.0F) || !IsAllFielderDecidesCatchStance()) return;
    // Idle is set before the remaining checks, so each early return below falls back to the normal
    // runner cuts; only a completed zoom changes it to None.
    m_State = State::Idle;
    if (!IsAnyFielderDecidesCatchFly()) return;
    const Ref<AI::InGameAIMaster> ai = AIMaster();
    const AI::DefenseWork* work = DefenseWork();
    if (!ai || !work) return;
    // The fielder who has the ball first; the zoom is for a clean catch only.
    for (int i = 0; i < AI::DefenseWork::CatchDataNum; ++i) {
        const auto index = static_cast<DefenseIndex>(i);
        // The first index with the catch role decides alone: an error in his catch data returns at
        // once, without trying a later index.
        if (!ai->IsBallCatchRole(index)) continue;
        if (work->GetCatchData(index).ErrorType() != CatchErrorType::None) return;
        if (const Ref<InGameCameraController> camera = Camera()) camera->ZoomFlyCatcherFromBase();
        ChangeSituation(StadiumSituation::FlyOut);
        m_State = State::None;
        return;
    }
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToReturnFromInterruptRunner() {
    // m_Timer is zeroed by Update on entry to the state, so it counts from the start of the cut.
    m_Timer += DeltaTime3D();
    if (m_Timer < kInterruptSeconds) return false;
    if (const Ref<InGameCameraController> camera = Camera()) camera->FollowBattedBallFromBench(IsLookFromFirst());
    return true;
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToReturnFromHomein() {
    m_Timer += DeltaTime3D();
    if (m_Timer < kInterruptSeconds) return false;
    m_Timer = 0;
    if (const Ref<InGameCameraController> camera = Camera()) camera->FollowBattedBallFromBench(IsLookFromFirst());
    return true;
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToInterruptHomein() {
    // Counts live runners who are forced to run, for the test against the outs below.
    int forced = 0;
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
            if (runner && runner->IsAlive() && runner->IsForceRunning()) ++forced;
        }
    }
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Taken by reference so that clearing a target empties the member slot itself, not a copy.
    for (Ref<RunnerControllerSkelton>& target : m_HomeInCameraTargets) {
        if (!target) continue;
        if (!target->IsAlive()) {
            target = nullptr;
            continue;
        }
        if (Progress(*target) < kHomeInProgress) continue;
        // Each runner triggers once.
        target = nullptr;
        // The slot is already empty here, so a runner who reaches the limit while the test below
        // fails loses his cut for the rest of this work.
        const bool ballPlayed = ball && (ball->TouchedGround() || ball->IsCatchedOnce());
        // A run does not count when the third out is a force, so the cut needs few enough forced
        // runners: one out and two forced make 3 and block it, none out and two forced make 2 and
        // allow it. Returning at once leaves later slots for another frame.
        if (forced + Outs() <= 2 && ballPlayed && !(umpire && umpire->IsCatchInFieldPlayer())) return true;
    }
    return false;
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToInterruptRunner() {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // The look at first belongs to the view from third. These early returns leave the flag unset,
    // so the test is repeated while Idle lasts.
    if (m_IsAlreadyInterruptRunner || !ball || !ball->TouchedGround() || IsLookFromFirst()) return false;
    const AI::DefenseWork* work = DefenseWork();
    if (!work || !work->PassInfo().IsPassFixed() || work->PassInfo().TargetBase() != BaseType::First) return false;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> batterRunner =
        characters ? characters->GetRunnerBeginningOccupyBase(BaseType::Home) : nullptr;
    // A batter-runner who is out or absent uses up the one chance, which ends further checks in
    // this work.
    if (!batterRunner || !batterRunner->IsAlive()) {
        m_IsAlreadyInterruptRunner = true;
        return false;
    }
    // Below 80 the check is retried next frame; at 80 the cut is made and the flag set.
    if (Progress(*batterRunner) < kBatterRunnerLookProgress) return false;
    if (const Ref<InGameCameraController> camera = Camera()) camera->LookAtTargetBase(BaseType::First);
    m_IsAlreadyInterruptRunner = true;
    return true;
}

// The other works.

void InGameFlyStateHelper::CameraWorkChaseBall::Start() {
    if (const Ref<InGameCameraController> camera = Camera()) camera->ChaseBall();
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkChaseBall::Update() {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (!ball) return nullptr;
    // Stays while both hold: 130 frames left and rising stays, but 110 frames left, or any fall,
    // hands over to a side work.
    if (ball->PredictionFrameToTouchGroundFirst() >= kHighFlyFrames && ball->Velocity().y >= 0.0F) return nullptr;
    // The side comes from the predicted landing point alone; unlike after the hit, runners on base
    // play no part.
    return SideWork(ball->PredictionFallPoint().x < 0.0F);
}

void InGameFlyStateHelper::CameraWorkBackScreen::Start() {
    if (const Ref<InGameCameraController> camera = Camera()) camera->SwitchToBackScreenCamera();
}

void InGameFlyStateHelper::CameraWorkSteel::Start() {
    if (const Ref<InGameCameraController> camera = Camera()) camera->SwitchToSteelCamera();
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkSteel::Update() {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // The steal view holds until the ball has been caught once and then lies in the outfield.
    if (!ball || !field || !ball->IsCatchedOnce() || !field->IsOutField(ball->Object().Position())) return nullptr;
    // Only a wild throw sends the ball out there.
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    if (!team || team->ThrowInfo().ErrorType() != ThrowErrorType::Up) return nullptr;
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        // This work follows a pitch that was not batted, so the current batter is hidden before
        // the wider view starts.
        if (const Ref<GameCharacterController> batter = characters->CurrentBatterController()) batter->Hidden();
    }
    return SideWork(ball->Object().Position().x < 0.0F);
}

void InGameFlyStateHelper::CameraWorkPanFromBatterBox::Start() {
    if (const Ref<InGameCameraController> camera = Camera()) camera->PanFromBatterBox();
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkPanFromBatterBox::Update() {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (!ball) return nullptr;
    // A ball that is already falling leaves the pan on the first update; a rising one leaves at
    // frame 61, as frame 60 still stays.
    if (ball->Velocity().y >= 0.0F && ball->AliveFrame() <= kPanFrames) return nullptr;
    // The reverse of the other works' choice of side.
    return SideWork(!(ball->Velocity().x < 0.0F));
}

}  // namespace Korvex
