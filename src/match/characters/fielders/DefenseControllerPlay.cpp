/*
 * Carries out a fielder's part in live play and works out his ability figures. Touching the ball
 * leads to a catch or error event, while touching a base or a runner goes to the umpire, provided
 * this fielder owns the ball. A throw is solved at the moment of release from the plan held by the
 * team master, which is then told whether it started. The ability figures are read from
 * configuration through Record and Values and interpolated by the player's defensive aptitude or
 * throwing value.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/Animator.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/commentary/LiveEventId.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEvents.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"

namespace Korvex {

namespace {

// Gives null when the data manager is not valid, so callers test the result before using it.
const GameParameterConfigData* Record(ConfigParameter id) {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetGameParameterConfigData(id) : nullptr;
}

std::vector<float> Values(ConfigParameter id) {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetConfig(id) : std::vector<float>{};
}

float At(const std::vector<float>& values, size_t index) {
    // An index past the end reads as 0, so a short configuration list is never read out of bounds.
    return index < values.size() ? values[index] : 0.0f;
}

/// The record's line between its two ends, evaluated at x and held between lo and hi.
float Curve(const GameParameterConfigData& c, float x, float lo, float hi) {
    // The weight t is 1 at param1 and 0 at param2, so the line runs from param3 to param4. With
    // param1 = 0, param2 = 100, param3 = 20 and param4 = 40, x = 75 gives t = 0.25 and v = 5 + 30
    // = 35. Beyond the two ends the line goes on, which is why the result is then held to lo and
    // hi.
    const float t = (c.param2 - x) / (c.param2 - c.param1);
    const float v = t * c.param3 + (1.0f - t) * c.param4;
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

bool IsInfieldRole(RoleType role) {
    return role == RoleType::Pitcher || role == RoleType::Catcher || role == RoleType::First ||
           role == RoleType::Second || role == RoleType::Third || role == RoleType::Short;
}

/// The commentary on a runner tagged out, by the play under way and the base he started from.
std::vector<LiveEventId> TagOutCommentary(bool squeeze, bool steal, BaseType began) {
    // With both plays under way the starting base decides: a runner from third failed the squeeze,
    // one from first or second failed the steal, and the batter-runner from home gets the plain
    // tag call.
    if (squeeze && steal) {
        if (began == BaseType::Home) return {LiveEventId::E_Throw_TouchPlay_Out};
        if (began == BaseType::Third) return {LiveEventId::E_Throw_TouchPlay_Out, LiveEventId::E_SqueezeFailed};
        return {LiveEventId::D_StealFailed};
    }
    // A squeeze without a steal matters only for the runner from third; the others fall through to
    // the plain tag call.
    if (squeeze && began == BaseType::Third) {
        return {LiveEventId::E_Throw_TouchPlay_Out, LiveEventId::E_SqueezeFailed};
    }
    if (steal && began != BaseType::Home) return {LiveEventId::D_StealFailed};
    return {LiveEventId::E_Throw_TouchPlay_Out};
}

}  // namespace

// Scales the general running speed by a defence coefficient, so fielders can be tuned apart from
// other characters.
float DefenseControllerSkelton::RunningSpeed() const {
    return GameCharacterController::RunningSpeed() * CharacterDefine::RunningSpeedCoeffInDefense();
}

// Touching the ball

void DefenseControllerSkelton::OnTouchBall(CatchErrorType errorType, bool isThrowCatch, BattedBallCatchType catchType,
                                           bool isTooHotHit) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // A ball that already counts as caught is ignored, so a second contact raises no second catch
    // or error event.
    if (ball && ball->IsCatch) return;
    const Ref<InGameEventManager> events = InGameEventManager::I();
    const Ref<DefenseControllerSkelton> self(this);
    switch (errorType) {
        case CatchErrorType::Fumble: {
            if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
                control->PlayErrorIconAutomatically(self);
            }
            // The fumbled ball keeps a small share of its horizontal speed and loses the vertical
            // part. The negative rates send it back the way it came, while the catcher's positive
            // rate lets it roll on past him. A ball at (10, -3, 20) leaves a pitcher at (-0.2, 0,
            // -0.4) and an infielder at (-0.6, 0, -1.2).
            Vector3 h = ball ? ball->Velocity() : Vector3();
            h.y = 0;
            const float rate = MyRole() == RoleType::Pitcher ? -0.02f : MyRole() == RoleType::Catcher ? 0.06f : -0.06f;
            const Vector3 velocity = h * rate;
            const Ref<GameCharacterAvatar> avatar = MyAvatar();
            // The ball drops from the glove hand, which is the opposite of the throwing hand.
            // Without that bone it starts from the fielder's own position.
            const bool left = MyData() && MyData()->PitchingHands() == Baseball::Hand::LEFT;
            const Ref<SceneObject> hand =
                avatar ? avatar->GetBone(left ? KorvexBodyBones::RightHand : KorvexBodyBones::LeftHand) : nullptr;
            const Vector3 start = hand ? hand->Position() : Object().Position();
            if (events) {
                auto error = std::make_shared<EventCatchError>();
                error->SetupFumble(self, start, velocity, catchType, isTooHotHit);
                events->SetEvent(error);
            }
            if (ball) ball->SkipNextFrame();
            break;
        }
        // The ball goes past the fielder here, so unlike a fumble the event carries no start point
        // or velocity and no frame is skipped.
        case CatchErrorType::Tunnel:
            if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
                control->PlayErrorIconAutomatically(self);
            }
            if (events) {
                auto error = std::make_shared<EventCatchError>();
                error->SetupTunnel(self);
                events->SetEvent(error);
            }
            break;
        case CatchErrorType::None:
            if (events) {
                auto caught = std::make_shared<EventCatch>();
                // The fly-out answer is taken when the event is set up, from whether the ball has
                // touched the ground by then.
                caught->Setup(self, CheckFlyOut(), catchType);
                events->SetEvent(caught);
            }
            // A caught throw can put out a runner at the base the fielder is standing on, so the
            // base check follows. A batted ball does not take this step.
            if (isThrowCatch) CheckEventOnCatch();
            break;
    }
}

bool DefenseControllerSkelton::CheckFlyOut() const {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    return ball && !ball->TouchedGround();
}

void DefenseControllerSkelton::CheckEventOnCatch() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    BaseType base = BaseType::Home;
    // SearchOnBase fills base when it finds one for this fielder; otherwise the initial Home value
    // is not used.
    if (field && field->SearchOnBase(Ref<DefenseControllerSkelton>(this), base)) CheckEventOnCatchOnBase(base);
}

void DefenseControllerSkelton::CheckEventOnCatchOnBase(BaseType baseType) {
    // The second argument separates the two ways to a base out: true when the ball arrives at a
    // fielder on the base, false in OnBaseTouch when a fielder holding the ball reaches it.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeBaseTouchOut(baseType, true);
}

void DefenseControllerSkelton::OnBaseTouch(BaseType type) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // Stepping on a base means something only for the fielder who owns the ball.
    if (!ball || ball->Owner().Get() != this) return;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeBaseTouchOut(type, false);
}

void DefenseControllerSkelton::OnTouchRunner(const Ref<RunnerControllerSkelton>& runner) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // A tag counts only from the ball's owner, on a runner still alive, and not once a foul has
    // been judged.
    if (!runner || !ball || ball->Owner().Get() != this || !umpire || umpire->JudgeFoul || !runner->IsAlive()) return;
    const Ref<AI::InGameAIMaster> ai = AI::InGameAIMaster::I();
    const Ref<AI::Blackboard> board = ai ? ai->GetBlackboard() : nullptr;
    // The runner's target base comes from the offence's planning, looked up by the base he started
    // from. Without a blackboard it is taken as Home, which leads to the plate umpire's reactions
    // below.
    const BaseType target =
        board ? board->OffenseWork().GetRunnerThinking(runner->BeginningOccupation()).TargetBase() : BaseType::Home;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<UmpireControllerSkelton> plateUmpire =
        characters ? characters->UmpireController().As<UmpireControllerSkelton>() : nullptr;
    // A runner touching a base is safe despite the tag, so this is settled before any out is
    // called. The plate umpire acts it out when the runner was heading home in a home touch play.
    if (runner->IsOnBase()) {
        umpire->CallSafe(runner, runner->CurrentOccupation(), true);
        if (target == BaseType::Home && umpire->IsHomeTouchPlayOccured() && plateUmpire) {
            plateUmpire->PlayTouchSafeAnimation();
        }
        return;
    }
    umpire->CallOut(runner, runner->CurrentOccupation(), true);
    if (target != BaseType::Home) {
        if (characters) {
            const std::vector<Ref<GameCharacterController>> bases = characters->BaseUmpireControllers();
            // The target base serves as the index into the base umpires. The bounds check and the
            // cast cover a base without an umpire, where the out stands but no animation plays.
            const size_t index = static_cast<size_t>(target);
            if (index < bases.size()) {
                if (const Ref<BaseUmpireControllerSkelton> base = bases[index].As<BaseUmpireControllerSkelton>()) {
                    base->PlayBaseOutAnimation();
                }
            }
        }
    } else if (plateUmpire) {
        // The plate umpire uses the tag gesture for a touch play at home and the ordinary out
        // gesture otherwise.
        if (umpire->IsHomeTouchPlayOccured()) {
            plateUmpire->PlayTouchOutAnimation();
        } else {
            plateUmpire->PlayOutAnimation();
        }
    }
    const Ref<InGameLiveManager> live = InGameLiveManager::I();
    if (!live) return;
    // The starting base is used here rather than the target, since a failed steal or squeeze is
    // told by where the runner set off. A failed squeeze fires two events in the listed order.
    for (const LiveEventId id :
         TagOutCommentary(umpire->IsSqueezeOccured(), umpire->IsStealOccured(), runner->BeginningOccupation())) {
        live->FireLiveEvent(id, 0);
    }
}

void DefenseControllerSkelton::OnTouchRunner() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Vector3 me = Object().Position();
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (!runner) continue;
        // Height is dropped, so the reach is a flat circle. The limit is a squared distance: 4
        // means 2 units, so a runner at offset (1, 1) is touched (2) and one at (2, 1) is not (5).
        Vector3 d = runner->Object().Position() - me;
        d.y = 0;
        // The overload for one runner repeats the ownership and umpire checks each time, so
        // runners within reach are judged independently.
        if (d.SqrLength() <= 4.0f) OnTouchRunner(runner);
    }
}

// The throw

void DefenseControllerSkelton::OnThrowRelease_Wrapper() {
    const Ref<DefenseAvatarSkelton> avatar = MyAvatarDefense();
    if (!avatar) return;
    // The feint is cancelled before anything else can return, so it ends even when no throw
    // follows.
    avatar->CancelThrowFeint();
    const bool left = MyData() && MyData()->PitchingHands() == Baseball::Hand::LEFT;
    const Ref<SceneObject> hand = avatar->GetBone(left ? KorvexBodyBones::LeftHand : KorvexBodyBones::RightHand);
    // The flight starts at the throwing hand, or at the fielder's position if the bone is missing.
    const Vector3 start = hand ? hand->Position() : Object().Position();
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    // Without a planned receiver there is nobody to throw to, and no shot is attempted.
    if (!team || !team->ThrowInfo().BallCatcher()) return;
    const ThrowballInfo& info = team->ThrowInfo();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<InGameControlManager> control = InGameControlManager::I();
    Vector3 velocity;
    // The plan holds an absolute frame, so the current counter is subtracted to get the flight
    // time left. A plan for frame 130 released at frame 100 leaves 30 frames.
    const int frames = info.MinFrame() - (control ? control->FrameCounter() : 0);
    // Throw writes the launch velocity into its first argument, which is used only when it reports
    // success.
    const bool solved = shots && shots->Throw(velocity, info.Throwing(), start, info.RealPosition(), frames,
                                              info.ErrorType(), isLaserBeam());
    if (solved) {
        // The team master learns of the throw first, then the receiver's AI is told and the event
        // manager is notified.
        team->StartThrow(start, velocity);
        info.BallCatcher()->SendMessageToAI(AI::Message(AI::MessageID::Throw));
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) {
            events->OnThrow(Ref<DefenseControllerSkelton>(this));
        }
    } else {
        Engine::Log::Error("Failed to StartThrow");
        // A throw that cannot be solved is closed at once, so the team master is not left with a
        // throw that never started.
        team->EndThrow();
    }
    // The laser-beam state is cleared after Throw has read it, on success and failure alike, so it
    // does not carry over to the next release.
    ResetLaserBeamForReality();
}

void DefenseControllerSkelton::OnBallPresent_Wrapper() {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!ball || !avatar) return;
    const bool left = MyData() && MyData()->PitchingHands() == Baseball::Hand::LEFT;
    const Ref<SceneObject> hand = avatar->GetBone(left ? KorvexBodyBones::LeftHand : KorvexBodyBones::RightHand);
    // The direction runs from the world origin through the fielder, so the ball is tossed outward,
    // away from the origin. A fielder at (30, 0, 40) gives (0.6, 0, 0.8) and a velocity of (6, 15,
    // 8).
    Vector3 direction = Object().Position();
    direction.y = 0;
    Vector3 velocity = direction.Normalized() * 10.0f;
    velocity.y = 15.0f;
    ball->ThrowForStaging(hand ? hand->Position() : Object().Position(), velocity);
}

void DefenseControllerSkelton::WarpDefenseBallInHand(bool grobin) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const bool left = IsCurrentLeftHandPitching();
    if (grobin && ball) ball->SetVisible(false);
    // With grobin true the ball goes to the glove side, otherwise to the throwing side, and the
    // sides swap for a left-hander. The true case also hides the ball; the other case does not
    // show it again, so that is up to the caller.
    const KorvexBodyBones bone = grobin ? (left ? KorvexBodyBones::RightBat : KorvexBodyBones::LeftBat)
                                        : (left ? KorvexBodyBones::LeftBat : KorvexBodyBones::RightBat);
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    const Ref<SceneObject> transform = avatar ? avatar->GetBone(bone) : nullptr;
    if (transform && ball) ball->AttachOtherTransform(transform);
}

void DefenseControllerSkelton::AttachGlove() {
    // A glove already held is kept, so repeated calls do not rent another one from the locker.
    if (m_GloveController) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!characters || !characters->Locker() || !avatar || !MyData()) return;
    m_GloveController = characters->Locker()->RentGlove(Ref<GameCharacterController>(this));
    if (m_GloveController) avatar->AttachGlove(m_GloveController, MyRole(), *MyData());
}

void DefenseControllerSkelton::DetachGlove() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->DetachGlove();
    // Dropping the reference lets a later AttachGlove rent a glove again.
    m_GloveController = nullptr;
}

bool DefenseControllerSkelton::IsCatched() const {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Being the owner of the field's current ball is what counts, whichever way the fielder got
    // it.
    return field && field->IsExistBall() && field->Ball() && field->Ball()->Owner().Get() == this;
}

bool DefenseControllerSkelton::IsEndBaseTouchCatch() {
    const Ref<DefenseAvatarSkelton> avatar = MyAvatar().As<DefenseAvatarSkelton>();
    // With no avatar or no base catch playing there is nothing to wait for, so the answer is true.
    if (!avatar || !avatar->IsPlayingBaseCatch()) return true;
    return avatar->NormalizedTime() >= BASE_CATCH_END_NORM_TIME;
}

float DefenseControllerSkelton::CatchableHeightAt(Vector3 position) const {
    // The top of the catch area when standing at that position: adjusted ground height plus centre
    // height plus radius. Ground 0, centre 1.0 and radius 1.2 give 2.2.
    return AdjustYCoordinateAt(position).y + m_CatchArea.Center().y + m_CatchArea.Radius();
}

// Ability values

float DefenseControllerSkelton::AptitudeLine(ConfigParameter id) const {
    // The four values are the two aptitude ends followed by the rates at those ends. With {0, 100,
    // 0.2, 0.6}, an aptitude of 50 gives u = 0.5 and a rate of 0.4. Unlike Curve this line is not
    // held at its ends, so an aptitude of 110 gives 0.64.
    const std::vector<float> b = Values(id);
    const float a = MyData() ? static_cast<float>(MyData()->GetAptitudeDefense()) : 1.0f;
    const float u = (a - At(b, 0)) / (At(b, 1) - At(b, 0));
    return (1.0f - u) * At(b, 2) + u * At(b, 3);
}

int DefenseControllerSkelton::ReactionFrames(ConfigParameter infield, ConfigParameter outfield) const {
    const GameParameterConfigData* record = Record(IsInfieldRole(MyRole()) ? infield : outfield);
    if (!record) return 0;
    const float x = MyData() ? static_cast<float>(MyData()->GetAptitudeDefense()) : 1.0f;
    // The floor is param4 and the ceiling param3, which fits a record where better aptitude brings
    // a shorter time.
    const float seconds = Curve(*record, x, record->param4, record->param3);
    // Seconds become frames at 60 per second, rounded up so that a part of a frame costs a whole
    // one: 0.21 s is 12.6 frames and gives 13.
    return static_cast<int>(std::ceil(seconds / (1.0f / 60.0f)));
}

int DefenseControllerSkelton::ReactionRate() const {
    return ReactionFrames(ConfigParameter::Infielder_ReactionRate, ConfigParameter::Outfielder_ReactionRate);
}

int DefenseControllerSkelton::ThrowReactionRate() const {
    return ReactionFrames(ConfigParameter::Infielder_ThrowReactionRate, ConfigParameter::Outfielder_ThrowReactionRate);
}

int DefenseControllerSkelton::GetReactionRate(bool isBunt) const {
    const int least = MotionDefine::GetFrameToDefense(MyRole());
    // The motion's frame count is a lower limit on the reaction. On a bunt, fielders other than
    // the catcher skip the ability delay and react in that minimum.
    if (!isBunt || MyRole() == RoleType::Catcher) return std::max(ReactionRate(), least);
    return least;
}

int DefenseControllerSkelton::GetThrowReactionRate() const {
    return std::max(ThrowReactionRate(), 0);
}

float DefenseControllerSkelton::Throwing() const {
    const GameParameterConfigData* record = Record(ConfigParameter::Defense_ThrowForce);
    if (!record) return 0.0f;
    // The param5 offset is added to the player's throwing value before the line is read; without
    // player data x is a plain 1. Here param3 is the floor and param4 the ceiling, the reverse of
    // the reaction times, so force grows with ability.
    const float x = MyData() ? static_cast<float>(MyData()->Throwing()) + record->param5 : 1.0f;
    return Curve(*record, x, record->param3, record->param4);
}

float DefenseControllerSkelton::GetDivingCatchExecRate(float distance) const {
    // Outside the diving range there is no dive at all. Both limits themselves still allow one.
    if (distance < CharacterDefine::CatchableHorizontalDistanceByDivingMin() ||
        distance > CharacterDefine::CatchableHorizontalDistanceByDivingMax()) {
        return 0.0f;
    }
    // Inside the range the rate is the aptitude line plus a flat configured amount, so it does not
    // vary with distance.
    return AptitudeLine(ConfigParameter::Defense_DivingCatchExecRateBase) +
           At(Values(ConfigParameter::Defense_DivingCatchExecRate), 0);
}

float DefenseControllerSkelton::GetJumpingCatchExecRate(float height) const {
    if (height > CharacterDefine::CatchableHeightByJump() || height < CharacterDefine::CatchableHeight()) return 0.0f;
    return AptitudeLine(ConfigParameter::Defense_DivingCatchExecRateBase) +
           At(Values(ConfigParameter::Defense_DivingCatchExecRate), 0);
}

float DefenseControllerSkelton::GetStopCatchErrorRate() const {
    return AptitudeLine(ConfigParameter::Defense_StopCatchErrorRateBase);
}

float DefenseControllerSkelton::GetRunningCatchErrorRate() const {
    return AptitudeLine(ConfigParameter::Defense_RunningCatchErrorRateBase);
}

float DefenseControllerSkelton::GetDivingCatchErrorRate(float distance) const {
    // How far into the diving range the ball is: 0 at the minimum distance, 1 after the full
    // extension. With a minimum of 2 and an extension of 1, a distance of 2.5 gives 0.5; scales of
    // 1 and 2 then make the factor 1.5, turning a base rate of 0.1 into 0.15.
    const float g = std::clamp((distance - CharacterDefine::CatchableHorizontalDistanceByDivingMin()) /
                                   CharacterDefine::CatchableHorizontalDistanceExtensionByDiving(),
                               0.0f, 1.0f);
    const std::vector<float> scale = Values(ConfigParameter::Defense_DivingCatchErrorRate);
    return AptitudeLine(ConfigParameter::Defense_DivingCatchErrorRateBase) *
           ((1.0f - g) * At(scale, 0) + g * At(scale, 1));
}

float DefenseControllerSkelton::GetJumpingCatchErrorRate(float height) const {
    const float g = std::clamp(
        (height - CharacterDefine::CatchableHeightByJump()) / CharacterDefine::CatchableHeightExtensionByJump(), 0.0f,
        1.0f);
    const std::vector<float> scale = Values(ConfigParameter::Defense_DivingCatchErrorRate);
    return AptitudeLine(ConfigParameter::Defense_DivingCatchErrorRateBase) *
           ((1.0f - g) * At(scale, 0) + g * At(scale, 1));
}

float DefenseControllerSkelton::CantReactErrorRate() const {
    const GameParameterConfigData* record = Record(ConfigParameter::Defense_CantReactErrorRate);
    if (!record) return 0.0f;
    const float x = MyData() ? static_cast<float>(MyData()->GetAptitudeDefense()) : 1.0f;
    // As with reaction times, param4 is the floor and param3 the ceiling, so a missing record
    // gives 0 and a present one stays within those two values.
    return Curve(*record, x, record->param4, record->param3);
}

}  // namespace Korvex
