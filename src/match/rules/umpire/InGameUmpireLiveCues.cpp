// The umpire's cues for the live commentary and the crowd. Each looks at the play's flags and asks for at most one
// line; nothing of the play depends on them.

#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex {

namespace {

using Id = LiveEventId;
using Property = Korvex::BattedBallProperty;

constexpr float kImpactDelay = 0.5F;
constexpr float kChangeDelay = 0.5F;
constexpr float kDoublePlayDelay = 0.3F;

// Without a live manager the cue is dropped silently. An Unknown id is not filtered here: it is
// handed on like any other, which matters because ByRole, ByBase and ByDirection can all return
// it.
void Fire(Id id, float delay = 0) {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->FireLiveEvent(id, delay);
}

// With no ball in play the answer is false, so callers carry on as for an ordinary hit. The same
// holds for the foul check below.
bool IsBallScheduledToHomerun() {
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    return ball && ball->IsScheduledToHomerun();
}

bool IsBallScheduledToFoul() {
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    return ball && ball->IsScheduledToFoul();
}

// A missing stage counts as having no box seats, which selects the lines written for grounds
// without them.
bool HasBoxSeats() {
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    return stage && stage->IsExistsBoxSeats();
}

// Without a score manager the game counts as still running, so OnSafe goes on to choose its line.
bool IsGameOver() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->CheckGameOver();
}

void CrowdReacts(unsigned situation, AudienceSurpriseType type, AudienceSurpriseTime time) {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->FireAudienceSurprise(situation, type, time);
    }
}

/// The line of a role among the nine fielders' lines, or none.
Id ByRole(RoleType role, std::initializer_list<Id> pitcherToRight) {
    // The list is indexed by the distance from Pitcher, so its entries must stand in the order of
    // RoleType. A role two places after Pitcher gets index 2 and takes the third entry.
    const int index = static_cast<int>(role) - static_cast<int>(RoleType::Pitcher);
    // Roles before Pitcher give a negative index, and a caller may pass a list shorter than nine,
    // as DoublePlayChance does. Both end as Unknown instead of a read outside the list.
    if (index < 0 || index >= static_cast<int>(pitcherToRight.size())) return Id::Unknown;
    return pitcherToRight.begin()[index];
}

Id ByBase(BaseType base, Id home, Id first, Id second, Id third) {
    switch (base) {
        case BaseType::Home: return home;
        case BaseType::First: return first;
        case BaseType::Second: return second;
        case BaseType::Third: return third;
    }
    // Reached only by a value outside the four bases. With no default case above, a base added to
    // the enum ends up here until it gets its own line.
    return Id::Unknown;
}

// A None direction gives Unknown, and callers that must stay silent for it have to test for it
// themselves.
Id ByDirection(BattedBallDirection direction, Id left, Id center, Id right) {
    switch (direction) {
        case BattedBallDirection::Left: return left;
        case BattedBallDirection::Center: return center;
        case BattedBallDirection::Right: return right;
        case BattedBallDirection::None: break;
    }
    return Id::Unknown;
}

}  // namespace

// The impact

void InGameUmpire::OnImpactLive() {
    // The early returns in there end only the choice of the spoken line. The crowd and the whistle
    // below are still considered after a foul-like hit.
    OnImpactPlayDelayLive();
    // The crowd answers to IsNiceShot alone, whether or not a line was chosen and wherever the
    // ball is going.
    if (IsNiceShot) {
        CrowdReacts(AudienceSurpriseSituation::OnImpact, AudienceSurpriseType::PositiveSmall,
                    AudienceSurpriseTime::Nomal);
    }
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    // The whistle needs all of it at once: a ball in play that is bound to be foul, a big stage,
    // and a foul that leaves the park. The null checks come first because the later terms use both
    // objects.
    if (ball && ball->GetBall() && ball->IsScheduledToFoul() && stage && stage->IsBigStage() &&
        ball->IsOutOfTheParkFoul()) {
        // The whistle keeps its time while the play is slowed down.
        Engine::Tweens::DelayedCall(kImpactDelay, Action([] {
                                        // Tested when the delayed call runs, not when it is
                                        // scheduled, because the sound manager may have gone in
                                        // between.
                                        if (SoundManager::IsValid())
                                            SoundManager::I()->PlayUmpireSE(SoundId::Umpire::FoulBall_whistle, false);
                                    }),
                                    true);
    }
}

void InGameUmpire::OnImpactPlayDelayLive() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!m_isBatterBunt) {
        // A swing that looks foul gets no impact line at all, whatever its speed or quality.
        if (IsFoulLike) return;
        // The order decides when several flags are set: a rapid ball that is bound for a home run
        // takes the home run line, and IsNiceShot only chooses between high and low for the rest.
        if (IsBallScheduledToHomerun()) {
            Fire(Id::E_Shot_Default_High_Homerun, kImpactDelay);
        } else if (IsLastHitIsRapid()) {
            Fire(IsNiceShot ? Id::E_Shot_Rapid_High : Id::E_Shot_Rapid_Low, kImpactDelay);
        } else {
            Fire(IsNiceShot ? Id::E_Shot_Default_High_Default : Id::E_Shot_Default_Low, kImpactDelay);
        }
        return;
    }
    // The squeeze is asked first, so a bunt that answers to both checks is told as a squeeze and
    // not as a plain sacrifice.
    if (IsSqueeze()) {
        Fire(Id::E_Squeeze, kImpactDelay);
    } else if (IsSacrificeBunt()) {
        Fire(Id::E_SA_Bunt_Sacrifice, kImpactDelay);
    } else if (!(book && book->Strike() > 1 && IsFoulLike)) {
        // A plain bunt is silent only when it looks foul with two strikes already in the book.
        // With Strike() at 2 and IsFoulLike set nothing is fired; with Strike() at 1 the default
        // line is. Without a book the strikes are unknown and the line is fired.
        Fire(Id::E_SA_Bunt_Default, kImpactDelay);
    }
}

// The ball in flight

void InGameUmpire::OnPlayLiveBallDirection() {
    // These five properties have no case in the second switch, so running both switches still
    // gives at most one line. Keep the two sets apart when adding a case. When IsGoro is false the
    // five stay silent.
    if (IsGoro) {
        switch (m_BattedBallProperty) {
            case Property::Pull: Fire(Id::E_Shot_Pull_High); break;
            case Property::Push: Fire(Id::E_Shot_Push_High); break;
            case Property::ComeBacker: Fire(Id::E_Shot_Pitcher_High); break;
            case Property::FirstBaseLine: Fire(Id::E_Shot_First_High); break;
            case Property::ThirdBaseLine: Fire(Id::E_Shot_Third_High); break;
            default: break;
        }
    }
    switch (m_BattedBallProperty) {
        case Property::CenterBacker: Fire(Id::E_SA_Hit_ReturnCenter); break;
        case Property::GrounderPitcher: Fire(Id::E_SA_InfieldGoro_Pitcher); break;
        case Property::GrounderCatcher: Fire(Id::E_SA_InfieldGoro_Catcher); break;
        case Property::GrounderFirst: Fire(Id::E_SA_InfieldGoro_First); break;
        case Property::GrounderSecond: Fire(Id::E_SA_InfieldGoro_Second); break;
        case Property::GrounderThird: Fire(Id::E_SA_InfieldGoro_Third); break;
        case Property::GrounderShort: Fire(Id::E_SA_InfieldGoro_Short); break;
        case Property::HitLeftFieldLine: Fire(Id::E_SA_HitLeftFieldLine); break;
        case Property::HitRightFieldLine: Fire(Id::E_SA_HitRightFieldLine); break;
        case Property::FlyInfield:
            // Once an infield fly has been judged, the ordinary fly line is held back.
            if (!JudgeInfieldFly) Fire(Id::E_SA_Fly_Infield);
            break;
        case Property::FlyLeft: Fire(Id::E_SA_Fly_Left); break;
        // In flight a deep ball shares the line of a fly to the same gap. It has a line of its own
        // in OnPlayLiveHitInFrontOfOutfield.
        case Property::DeepBetweeenLeftAndCenter:
        case Property::FlyBetweenLeftAndCenter: Fire(Id::E_SA_Fly_CenterLeft); break;
        case Property::FlyCenter: Fire(Id::E_SA_Fly_Center); break;
        case Property::DeepBetweenRightAndCenter:
        case Property::FlyBetweenRightAndCenter: Fire(Id::E_SA_Fly_CenterRight); break;
        case Property::FlyRight: Fire(Id::E_SA_Fly_Right); break;
        case Property::FoulFlyCatcher: Fire(Id::E_SA_Fly_Foul_Catcher); break;
        case Property::FoulFlyFirst: Fire(Id::E_SA_Fly_Foul_First); break;
        case Property::FoulFlyThird: Fire(Id::E_SA_Fly_Foul_Third); break;
        case Property::ToweringDriveLeft: Fire(Id::E_SA_BigShot_Left); break;
        case Property::ToweringDriveBetweenLeftAndCenter: Fire(Id::E_SA_BigShot_CenterLeft); break;
        case Property::ToweringDriveCenter: Fire(Id::E_SA_BigShot_Center); break;
        case Property::ToweringDriveBetweenRightAndCenter: Fire(Id::E_SA_BigShot_CenterRight); break;
        case Property::ToweringDriveRight: Fire(Id::E_SA_BigShot_Right); break;
        case Property::LeftHomerun:
        case Property::CenterHomerun:
        case Property::RightHomerun:
            // The default line is for grounds with box seats, and the NoStand one for those
            // without. The direction of the home run makes no difference here.
            Fire(HasBoxSeats() ? Id::E_SA_Homerun_Default : Id::E_SA_Homerun_Default_NoStand);
            break;
        // While the ball is near the line the question is left open.
        // OnPlayLiveHitInFrontOfOutfield handles the same two properties and calls the ball fair
        // when it is not bound to be foul.
        case Property::FoulOrFairLeftLine:
        case Property::FoulOrFairRightLine: Fire(Id::E_SA_FairOrFoul); break;
        default: break;
    }
}

// Only the five outfield fly properties lead to the first part of the line. The second part is
// fired separately by OnPlayLiveRunnerFullHomerunBall, so the two depend on being called in that
// order.
void InGameUmpire::OnPlayLiveHomerunBallDirection() {
    switch (m_BattedBallProperty) {
        case Property::FlyLeft:
        case Property::FlyBetweenLeftAndCenter:
        case Property::FlyCenter:
        case Property::FlyBetweenRightAndCenter:
        case Property::FlyRight: Fire(Id::E_RunnerFullHomerun_Part1); break;
        default: break;
    }
}

void InGameUmpire::OnPlayLiveHomerunBall(BattedBallDirection direction) {
    Fire(ByDirection(direction, Id::E_DefRun_Homerun_Left, Id::E_DefRun_Homerun_Center, Id::E_DefRun_Homerun_Right));
}

void InGameUmpire::OnPlayLiveRunnerFullHomerunBall(BattedBallDirection direction) {
    // Here the direction only decides whether to speak. None is tested explicitly, since the line
    // itself does not vary with left, center or right.
    if (direction != BattedBallDirection::None) Fire(Id::E_RunnerFullHomerun_Part2);
}

void InGameUmpire::OnPlayLiveHitInFrontOfOutfield() {
    switch (m_BattedBallProperty) {
        case Property::HitLeftFieldLine:
        case Property::HitRightFieldLine:
        case Property::FoulOrFairLeftLine:
        case Property::FoulOrFairRightLine:
            // The property alone cannot settle a ball along the line, so the ball's own scheduled
            // result is asked. With no ball in play that check is false and the fair line is
            // fired.
            if (!IsBallScheduledToFoul()) Fire(Id::E_SA_Fair);
            break;
        case Property::HitInFrontOfTheLeft: Fire(Id::E_SA_Hit_Left); break;
        case Property::HitBetweenLeftAndCenter: Fire(Id::E_SA_Hit_Short); break;
        case Property::HitInFrontOfTheCenter: Fire(Id::E_SA_Hit_Center); break;
        case Property::HitBetweenRightAndCenter: Fire(Id::E_SA_Hit_Second); break;
        case Property::HitInFrontOfTheRight: Fire(Id::E_SA_Hit_Right); break;
        case Property::DeepBetweeenLeftAndCenter: Fire(Id::E_SA_Hit_DeepBetweenLeftAndCenter); break;
        case Property::DeepBetweenRightAndCenter: Fire(Id::E_SA_Hit_DeepBetweenRightAndCenter); break;
        default: break;
    }
}

void InGameUmpire::OnPlayLiveBallDirectionFoul() {
    // A play with an error gets no foul line from here.
    if (IsErrorOccured()) return;
    switch (m_BattedBallProperty) {
        case Property::FoulFirstBaseLine: Fire(Id::E_SA_RightFoul); break;
        case Property::FoulThirdBaseLine: Fire(Id::E_SA_LeftFoul); break;
        // Balls fouled back to either side share one line.
        case Property::FoulRightBack:
        case Property::FoulLeftBack: Fire(Id::E_SA_BackFoul); break;
        case Property::FoulFlyCatcher: Fire(Id::E_SA_Fly_Foul_Catcher); break;
        case Property::FoulFlyFirst: Fire(Id::E_SA_Fly_Foul_First); break;
        case Property::FoulFlyThird: Fire(Id::E_SA_Fly_Foul_Third); break;
        // Unlike in OnPlayLiveBallDirection, a property without a case is not silent: once this
        // method is called, every foul without an error gets at least the default line.
        default: Fire(Id::E_DefCatch_Foul_Default); break;
    }
}

// The AI's decisions

void InGameUmpire::OnDecideBreakInfield(InnerDefenseBattingLineType lineType) {
    // A ball on its way out of the park is not told as a hit through the infield.
    if (IsBallScheduledToHomerun()) return;
    using enum InnerDefenseBattingLineType;
    switch (lineType) {
        case First: Fire(Id::E_SA_InfieldHit_First); break;
        // The gap nearer first and the middle of the gap share a line, which depends on the box
        // seats. The gap nearer second has its own line and does not look at the stage.
        case FirstSecondFirst:
        case FirstSecond:
            Fire(HasBoxSeats() ? Id::E_SA_InfieldHit_FirstLeft : Id::E_SA_SmallStadium_FirstCenter);
            break;
        case FirstSecondSecond: Fire(Id::E_SA_InfieldHit_SecondRight); break;
        case SecondShort: Fire(Id::E_SA_InfieldHit_SecondShort); break;
        case ThirdShortShort: Fire(Id::E_SA_InfieldHit_ThirdShortShort); break;
        case ThirdShort: Fire(Id::E_SA_InfieldHit_ThirdShort); break;
        case ThirdShortThird: Fire(Id::E_SA_InfieldHit_ThirdShortThird); break;
        case Third: Fire(Id::E_SA_InfieldHit_Third); break;
    }
}

void InGameUmpire::OnDecideChaseBigshot(DefenseIndex index) {
    // Only the three outfielders have a line for chasing a big shot; any other index is silent.
    switch (index) {
        case DefenseIndex::Left: Fire(Id::E_DefRun_Bigshot_Left); break;
        case DefenseIndex::Center: Fire(Id::E_DefRun_Bigshot_Center); break;
        case DefenseIndex::Right: Fire(Id::E_DefRun_Bigshot_Right); break;
        default: break;
    }
}

void InGameUmpire::OnDecideHit(BattingResultType /*result*/) {
    Fire(Id::E_SA_Hit_Center);
}

void InGameUmpire::OnDecideFly(BattingResultType result) {
    using enum BattingResultType;
    switch (result) {
        // All infielders' flies share one line and the fielder is not named. The catcher's fly
        // takes the foul line, and results that are not flies fall to the silent default.
        case PitcherFly:
        case FirstFly:
        case SecondFly:
        case ThirdFly:
        case ShortFly: Fire(Id::E_SA_Fly_Infield); break;
        case CatcherFly: Fire(Id::E_SA_Fly_Foul_Catcher); break;
        case LeftFly: Fire(Id::E_SA_Fly_Left); break;
        case CenterFly: Fire(Id::E_SA_Fly_Center); break;
        case RightFly: Fire(Id::E_SA_Fly_Right); break;
        default: break;
    }
}

void InGameUmpire::OnDecideNoChaseFly(BattingResultType /*result*/) {
    Fire(Id::E_DefRun_Homerun_Center);
}

// Catches

void InGameUmpire::OnCatchFly(RoleType role, bool isGameSet) {
    // The flag only switches between two parallel tables. Each must list all nine roles from
    // Pitcher to Right, because ByRole goes by position: leaving one out would shift the line of
    // every role after it.
    if (isGameSet) {
        Fire(ByRole(
            role,
            {Id::E_DefCatch_Fly_Pitcher_GameSet, Id::E_DefCatch_Fly_Catcher_GameSet, Id::E_DefCatch_Fly_First_GameSet,
             Id::E_DefCatch_Fly_Second_GameSet, Id::E_DefCatch_Fly_Third_GameSet, Id::E_DefCatch_Fly_Short_GameSet,
             Id::E_DefCatch_Fly_Left_GameSet, Id::E_DefCatch_Fly_Center_GameSet, Id::E_DefCatch_Fly_Right_GameSet}));
    } else {
        Fire(ByRole(role, {Id::E_DefCatch_Fly_Pitcher, Id::E_DefCatch_Fly_Catcher, Id::E_DefCatch_Fly_First,
                           Id::E_DefCatch_Fly_Second, Id::E_DefCatch_Fly_Third, Id::E_DefCatch_Fly_Short,
                           Id::E_DefCatch_Fly_Left, Id::E_DefCatch_Fly_Center, Id::E_DefCatch_Fly_Right}));
    }
}

void InGameUmpire::OnCatchLiner(RoleType role, bool isGameSet) {
    // The catcher's liner has no line.
    if (isGameSet) {
        // Unknown holds the catcher's place in the list. Without it First, at index 2, would take
        // the line of Second, and each later role would be one off as well.
        Fire(ByRole(role, {Id::E_DefCatch_PitcherLiner_GameSet, Id::Unknown, Id::E_DefCatch_FirstLiner_GameSet,
                           Id::E_DefCatch_SecondLiner_GameSet, Id::E_DefCatch_ThirdLiner_GameSet,
                           Id::E_DefCatch_ShortLiner_GameSet, Id::E_DefCatch_LeftLiner_GameSet,
                           Id::E_DefCatch_CenterLiner_GameSet, Id::E_DefCatch_RightLiner_GameSet}));
    } else {
        Fire(ByRole(role,
                    {Id::E_DefCatch_PitcherLiner_3Out, Id::Unknown, Id::E_DefCatch_FirstLiner_3Out,
                     Id::E_DefCatch_SecondLiner_3Out, Id::E_DefCatch_ThirdLiner_3Out, Id::E_DefCatch_ShortLiner_3Out,
                     Id::E_DefCatch_LeftLiner_3Out, Id::E_DefCatch_CenterLiner_3Out, Id::E_DefCatch_RightLiner_3Out}));
    }
}

void InGameUmpire::OnCatchFoulFly() {
    Fire(Id::E_DefCatch_FoulFly_Success);
}

void InGameUmpire::OnCatchDiving() {
    // The sound belongs to the dive itself and needs no ball. The line is stricter: it needs a
    // ball in play whose FrameTouchGround is not -1.
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::InGame::Defense_Catch_Diving, 1, false);
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (ball && ball->FrameTouchGround() != -1) Fire(Id::E_DefCatch_Dive_Success);
}

void InGameUmpire::OnCatchGrounder(RoleType role) {
    // The catcher and the outfielders have no grounder line. They fall to the default, so Fire is
    // not called for them.
    switch (role) {
        case RoleType::Pitcher: Fire(Id::E_DefCatch_Infield_Pitcher); break;
        case RoleType::First: Fire(Id::E_DefCatch_Infield_First); break;
        case RoleType::Second: Fire(Id::E_DefCatch_Infield_Second); break;
        case RoleType::Third: Fire(Id::E_DefCatch_Infield_Third); break;
        case RoleType::Short: Fire(Id::E_DefCatch_Infield_Short); break;
        default: break;
    }
}

void InGameUmpire::DoublePlayChance(RoleType role) {
    // Only the six roles from Pitcher to Short are listed. An outfielder's index lies past the
    // end, for example 6 against a size of 6, so ByRole gives Unknown.
    Fire(ByRole(role, {Id::E_DoublePlayPitcherCatch, Id::E_DoublePlayCatcherCatch, Id::E_DoublePlayFirstCatch,
                       Id::E_DoublePlaySecondCatch, Id::E_DoublePlayThirdCatch, Id::E_DoublePlayShortCatch}));
}

// Runners

void InGameUmpire::OnRunnerHomein(Ref<RunnerControllerSkelton> runner) {
    // Runs that come in on a home run or a foul get no running line. The runner is tested here as
    // well, before the switch uses him.
    if (IsBallScheduledToHomerun() || IsBallScheduledToFoul() || !runner) return;
    switch (runner->BeginningOccupation()) {
        // A runner who began the play at home is the batter, so he has gone round all the bases.
        // He gets the running home run line only if the umpire has not judged an ordinary home
        // run.
        case BaseType::Home:
            if (!JudgeHomerun) Fire(Id::E_RunningHomerun);
            break;
        case BaseType::First: Fire(Id::E_Run_1_Home); break;
        case BaseType::Second: Fire(Id::E_Run_2_Home); break;
        case BaseType::Third: Fire(Id::E_Run_3_Home); break;
    }
}

// Throws and base plays

void InGameUmpire::OnThrow(ThrowBallBaseType throwType) {
    // A relay throw goes to no base and is silent; the other targets each have a line.
    switch (throwType) {
        case ThrowBallBaseType::Home: Fire(Id::E_Throw_ForceoutH_Throw); break;
        case ThrowBallBaseType::First: Fire(Id::E_Throw_Forceout1_Throw); break;
        case ThrowBallBaseType::Second: Fire(Id::E_Throw_Forceout2_Throw); break;
        case ThrowBallBaseType::Third: Fire(Id::E_Throw_Forceout3_Throw); break;
        case ThrowBallBaseType::Relay: break;
    }
}

void InGameUmpire::OnForceout(BaseType target, bool isThrowCatch) {
    // An out made by catching a throw at the base and one made in another way at the same base
    // have separate lines, so the caller must tell which it was.
    if (isThrowCatch) {
        Fire(ByBase(target, Id::E_Throw_ForceoutH_Catch_Out, Id::E_Throw_Forceout1_Catch_Out,
                    Id::E_Throw_Forceout2_Catch_Out, Id::E_Throw_Forceout3_Catch_Out));
    } else {
        Fire(ByBase(target, Id::E_Throw_ForceoutH_OnBase, Id::E_Throw_Forceout1_OnBase, Id::E_Throw_Forceout2_OnBase,
                    Id::E_Throw_Forceout3_OnBase));
    }
}

void InGameUmpire::OnSafe(BaseType target) {
    if (IsGameOver()) return;
    if (IsStealOccured()) {
        // A steal during which the ball was hit gets neither the steal line nor a base line.
        // InformedOfBatting is what sets IsBatted.
        if (IsBatted) return;
        CrowdReacts(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig, AudienceSurpriseTime::Nomal);
        Fire(Id::D_StealSuccess);
        // Leaving here keeps a successful steal to one line; otherwise the safe call for the base
        // would follow it.
        return;
    }
    Fire(ByBase(target, Id::E_Throw_ForceoutH_Catch_Safe, Id::E_Throw_Forceout1_Catch_Safe,
                Id::E_Throw_Forceout2_Catch_Safe, Id::E_Throw_Forceout3_Catch_Safe));
}

void InGameUmpire::OnTouchout() {
    Fire(Id::E_Throw_TouchPlay_Out);
}

// The end of the play

void InGameUmpire::OnPlayLiveThreeOutChange(bool bGameOver, bool b3Out) {
    // The change of sides is told only for a third out that does not also end the game.
    if (!b3Out || bGameOver) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // The runners are looked at now and only the chosen line waits, so what happens to the bases
    // during the delay cannot change the choice.
    if (IsScoringPosition()) {
        StartRoutine(InGameLiveManager::DelayLive(kChangeDelay, Action([] { Fire(Id::E_DefResult_Change_SP); })));
    } else if (!(book && book->IsOccurDoublePlayCase())) {
        // This line is left out when the book counts a double play, which has its own line in
        // OnPlayLiveDoublePlay. The scoring position line above is not held back in that case.
        StartRoutine(InGameLiveManager::DelayLive(kChangeDelay, Action([] { Fire(Id::E_DefResult_Change_NoSP); })));
    }
}

void InGameUmpire::OnPlayLiveDoublePlay() {
    // This delay of 0.3 is shorter than the 0.5 of the change of sides, so when both are started
    // together the double play comes first. A triple play is told without delay.
    StartRoutine(InGameLiveManager::DelayLive(kDoublePlayDelay, Action([] { Fire(Id::E_Record_DoublePlay); })));
}

void InGameUmpire::OnPlayLiveTriplePlay() {
    Fire(Id::E_Record_TriplePlay);
}

void InGameUmpire::OnNextPlay_SelectRunnerLive() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const bool first = IsRunnerFirst();
    const bool second = IsRunnerSecond();
    const bool third = IsRunnerThird();
    Id line = Id::Unknown;
    // The fullest cases must be tested first. If third alone were tested before the pairs, runners
    // on first and third would be told as a single runner.
    if (first && second && third) {
        line = Id::E_DefResult_Out0_Runner_Full;
    } else if (second && third) {
        line = Id::E_DefResult_Out0_Runner_32;
    } else if (first && third) {
        line = Id::E_DefResult_Out0_Runner_31;
    } else if (first && second) {
        line = Id::E_DefResult_Out0_Runner_21;
    } else if (third) {
        line = Id::E_DefResult_Out0_Runner_3;
    } else if (second) {
        line = Id::E_DefResult_Out0_Runner_2;
    } else if (first && !(book && book->OnePlayAddedOut() > 0)) {
        // A lone runner on first is told only if the last play added no out. The other runner
        // cases do not look at that.
        line = Id::E_DefResult_Out0_Runner_1;
    }
    // Empty bases, or the lone runner skipped above, leave no line, and adding the offset to
    // Unknown would name an unrelated one.
    if (line == Id::Unknown) return;
    // Lines exist for 0, 1 and 2 outs only. The clamp keeps a count of 3 from reaching past the
    // last group, and a missing book counts as no outs.
    const int outs = book ? std::clamp(book->Out(), 0, 2) : 0;
    // The ids must lie in three groups of seven, one per number of outs, with the runner cases in
    // the same order. Runners on second and third with one out take the id 7 after
    // E_DefResult_Out0_Runner_32; with two outs it is 14 after. Inserting an id inside these
    // groups breaks the sum.
    Fire(static_cast<Id>(static_cast<int>(line) + 7 * outs));
}

}  // namespace Korvex
