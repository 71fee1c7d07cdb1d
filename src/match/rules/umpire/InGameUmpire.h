#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/ball/throw/ThrowballInfo.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {

struct SaveDataUmpire;
class EventUmpire;
class RunnerControllerSkelton;
enum class UmpireCallType : int;

/// The umpire: judges each caught pitch, counts strikes, balls, outs and fouls against the score book, and holds the
/// flags of the current play. Also keeps where each side stands in its batting order.
class InGameUmpire final : public SingletonComponent<InGameUmpire> {
public:
    static constexpr int BattingOrderMax = 9;

    /// At the start of a match with (8, 8), so that the first batter is the first of the order.
    void SetupBattingIndex(int away, int home);
    /// Advances the batting side's cursor and returns it.
    int NextBattingIndex();
    void ClearCurrentInningWork();
    int HomeBattingCurrentIndex() const { return Read(m_HomeBattingCurrentCursor); }
    int AwayBattingCurrentIndex() const { return Read(m_AwayBattingCurrentCursor); }
    int AtkBattingCurrentIndex() const;
    int HomeBattingCurrentIncrimentCount() const { return m_HomeBattingCurrentIncrimentCount; }
    int AwayBattingCurrentIncrimentCount() const { return m_AwayBattingCurrentIncrimentCount; }
    HomeAway AtkBattingTeamIndex() const;
    HomeAway DefTeamIndex() const;

    /// The batting side's cursor is stored one back, so that the batter at bat comes up again on resume; the
    /// fielding side's is stored as it is, since its batter is still due.
    SaveDataUmpire Save() const;
    void Load(const SaveDataUmpire& data);

    /// Clears the state of one play; run before every pitch.
    void ResetOnePlay();
    /// Run at the change of sides.
    void ResetOnChange() { m_IgnoreCountEarnedRuns = false; }
    void StartIgnoreCountEarnedRuns() { m_IgnoreCountEarnedRuns = true; }
    bool IgnoreCountEarnedRun() const { return m_IgnoreCountEarnedRuns; }

    /// The pitcher released the ball: no swing yet.
    void StartToJudgeBatting() { m_JdBatterSwing = false; }
    /// The batter swung at the pitch.
    void JdBatterSwing() { m_JdBatterSwing = true; }
    bool IsBatterSwing() const { return m_JdBatterSwing; }
    /// This client's own verdict: a swing or a pitch in the zone is a strike.
    UmpireJudgeType GetLocalStrikeOrBall() const;
    /// The verdict that counts: in a real-time match the batting client's.
    UmpireJudgeType CheckStrikeOrBall() const;
    /// As `CheckStrikeOrBall`, remembered in `LastJudge`.
    UmpireJudgeType JudgeStrikeOrBall();
    void RequestJudge(UmpireJudgeType type) { ReceiveExecJudge(type); }
    /// Counts a verdict.
    void ReceiveExecJudge(UmpireJudgeType type);
    void FinishJudge() { m_Judge = true; }
    bool Judge() const { return m_Judge; }
    InGameScoreManager::AddResult Result() const { return m_Result; }

    void ExecCountStrike();
    void ExecCountBall();
    void ExecCountFourball();
    void ExecCountOut(bool infieldFly, bool isForceOut);
    /// Counts a foul once a play; a foul never makes the third strike, but a two-strike bunt foul is an out.
    void ExecCountFoul();
    void ExecCountFoulSimple();
    /// Ends the play.
    void CallNext();

    bool Is3Ball() const;
    bool Is2Strike() const;
    bool IsFullCount() const { return Is2Strike() && Is3Ball(); }
    bool IsLastNoSwingStrike() const { return !m_JdBatterSwing; }
    int LastBallCount() const;
    int LastStrikeCount() const;
    /// The ball was put in play on the first pitch.
    bool IsLastHitIsRapid() const { return LastStrikeCount() == 0 && LastBallCount() == 0; }

    bool IsBatterBunt() const { return m_isBatterBunt; }
    void SetIsBatterBunt(bool value) { m_isBatterBunt = value; }
    bool IsSqueezeOccured() const { return m_IsSqueezeOccured; }
    void SetIsSqueezeOccured(bool value) { m_IsSqueezeOccured = value; }
    bool IsStealOccured() const { return m_IsStealOccured; }
    void SetIsStealOccured(bool value) { m_IsStealOccured = value; }
    bool IsFieldersChoiceOccured() const { return m_IsFieldersChoice; }
    bool IsGrounder() const { return m_IsGrounder; }
    void SetIsGrounder(bool value) { m_IsGrounder = value; }
    bool IsBreakInfield() const { return m_IsBreakInfield; }
    void SetIsBreakInfield(bool value) { m_IsBreakInfield = value; }
    bool IsWalkOff() const { return m_IsWalkOff; }
    bool IsHomeTouchPlayOccured() const { return m_IsHomeTouchPlayOccured; }

    // Calls, acted on at the event bus's next raise of its queue.
    void CallTouchGround();
    void CallFoul();
    void CallHomerun();
    void CallEntitled2B();
    void CallBallDead();
    void CallFlyOut();
    void CallInfieldFly();
    /// A fielder with the ball tagged a runner off his base.
    void CallOut(Ref<RunnerControllerSkelton> target, BaseType currentOccupationbaseType, bool isTouch);
    /// A fielder with the ball tagged a runner on a base.
    void CallSafe(Ref<RunnerControllerSkelton> target, BaseType currentOccupationbaseType, bool tryTouch);
    void CallHomeIn(Ref<RunnerControllerSkelton> target);
    void ReserveUmpireCall(bool fromNet, UmpireCallType type, Ref<RunnerControllerSkelton> target, BaseType targetBase,
                           bool tryTouch);
    /// A fielder with the ball touched the base, or caught a throw standing on it.
    void JudgeBaseTouchOut(BaseType type, bool isThrowCatch);
    void Balldead() {}
    void Play() {}
    void Time() {}
    /// The number of calls in the pool; it grows when all are waiting to be raised.
    int EventUmpirePoolSize() const { return static_cast<int>(m_ListEventUmpire.size()); }
    int ActiveEventUmpireCount() const;

    Korvex::CatchErrorInfo& CatchErrorInfo() { return m_CatchErrorInfo; }
    const Korvex::CatchErrorInfo& CatchErrorInfo() const { return m_CatchErrorInfo; }
    RoleType CatchErrorRole() const { return m_CatchErrorInfo.Role; }
    Korvex::BattedBallProperty BattedBallProperty() const { return m_BattedBallProperty; }
    void SetBattedBallProperty(Korvex::BattedBallProperty value) { m_BattedBallProperty = value; }

    /// Names the ball just hit, from its launch velocity, predicted fall point and highest point; the batter sets
    /// whether he bunted first.
    void AggregateBattedBallProperty(const Vector3& ballVelocity, const Vector3& fallPoint, float maxHeight);
    /// Sends a base umpire to watch a ball that lands near a foul line, then the impact cues.
    void OnImpact();
    /// Reserves the infield-fly call when the rule applies.
    void CheckInfieldFly();
    /// The ball touched the ground.
    void OnTouchGround();
    /// Shows "fair" when the ball lands beside an outfielder, unless a base umpire watches it.
    void CheckAndPlayFair();
    /// Whether the play is over.
    bool JudgePlayNext() const;
    /// As `JudgePlayNext`, but a tag play at home holds it until the catcher has finished it.
    bool ThinkFlyEnd() const;
    /// Whether the fly phase keeps waiting.
    bool ThinkStopNextWaiting() const { return m_IsWalkOff ? false : !JudgePlayNext(); }

    /// The bat met the ball: the runners who would be forced may be.
    void InformedOfBatting();
    void SetAdvanceDutyToRunners();
    /// The ball was caught on the fly: every runner must return to his base.
    void SetBackDutyToRunners();
    /// Some live runner may still be forced; never during a home run.
    bool IsRunnersStatusForce() const;
    int CountRunnersStatusForce() const;
    /// A runner touched home: his run counts now, or waits while a force is on.
    void RequestAddScore();
    /// Counts the held runs once no force remains, and lights the lamp.
    void CheckRunnersForceStatus();
    bool IsLastHitIsHomerun() const;
    bool IsLastHitIsFoul() const;
    /// A safe call was raised, once a runner and play: notes a fielder's choice.
    void ExecSafe(BaseType targetBase);
    /// The run that was just added ended the game.
    void OnWalkOff() { m_IsWalkOff = true; }

    // Cues for the live commentary and the crowd; nothing of the play depends on them.
    /// The impact: the delayed shot line, the crowd on a nice shot and the whistle of a ball fouled out of the park.
    void OnImpactLive();
    void OnImpactPlayDelayLive();
    /// The ball in flight: the grounder's line and the line of the batted ball's property.
    void OnPlayLiveBallDirection();
    void OnPlayLiveHomerunBallDirection();
    void OnPlayLiveHomerunBall(BattedBallDirection direction);
    void OnPlayLiveRunnerFullHomerunBall(BattedBallDirection direction);
    void OnPlayLiveHitInFrontOfOutfield();
    void OnPlayLiveBallDirectionFoul();
    void OnDecideBreakInfield(InnerDefenseBattingLineType lineType);
    void OnDecideChaseBigshot(DefenseIndex index);
    void OnDecideHit(BattingResultType result);
    void OnDecideFly(BattingResultType result);
    void OnDecideNoChaseFly(BattingResultType result);
    void OnDecideLiner(BattingResultType /*result*/) {}
    void OnError() {}
    void OnCatchFly(RoleType role, bool isGameSet);
    void OnCatchLiner(RoleType role, bool isGameSet);
    void OnCatchFoulFly();
    void OnCatchDiving();
    void OnCatchGrounder(RoleType role);
    /// A catch or throw by the fielder in `role` opened a double-play chance.
    void DoublePlayChance(RoleType role);
    void OnRunnerHomein(Ref<RunnerControllerSkelton> runner);
    /// A fielder threw to a base on a force play, outside a double-play case.
    void OnThrow(ThrowBallBaseType throwType);
    void OnForceout(BaseType target, bool isThrowCatch);
    /// A safe call without a tag try.
    void OnSafe(BaseType target);
    void OnTouchout();
    void OnPlayLiveThreeOutChange(bool bGameOver, bool b3Out);
    void OnPlayLiveDoublePlay();
    void OnPlayLiveTriplePlay();
    /// The runners' line at the next batter.
    void OnNextPlay_SelectRunnerLive();

    // Cues from the runners, for the live commentary only.
    /// A runner started for a new base.
    void OnRunnerNext(Ref<RunnerControllerSkelton> runner, BaseType targetBase);
    /// A runner halted or stopped on a base.
    void OnRunnerHalt(Ref<RunnerControllerSkelton> runner);
    /// A runner tagged up from `startBase` on a caught fly.
    void OnTaggingUp(BaseType startBase);

    // The situation.
    bool IsScoringPosition() const;
    /// A runner in scoring position and the scores at most three apart.
    bool IsChance() const;
    bool IsSacrificeBunt() const;
    bool IsSqueeze() const;
    bool TestExistRunnerOnSwingTiming(bool first, bool second, bool third) const;
    /// Some live runner stands on, or last left, base `type`.
    bool IsExistRunnerRealtime(BaseType type) const;
    bool IsRunnerFirst() const { return IsExistRunnerRealtime(BaseType::First); }
    bool IsRunnerSecond() const { return IsExistRunnerRealtime(BaseType::Second); }
    bool IsRunnerThird() const { return IsExistRunnerRealtime(BaseType::Third); }
    bool IsRunnerFull() const { return IsRunnerFirst() && IsRunnerSecond() && IsRunnerThird(); }
    int AliveRunnerCount() const {
        return (IsRunnerFirst() ? 1 : 0) + (IsRunnerSecond() ? 1 : 0) + (IsRunnerThird() ? 1 : 0);
    }
    /// The bases taken by live runners are exactly the flagged ones.
    bool TestExistRunnerRealtime(bool first, bool second, bool third) const {
        return IsRunnerFirst() == first && IsRunnerSecond() == second && IsRunnerThird() == third;
    }
    bool IsRunnerFullHomerun() const { return IsLastHitIsHomerun() && IsRunnerFull(); }
    BattingResultType LastHitResult() const;

    // Answers the commentary asks for and that stay fixed.
    PitchCourseDirection LastPitchCourseDirection() const { return PitchCourseDirection::MiddleCenter; }
    PitchCurveType LastPitchCurveType() const { return PitchCurveType::Straight; }
    TrajectoryDirection IsLastHitDirection() const { return TrajectoryDirection::Center; }
    OutInfieldLineType IsLastHitOutFieldLine() const { return OutInfieldLineType::First; }
    int LastInningCount() const { return 1; }
    int LastHitAddScore() const { return 0; }
    bool IsLastHitIsBrakeInfield() const { return false; }
    bool IsLastHitIsOut() const { return false; }
    bool IsLastHitIsRunner() const { return false; }
    bool IsLastHitIsFirstScore() const { return false; }
    bool IsLastHitIsAddScore() const { return false; }
    bool IsLastHitIsLeaded() const { return false; }
    bool IsLastHitIsReversed() const { return false; }
    bool IsScoreSame() const { return false; }
    bool IsForceIsOurside(bool /*force*/, bool /*left*/) const { return false; }
    bool IsErrorOccured() const;
    bool IsErrorRecord() const;
    bool IsCatchInFieldPlayer() const;
    bool IsLastHitIsPullProperty() const { return m_BattedBallProperty == Korvex::BattedBallProperty::Pull; }
    bool IsLastHitIsPushProperty() const { return m_BattedBallProperty == Korvex::BattedBallProperty::Push; }
    bool IsLastHitIsPitcherSideProperty() const {
        return m_BattedBallProperty == Korvex::BattedBallProperty::ComeBacker;
    }
    bool IsLastHitIsFirstLineProperty() const {
        return m_BattedBallProperty == Korvex::BattedBallProperty::FirstBaseLine;
    }
    bool IsLastHitIsThirdLineProperty() const {
        return m_BattedBallProperty == Korvex::BattedBallProperty::ThirdBaseLine;
    }
    bool IsLastHitIsInfieldProperty() const { return m_BattedBallProperty == Korvex::BattedBallProperty::FlyInfield; }
    bool IsLastHitIsHomerunProperty() const;
    bool IsLastHitIsBigShotProperty() const { return InGameExtension::IsBigShot(m_BattedBallProperty); }
    bool IsLastHitIsGoro() const { return IsGoro; }
    bool IsScoreBothUnder10() const;
    bool IsScoreEitherOver11() const;
    int SubScore() const;

    static constexpr float DELAY_TIME = 0.5F;
    static constexpr float BASE_RETURN_UP_TO_TIME = 1.0F;

    bool IsBatted = false;
    /// The play was judged a foul.
    bool JudgeFoul = false;
    bool JudgeHomerun = false;
    bool JudgeEntitled2B = false;
    bool JudgeBallDead = false;
    bool JudgeInfieldFly = false;
    /// The peer's verdict on the last pitch in a real-time match.
    UmpireJudgeType JudgeFromNet = UmpireJudgeType::Num;
    UmpireJudgeType LastJudge = UmpireJudgeType::Num;
    bool IsPredictedInfieldHit = false;
    bool IsCatchedInFairZone = false;
    RoleType CatchedRoleType = RoleType::Unassigned;
    bool IsFlyOut = false;
    bool IsLiner = false;
    bool IsFly = false;
    bool IsBackScreen = false;
    bool IsFoulLike = false;
    bool IsNiceShot = false;
    bool IsGoro = false;
    bool IsNeedToJudgeFair = false;
    /// A two-strike bunt went foul.
    bool IsThreeBunt = false;
    int ForcedOutCount = 0;
    bool IsSuccessToDrive = false;
    bool IsSuccessToDriveTopRunner = false;
    RoleType ThrowErrorRole = RoleType::Unassigned;

protected:
    void Initialize() override;

private:
    static int Read(int cursor) { return cursor < 0 ? BattingOrderMax - 1 : cursor; }
    static bool IsTop();

    Engine::Routine WaitForNextOnFoul(float seconds);

    bool m_JdBatterSwing = false;
    InGameScoreManager::AddResult m_Result = InGameScoreManager::AddResult::None;
    bool m_Judge = false;
    std::vector<Ref<RunnerControllerSkelton>> m_HomeInRequestRunners;
    int m_HomeBattingCurrentCursor = 0;
    int m_AwayBattingCurrentCursor = 0;
    int m_HomeBattingCurrentIncrimentCount = 0;
    int m_AwayBattingCurrentIncrimentCount = 0;
    bool m_isBatterBunt = false;
    bool m_IsSqueezeOccured = false;
    bool m_IsStealOccured = false;
    bool m_IsFieldersChoice = false;
    bool m_IsGrounder = false;
    bool m_IsBreakInfield = false;
    Korvex::CatchErrorInfo m_CatchErrorInfo;
    Korvex::BattedBallProperty m_BattedBallProperty = Korvex::BattedBallProperty::None;
    std::vector<BaseType> m_ListSafeCalledBase;
    bool m_IsWalkOff = false;
    bool m_IgnoreCountEarnedRuns = false;
    bool m_IsHomeTouchPlayOccured = false;
    std::vector<std::shared_ptr<EventUmpire>> m_ListEventUmpire;
    int m_EventUmpireNum = 8;

    REFLECT(InGameUmpire, Component)
};

}  // namespace Korvex
