// The umpire's reading of a batted ball, the fair and infield-fly calls, and the end of a play.

#include <cmath>

#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

// More than 47 degrees off the centre line as the ball leaves the bat.
constexpr float FoulLikeCosine = 0.68200f;
// Landing more than 40 degrees off the centre line: within five degrees of a foul line, or beyond it.
constexpr float NearLineCosine = 0.76604f;
// Compared with the ball's maximum height in CheckInfieldFly; exactly 10 is high enough.
constexpr float InfieldFlyMinHeight = 10.0f;
// A squared distance, so the fielder may be up to 5 units from the ball.
constexpr float FairCallDistanceSqr = 25.0f;

// Without a field manager home falls back to a default Vector3.
Vector3 HomePoint() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBasePoint(BaseType::Home) : Vector3();
}

// Ignores height and skips the square root, so limits compared with it must be squared too:
// offsets of 3 and 4 give 25, not 5.
float HorizontalSqrDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The caller must have checked the character manager, which is dereferenced here at once.
bool IsAliveRunnerOn(const Ref<InGameCharacterManager>& characters, BaseType base) {
    const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(base);
    return runner && runner->IsAlive();
}

// A valid throw on its way to first base holds the play open.
bool IsTeamThrowingToFirst() {
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    return team && team->IsValidThrowInfo() && team->ThrowInfo().ThrowBallBase() == ThrowBallBaseType::First;
}
// A missing AI master counts as finished, so it cannot hold the play open in JudgePlayNext.
// IsTeamEndOnePlay treats a missing team master the same way.
bool IsAIEndOnePlay() {
    return !AI::InGameAIMaster::IsValid() || AI::InGameAIMaster::I()->IsEndOnePlay();
}
bool IsTeamEndOnePlay() {
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    return !team || team->IsEndOnePlay();
}

}  // namespace

// Several flags here, such as IsNiceShot, m_IsGrounder, IsGoro and IsFoulLike, are only ever
// raised, so ResetOnePlay must have cleared them before the next hit.
void InGameUmpire::AggregateBattedBallProperty(const Vector3& ballVelocity, const Vector3& fallPoint, float maxHeight) {
    const float h = std::sqrt(ballVelocity.x * ballVelocity.x + ballVelocity.z * ballVelocity.z);
    // A liner rises or falls little for its horizontal speed h. Below the minimum speed IsLiner
    // keeps the value it had.
    if (h >= CharacterDefine::LINER_THRESHOULD_MIN_VELOCITY)
        IsLiner = CharacterDefine::LINER_THRESHOULD_RATIO * h > std::fabs(ballVelocity.y);
    if (h >= CharacterDefine::NICE_THRESHOULD_MIN_VELOCITY) IsNiceShot = true;
    // The ball left the bat level or downwards. IsGoro also asks that it lands close to home.
    if (ballVelocity.y <= 0.0f) {
        m_IsGrounder = true;
        if (HorizontalSqrDistance(fallPoint, HomePoint()) < CharacterDefine::GROUNDER_THRESHOULD_FALL_DISTANCE_SQR)
            IsGoro = true;
    }
    // The field's forward axis is +z, from home to centre field.
    if (h > 0.0f && ballVelocity.z / h < FoulLikeCosine) IsFoulLike = true;

    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const bool isRightHanded = !characters || characters->GetCurrentBatterPlayingHand() != Baseball::Hand::LEFT;
    // Both angles are filled in by CalcBattedBallProperty and used just below.
    float theta = 0.0f;
    float phi = 0.0f;
    m_BattedBallProperty = CharacterDefine::CalcBattedBallProperty(ballVelocity, fallPoint, maxHeight, isRightHanded,
                                                                   m_isBatterBunt, theta, phi);
    // Between 10 and 30, limits included, the ball counts neither as a fly nor as breaking through
    // the infield.
    IsFly = phi > 30.0f;
    m_IsBreakInfield = phi < 10.0f;
    // Must follow the assignment of m_BattedBallProperty, which the home run test reads. The
    // limits are exclusive: a theta of 2.9 passes, 3.0 does not.
    IsBackScreen = IsLastHitIsHomerunProperty() && -3.0f < theta && theta < 3.0f;
}

void InGameUmpire::OnImpact() {
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (ball && !ball->IsScheduledToFoul()) {
        Vector3 direction = ball->PredictionFallPoint() - HomePoint();
        // Dropped before measuring the length, so that the cosine is that of the horizontal angle
        // alone.
        direction.y = 0.0f;
        const float length = direction.Length();
        // A fall point 30 to the side and 30 forward gives 0.707, below the limit, so it is
        // judged; 20 to the side and 40 forward gives 0.894 and is not. A zero length yields 0,
        // which avoids the division and also counts as near the line.
        const float forward = length > 0.0f ? direction.z / length : 0.0f;
        if (forward < NearLineCosine) {
            // Raised even if no matching base umpire is found below. It makes CheckAndPlayFair
            // stand back for this play.
            IsNeedToJudgeFair = true;
            // Positive x is the first base side; zero goes to third.
            const BaseType side = ball->Velocity().x > 0.0f ? BaseType::First : BaseType::Third;
            if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
                for (const Ref<GameCharacterController>& controller : characters->BaseUmpireControllers()) {
                    const Ref<BaseUmpireControllerSkelton> umpire = controller.As<BaseUmpireControllerSkelton>();
                    if (umpire && umpire->MyBaseType() == side) {
                        umpire->StartCheckingWhetherBeFair();
                        break;
                    }
                }
            }
        }
    }
    OnImpactLive();
}

void InGameUmpire::CheckInfieldFly() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!book || !characters || !ball) return;
    // With two outs, or on a bunt, there is no infield fly.
    if (book->Out() == 2 || m_isBatterBunt) return;
    // Both first and second must be held by runners still alive; third makes no difference.
    if (!IsAliveRunnerOn(characters, BaseType::First) || !IsAliveRunnerOn(characters, BaseType::Second)) return;
    if (m_BattedBallProperty != Korvex::BattedBallProperty::FlyInfield || ball->IsScheduledToFoul() || !IsFly) return;
    if (ball->MaxHeight() < InfieldFlyMinHeight) return;
    CallInfieldFly();
}

void InGameUmpire::OnTouchGround() {
    CheckRunnersForceStatus();
    CheckAndPlayFair();
    if (!IsErrorOccured()) OnPlayLiveHitInFrontOfOutfield();
}

// Shows the fair banner at once for a ball landing in front of an outfielder, where no line
// judgement is pending and no error has happened.
void InGameUmpire::CheckAndPlayFair() {
    if (IsNeedToJudgeFair || IsErrorOccured()) return;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!ball || ball->IsScheduledToFoul()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Vector3 home = HomePoint();
    const Vector3 ballPosition = ball->GetRealPosition();
    const float ballFromHome = HorizontalSqrDistance(ballPosition, home);
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        if (!fielder || !InGameExtension::IsOutfield(fielder->Role())) continue;
        const Vector3 position = fielder->CurrentPosition();
        if (HorizontalSqrDistance(position, ballPosition) > FairCallDistanceSqr) continue;
        // A fielder nearer to home than the ball has been passed by it. With the ball 60 from home
        // and the fielder at 63, 3969 is not below 3600 and he qualifies.
        if (HorizontalSqrDistance(position, home) < ballFromHome) continue;
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::Fair, false, 0);
        // Stops at the first match, so two outfielders close together cannot show the banner
        // twice.
        return;
    }
}

bool InGameUmpire::JudgePlayNext() const {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        // Tested first, because a decided game moves on even while the ball is loose or a throw is
        // in the air.
        if (book->IsWalkOffGame() || book->IsCalledGame()) return true;
    }
    // A ball nobody has caught yet keeps the play open; with no ball in play this test is passed.
    if (const Ref<BattingBallBehaviour> ball = MatchBall::InPlay(); ball && !ball->IsCatchedOnce()) return false;
    if (IsTeamThrowingToFirst()) return false;
    if (!IsAIEndOnePlay()) return false;
    return IsTeamEndOnePlay();
}

bool InGameUmpire::ThinkFlyEnd() const {
    if (m_IsHomeTouchPlayOccured) {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<DefenseControllerSkelton> catcher =
            characters ? characters->CurrentCatcherController().As<DefenseControllerSkelton>() : nullptr;
        // After a tag play at home the catcher must finish his touch before the usual tests apply.
        // If there is no catcher, nothing is waited for.
        if (catcher && !catcher->IsEndBaseTouchCatch()) return false;
    }
    return JudgePlayNext();
}

}  // namespace Korvex
