/*
 * Drives a base coach's gestures from the state of the play. StartCoachAnim opens the work of each
 * frame, which picks a gesture from the outs, the runners and the ball, and Reset closes it again.
 * The gestures are animator parameters that are read back as state, so one that is already showing
 * blocks its repetition. Delayed or timed gestures run as routines whose handles are kept, so that
 * Reset can stop them.
 */
#include "src/match/characters/officials/CoacherControllerSkelton.h"

#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(CoacherAvatarSkelton, CoacherControllerSkelton)

namespace {

/// Below this the discriminant of the path test counts as 0.
constexpr float kCircleRayEpsilon = 0.000001f;

}  // namespace

// The body

void CoacherAvatarSkelton::Initialize() {
    GameCharacterAvatar::Initialize();
    SetRotator();
}

void CoacherAvatarSkelton::ForcePlayIdle() {
    // No animation state is played here, and the gesture parameters are left alone; clearing those
    // is the work of the controller's Reset.
    ResetParameters();
}

void CoacherAvatarSkelton::ResetParameters() {
    ClearCoacherRotation();
}

// The controller

void CoacherControllerSkelton::Initialize() {
    GameCharacterController::Initialize();
}

void CoacherControllerSkelton::Setup(bool isThied) {
    // The side has to be set before OnLayout, which passes it to the layouter, and it also selects
    // the branch taken in OnFrame.
    m_isThied = isThied;
}

void CoacherControllerSkelton::OnLayout() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<FieldLayouter> layouter = field ? field->Layouter() : nullptr;
    if (layouter) layouter->LayoutCoacher(Ref<SceneObject>(Object()), m_isThied);
}

Ref<CoacherAvatarSkelton> CoacherControllerSkelton::CoacherAvater() const {
    // The cast lets const queries such as IsBool reach the avatar. Callers test the result, since
    // there may be no avatar.
    return const_cast<CoacherControllerSkelton*>(this)->MyAvatar().As<CoacherAvatarSkelton>();
}

bool CoacherControllerSkelton::IsBool(int id) const {
    const Ref<CoacherAvatarSkelton> avatar = CoacherAvater();
    // With no avatar every gesture reads as not showing.
    return avatar && avatar->IsAnimParamBool(id);
}

void CoacherControllerSkelton::SetBool(int id, bool value) {
    if (const Ref<CoacherAvatarSkelton> avatar = CoacherAvater()) avatar->SetAnimParamBool(id, value);
}

void CoacherControllerSkelton::SetBoolStandby(bool value) {
    SetBool(CoacherAvatarSkelton::ParamBoo_Standby, value);
}

void CoacherControllerSkelton::SetBoolSafe(bool value) {
    SetBool(CoacherAvatarSkelton::ParamBoo_Safe, value);
}

void CoacherControllerSkelton::SetBoolSupportRun(bool value) {
    SetBool(CoacherAvatarSkelton::ParamBoo_SupportRun, value);
}

void CoacherControllerSkelton::SetBoolSupportStop(bool value) {
    SetBool(CoacherAvatarSkelton::ParamBoo_SupportStop, value);
}

void CoacherControllerSkelton::SetBoolDiscourage(bool value) {
    SetBool(CoacherAvatarSkelton::ParamBoo_Discourage, value);
}

void CoacherControllerSkelton::ResetCoacher() {
    // Running routines and gesture parameters are not touched here, unlike in Reset.
    if (const Ref<CoacherAvatarSkelton> avatar = CoacherAvater()) avatar->ForcePlayIdle();
    Object().SetActive(true);
    m_IsLookAtBall = true;
}

void CoacherControllerSkelton::Reset() {
    SetBoolStandby(false);
    SetBoolSafe(false);
    SetBoolSupportRun(false);
    SetBoolSupportStop(false);
    SetBoolDiscourage(false);
    if (const Ref<CoacherAvatarSkelton> avatar = CoacherAvater()) {
        avatar->SetAnimParamInt(CoacherAvatarSkelton::ParamInt_Avoid, 0);
    }
    m_isAvoid = false;
    // This also lays the coach out again, so a reset brings him back from the base where
    // SetAddPoint put him.
    ResetAddPoint();
    // The routines must stop along with the flags: a DelaySafe left waiting would raise the safe
    // signal after the reset, in the next play.
    for (RoutineHandle* routine : {&m_supportRun, &m_supportStop, &m_delaySafe, &m_updateLook}) {
        routine->Stop();
        *routine = nullptr;
    }
    m_isDelaySafeStarted = false;
    // From here OnFrame does nothing until StartCoachAnim is called again.
    m_isStartCoachAnim = false;
    m_IsLookAtBall = true;
}

void CoacherControllerSkelton::SetAddPoint(bool isThird) {
    const Ref<CoacherAvatarSkelton> avatar = CoacherAvater();
    if (avatar) {
        // The pose is started directly, and the matching parameter is set as well: 7 for third
        // base, 6 for first.
        avatar->SetAnimPlay(isThird ? CoacherAvatarSkelton::Hash_AddPoint7 : CoacherAvatarSkelton::Hash_AddPoint6,
                            Engine::Animator::kKeepTime, 1.0f);
        avatar->SetAnimParamInt(CoacherAvatarSkelton::ParamInt_AddPoint, isThird ? 7 : 6);
    }
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        Object().SetPosition(field->GetBasePoint(isThird ? BaseType::Third : BaseType::First));
    }
    Object().SetLocalEulerAngles(ADD_POINT_ROTATE);
    // Otherwise OnFrame would keep turning him toward the ball and out of the pose's fixed
    // rotation.
    m_IsLookAtBall = false;
}

void CoacherControllerSkelton::ResetAddPoint() {
    if (const Ref<CoacherAvatarSkelton> avatar = CoacherAvater()) {
        avatar->SetAnimParamInt(CoacherAvatarSkelton::ParamInt_AddPoint, 0);
    }
    OnLayout();
}

void CoacherControllerSkelton::StartCoachAnim() {
    if (!Object().ActiveInHierarchy()) return;
    m_isStartCoachAnim = true;
    // UpdateLook never ends by itself, so the old one is stopped before another can start; two
    // would both write the head weight.
    m_updateLook.Stop();
    m_updateLook = nullptr;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    Ref<GameCharacterController> watched;
    if (characters) {
        // The third-base coach watches the runner who began the play on second, the first-base
        // coach the batter. If there is no such character, no head look is started, but the body
        // still turns to the ball.
        watched = m_isThied ? Ref<GameCharacterController>(characters->GetRunnerBeginningOccupyBase(BaseType::Second))
                            : characters->CurrentBatterController();
    }
    if (watched) {
        SetCurrentLookAtTarget(Ref<SceneObject>(watched->Object()));
        m_updateLook = StartRoutine(UpdateLook());
    }
    m_IsLookAtBall = true;
}

Routine CoacherControllerSkelton::UpdateLook() {
    const double start = Time::Scaled();
    const Ref<CoacherAvatarSkelton> avatar = CoacherAvater();
    while (true) {
        // The weight grows in a straight line and then holds: after 0.375 of the 0.75 seconds t is
        // 0.5 and the weight 0.27, and from 0.75 seconds on it stays at 0.54.
        const float t = std::min(1.0f, static_cast<float>(Time::Scaled() - start) / LOOK_TIME);
        if (avatar) avatar->SetHeadLookAtWeight(LOOK_WEIGHT * t);
        co_await NextFrame();
    }
}

void CoacherControllerSkelton::OnFrame() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !m_isStartCoachAnim) return;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    // With no ball in play this is false, so the outs and the third-base support are still
    // examined.
    const bool isFoul = ball && ball->IsScheduledToFoul();
    if (!isFoul) {
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        // Two outs added in one play bring on the disappointment. The test of the parameter makes
        // this happen once, and later frames go on to the other branches.
        if (book && book->OnePlayAddedOut() > 1 && !IsBool(CoacherAvatarSkelton::ParamBoo_Discourage)) {
            SetBoolDiscourage(true);
        } else if (m_isThied) {
            PlaySupport();
        } else if (ball) {
            // The batter's class is looked up only while a ball is in play, not every frame.
            const Ref<RunnerControllerSkelton> batter =
                characters->CurrentBatterController().As<RunnerControllerSkelton>();
            if (batter && batter->IsAlive()) PlaySafe(batter->Object().Position(), BaseType::First);
        }
    } else {
        PlayAvoid();
    }
    // PlaySupportByRunnnerState and PlayAvoid clear the flag when he has something else to face,
    // and it stays cleared for the rest of the play.
    if (m_IsLookAtBall && ball) LookAtTargetGradually(ball->GetRealPosition(), RotateDirection::Default);
}

void CoacherControllerSkelton::OnFixedStep() {
    UpdateTR(kFixedStep);
}

void CoacherControllerSkelton::PlaySafe(const Vector3& pos, BaseType baseType) {
    if (IsBool(CoacherAvatarSkelton::ParamBoo_Safe)) return;
    // Standby is raised even when the distances below do not yet call for the signal, so he gets
    // ready first.
    if (!IsBool(CoacherAvatarSkelton::ParamBoo_Standby)) SetBoolStandby(true);
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> base = field ? field->GetBase(baseType) : nullptr;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!base || !ball) return;
    // Both distances are measured from the runner and ignore height. A runner 1.5 from the base
    // with the ball 1.9 from him gives the signal; at exactly 2.0 either test fails.
    if (InGameExtension::HorizontalLength(base->Position(), pos) < SAFE_BASE_DIFF_DISTANCE &&
        InGameExtension::HorizontalLength(ball->GetRealPosition(), pos) < SAFE_BALL_DIFF_DISTANCE) {
        SetBoolSafe(true);
    }
}

void CoacherControllerSkelton::PlaySupport() {
    // A wave or hold blocks new decisions until its routine clears it, after which the runners are
    // judged afresh. The safe signal blocks them until Reset.
    if (IsBool(CoacherAvatarSkelton::ParamBoo_SupportRun) || IsBool(CoacherAvatarSkelton::ParamBoo_SupportStop) ||
        IsBool(CoacherAvatarSkelton::ParamBoo_Safe)) {
        return;
    }
    if (!IsBool(CoacherAvatarSkelton::ParamBoo_Standby)) SetBoolStandby(true);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    // The runner from second is ahead of the one from first, so he is judged first, and a gesture
    // given for him ends the search.
    for (const BaseType start : {BaseType::Second, BaseType::First}) {
        PlaySupportByRunnnerState(characters->GetRunnerBeginningOccupyBase(start));
        if (IsBool(CoacherAvatarSkelton::ParamBoo_SupportRun) || IsBool(CoacherAvatarSkelton::ParamBoo_SupportStop)) {
            return;
        }
    }
    // The batter matters here only as a runner going into third, and only if no wave or hold was
    // given for the others.
    if (const Ref<RunnerControllerSkelton> batter = characters->CurrentBatterController().As<RunnerControllerSkelton>();
        batter && MatchBall::InPlay() && batter->IsAlive()) {
        PlaySafe(batter->Object().Position(), BaseType::Third);
    }
}

void CoacherControllerSkelton::PlaySupportByRunnnerState(Ref<RunnerControllerSkelton> runner) {
    if (!runner || runner->TargetOccupation() != BaseType::Third) return;
    m_IsLookAtBall = false;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return;
    // While a runner heads for third, the coach turns toward second base, the side the runner
    // comes from, instead of following the ball.
    LookAtTargetGradually(field->GetBasePoint(BaseType::Second), RotateDirection::Default);
    const Vector3 third = field->GetBasePoint(BaseType::Third);
    const float runnerToThird = InGameExtension::HorizontalLength(runner->Object().Position(), third);
    // Nothing is signalled until the runner is less than 5 from third.
    if (runnerToThird >= SUPPORT_BASE_DIFF_DISTANCE) return;

    AI::RunnerHelper& race = *AI::RunnerHelper::I();
    // Home is tested before third, so a runner who can score is waved on and never held.
    if (race.CanMoveToNextBase(runner, BaseType::Home)) {
        m_supportRun.Stop();
        SetBoolSupportRun(true);
        m_supportRun = StartRoutine(SupportRun());
        return;
    }
    if (!race.CanMoveToNextBase(runner, BaseType::Third)) return;
    // Once started, the delayed close-play signal is the only one of this play.
    if (m_isDelaySafeStarted) return;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!ball) return;
    const Vector3 ballPosition = ball->GetRealPosition();
    const float ballToThird = InGameExtension::HorizontalLength(ballPosition, third);
    const Vector3 velocity = ball->Velocity();
    // Both directions are reduced to unit length on the ground plane, so the comparison below
    // depends on heading and not on speed or distance. Directions (1, 0) and (0.999, 0.04) differ
    // by 0.001 and 0.04, both under 0.05, and count as straight at third.
    const Vector2 u = Vector2(velocity.x, velocity.z).Normalized();
    const Vector2 w = Vector2(third.x - ballPosition.x, third.z - ballPosition.z).Normalized();
    const bool isStraightAtThird =
        std::abs(u.x - w.x) < THIRD_SAFE_VEC_DIFF && std::abs(u.y - w.y) < THIRD_SAFE_VEC_DIFF;
    // The ball gets to third before the runner's time there plus the margin.
    if (isStraightAtThird &&
        runnerToThird / runner->RunningSpeed() + THIRD_SAFE_TIME_DIFF > ballToThird / ball->Speed()) {
        m_isDelaySafeStarted = true;
        m_delaySafe = StartRoutine(DelaySafe());
    } else {
        // A previous hold's routine is stopped so that its timer cannot cut this one short.
        m_supportStop.Stop();
        SetBoolSupportStop(true);
        m_supportStop = StartRoutine(SupportStop());
    }
}

Routine CoacherControllerSkelton::SupportRun() {
    // The wave is shown for two seconds before the runners are looked at, however quickly the play
    // moves on.
    co_await Seconds(SUPPORT_WAIT);
    std::vector<Ref<RunnerControllerSkelton>> watched;
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        watched = {characters->GetRunnerBeginningOccupyBase(BaseType::Second),
                   characters->GetRunnerBeginningOccupyBase(BaseType::First),
                   characters->CurrentBatterController().As<RunnerControllerSkelton>()};
    }
    while (true) {
        int counted = 0;
        for (auto it = watched.begin(); it != watched.end();) {
            const Ref<RunnerControllerSkelton> runner = *it;
            // A missing or standing runner is passed over but stays on the list, so he counts
            // again if he starts running while the wave lasts.
            if (!runner || !runner->IsRunning()) {
                ++it;
                continue;
            }
            if (runner->TargetOccupation() == BaseType::Home) {
                // A runner already bound for home needs no more waving. Erasing returns the next
                // element, so the iterator must not be advanced as well.
                it = watched.erase(it);
                continue;
            }
            if (runner->CurrentOccupation() == BaseType::Third) {
                ++counted;
                // One runner at third who can no longer make it home ends the wave for everybody.
                if (!AI::RunnerHelper::I()->CanMoveToNextBase(runner, BaseType::Home)) {
                    SetBoolSupportRun(false);
                    co_return;
                }
            }
            ++it;
        }
        // Nobody running from third is left to wave on, so the gesture ends.
        if (counted == 0) {
            SetBoolSupportRun(false);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine CoacherControllerSkelton::SupportStop() {
    co_await Seconds(SUPPORT_WAIT);
    SetBoolSupportStop(false);
}

Routine CoacherControllerSkelton::DelaySafe() {
    // The half second holds the signal back from the moment the close play is foreseen. Meanwhile
    // no safe parameter is set, which is why m_isDelaySafeStarted has to prevent a second start.
    co_await Seconds(THIRD_DELAY_SAFE);
    SetBoolSafe(true);
}

void CoacherControllerSkelton::PlayAvoid() {
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (m_isAvoid || !ball) return;
    const Vector3 position = ball->GetRealPosition();
    // Only a low ball close by is examined: one 6 away at height 1 passes, one at height 1.7 or
    // more does not.
    if (InGameExtension::HorizontalLength(position, Object().Position()) >= AVOID_CHECK_LENGTH ||
        position.y >= AVOID_CHECK_HEIGHT) {
        return;
    }
    if (CheckCircleRay()) {
        m_IsLookAtBall = false;
        if (const Ref<CoacherAvatarSkelton> avatar = CoacherAvater()) {
            // The parameter also carries the side: 3 for the third-base coach, 1 for the
            // first-base coach.
            avatar->SetAnimParamInt(CoacherAvatarSkelton::ParamInt_Avoid, m_isThied ? 3 : 1);
        }
    }
    // This is set even when the path misses him, so the path is tested once, in the first frame
    // the ball is near enough, and a later change of direction is not considered.
    m_isAvoid = true;
}

bool CoacherControllerSkelton::CheckCircleRay() const {
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!ball) return false;
    return CheckCircleRay(Object().Position(), ball->GetRealPosition(), ball->Velocity());
}

bool CoacherControllerSkelton::CheckCircleRay(const Vector3& coach, const Vector3& ball, const Vector3& direction) {
    const Vector2 v = Vector2(direction.x, direction.z).Normalized();
    const Vector2 d(ball.x - coach.x, ball.z - coach.z);
    // Putting the ball's path into the circle's equation gives t*t + 2*e*t + |d|*|d| - r*r = 0,
    // with t the distance along the path. A negative e means that the ball is approaching.
    const float e = v.x * d.x + v.y * d.y;
    float discriminant = e * e - (d.x * d.x + d.y * d.y) + AVOID_HIT_LENGTH * AVOID_HIT_LENGTH;
    // A path that just touches the circle should give 0, but rounding can make it slightly
    // negative; this keeps such a touch a hit.
    if (std::abs(discriminant) < kCircleRayEpsilon) discriminant = 0;
    if (discriminant < 0) return false;
    const float h = std::sqrt(discriminant);
    // Both crossings must lie ahead. With d (5, 1) and v (-1, 0), e is -5 and the discriminant
    // 0.44, so the crossings are near 4.34 and 5.66: a hit. With v (1, 0) both are negative. A
    // ball already inside the circle has one behind it and also gives false.
    return -e + h >= 0 && -e - h >= 0;
}

}  // namespace Korvex
