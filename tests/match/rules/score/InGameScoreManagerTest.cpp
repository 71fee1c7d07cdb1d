/*
 * Drives the score book through plays, halves and whole matches, and checks its records, charged
 * runs, end-of-match rules, wins and saves, statistics and saved form. ScoreBookTest acts as the
 * umpire: StartHalf sets inning and outs and clears the play, AddOut and RunHome report what
 * happened, and AggregateBatterRecord turns that into a batting record. The order matters, because
 * the record is made from the outs and runs noted since the play was cleared. BoxScoreTest builds
 * two teams to check the order of the batting list.
 */
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using enum BattingResultType;
using Engine::Ref;
using Engine::SceneObject;

// The ids keep clear of those made up below, where runners start from 400 and fielders from 500,
// so a wrong id in a failed check tells what kind of player it belongs to.
constexpr uint64_t kStarter = 101;
constexpr uint64_t kReliever = 102;
constexpr uint64_t kOffencePitcher = 201;
constexpr uint64_t kBatter = 301;

/// A score book over the scene's settings, fed the calls that the umpire would make.
class ScoreBookTest : public EngineTest {
protected:
    ScoreBookTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Data = object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        // The book judges by this same settings object, so a later SetInning through it changes
        // the rules the book applies without another setup.
        m_Settings = InGameManager::GameSettings();
    }

    /// Plays the bottom half of an inning, when `top` is false, with outs already made.
    void StartHalf(int inning, bool top, int outs = 0) {
        // Innings count from zero: 2 is the third. The play's data is cleared after the outs are
        // set, so these outs belong to earlier plays and only later AddOut calls count as outs of
        // the play.
        m_Book->SetInningParamters(inning, top);
        m_Book->SetBallCountParameters(0, 0, outs);
        m_Book->ClearOnePlayWorkData();
        m_Book->ReserveBallCount();
    }

    // Sets the runs of one inning, away before home; the tests compare totals, so it often does
    // not matter which inning holds them.
    void Score(int inning, int away, int home) { m_Book->SetScoreCount(inning, ScoreCountData(away, home)); }

    /// A runner of the batting side crosses the plate.
    void RunHome(BaseType from, std::optional<uint64_t> charged = kStarter, uint64_t id = 0) {
        // Without an id the runner is given one made from his starting base, so runners from
        // different bases can be told apart. An empty charged means a runner for whom no pitcher
        // answers.
        m_Book->OnePlayHomeinRunnerList().push_back({.PlayerId = id != 0 ? id : 400 + static_cast<uint64_t>(from),
                                                     .BeginningOccupation = from,
                                                     .ResponsibilityPitcherId = charged});
        // A run has three parts: the list of runners home, the provisional total and the score.
        // The ids in the batting record come from the list, so AddScore alone would raise the
        // score without naming a scorer.
        m_Book->AddTemporaryScore(1);
        m_Book->AddScore(1);
    }

    AtBatParticipants Participants() const {
        // DefenseId turns a role into 500 plus its number, so the id in an error record shows
        // which role was looked up.
        return {.BatterId = kBatter, .Order = 3, .PitcherId = kStarter, .DefenseId = [](RoleType role) {
                    return 500 + static_cast<uint64_t>(role);
                }};
    }

    Ref<GlobalDataManager> m_Data;
    Ref<InGameScoreManager> m_Book;
    std::shared_ptr<InGameSettings> m_Settings;
};

// One play and what the book should make of it. The scorers are given by the bases they started
// from, and earnedRuns is the expected length of the list of pitchers charged with earned runs,
// which can differ from rbi.
struct PlayCase {
    const char* name;
    int outsBefore;
    int ballsBefore;
    int outsInPlay;
    std::vector<BaseType> scorers;
    BattingJudgement judgement;
    BattingResultType result;
    int rbi;
    int earnedRuns;
};

std::vector<PlayCase> PlayCases() {
    using R = RoleType;
    using B = BaseType;
    // Fields left out of a judgement keep their defaults. Some rows part the run counts: the run
    // on a double play is earned but not batted in, while the error with one out lets four men
    // score for two runs batted in and none earned. For balls over the fence the direction names
    // the field, so x -0.6 with z 0.8 is left and x 0.1 with z 1 is centre.
    return {
        {"ForceAtSecondBatterSafe",
         0,
         0,
         1,
         {},
         {.ForcedOutCount = 1, .CatchedRoleType = R::Short, .IsGettingBase = true, .BatterOccupation = B::First},
         GrounderToShort,
         0,
         0},
        {"TagOutRunnerBatterSafe",
         0,
         0,
         1,
         {},
         {.CatchedRoleType = R::Second, .IsGettingBase = true, .BatterOccupation = B::First},
         GrounderToSecond,
         0,
         0},
        {"SingleToLeft",
         0,
         0,
         0,
         {B::Third},
         {.CatchedRoleType = R::Left, .IsGettingBase = true, .BatterOccupation = B::First},
         LeftHit,
         1,
         1},
        {"SacrificeFly",
         1,
         0,
         1,
         {B::Third},
         {.IsFlyOut = true, .CatchedRoleType = R::Center},
         CenterSacrificeFly,
         1,
         1},
        {"SacrificeFlyToTheInfield",
         0,
         0,
         1,
         {B::Third},
         {.IsFlyOut = true, .CatchedRoleType = R::Second},
         SacrificeFly,
         1,
         1},
        {"FoulFlyOut",
         0,
         0,
         1,
         {},
         {.IsFlyOut = true, .IsCatchedInFairZone = false, .CatchedRoleType = R::First},
         FirstFoulFly,
         0,
         0},
        {"SacrificeBunt",
         0,
         0,
         1,
         {},
         {.CatchedRoleType = R::Pitcher, .IsBatterBunt = true, .IsSuccessToDriveTopRunner = true},
         PitcherSacrificeBunt,
         0,
         0},
        {"FieldersChoice",
         0,
         0,
         0,
         {B::Third},
         {.CatchedRoleType = R::Third,
          .IsGettingBase = true,
          .BatterOccupation = B::First,
          .IsFieldersChoiceOccured = true},
         FieldersChoice,
         1,
         1},
        {"DoublePlayWithARun",
         0,
         0,
         2,
         {B::Third},
         {.ForcedOutCount = 2, .CatchedRoleType = R::Short},
         ShortDoublePlay,
         0,
         1},
        {"WalkWithBasesFull", 1, 3, 0, {B::Third}, {}, FourBall, 1, 1},
        {"ErrorWithTwoOut",
         2,
         0,
         0,
         {B::Second, B::Third},
         {.CatchedRoleType = R::Short,
          .IsGettingBase = true,
          .BatterOccupation = B::First,
          .ThrowErrorRole = R::Short,
          .IsErrorOccured = true},
         ShortError,
         0,
         0},
        {"ErrorScoresFromSecondAndThirdOnly",
         1,
         0,
         0,
         {B::Third, B::Second, B::First, B::Home},
         {.CatchedRoleType = R::Third,
          .IsGettingBase = true,
          .BatterOccupation = B::Home,
          .IsBatterHomeIn = true,
          .ThrowErrorRole = R::Third,
          .IsErrorOccured = true},
         ThirdError,
         2,
         0},
        {"TwoBaseHitOverTheFence",
         0,
         0,
         0,
         {B::Third},
         {.JudgeEntitled2B = true, .BallDirection = {-0.6f, 0, 0.8f}},
         LeftDouble,
         1,
         1},
        {"HomeRunToCentre",
         0,
         0,
         0,
         {B::Second, B::Home},
         {.JudgeHomerun = true, .BallDirection = {0.1f, 3, 1}},
         CenterHomeRun,
         2,
         2},
        {"InfieldHitDoesNotErr",
         0,
         0,
         0,
         {},
         {.CatchedRoleType = R::Short,
          .IsGettingBase = true,
          .BatterOccupation = B::First,
          .ThrowErrorRole = R::Short,
          .IsPredictedInfieldHit = true},
         ShortHit,
         0,
         0},
    };
}

TEST_F(ScoreBookTest, PlaysGiveTheirResultsRunsBattedInAndChargedRuns) {
    for (const PlayCase& play : PlayCases()) {
        SCOPED_TRACE(play.name);
        // One book serves all rows, so both clears are needed: every row expects its record to
        // have Id 1.
        m_Book->Clear();
        m_Book->ClearOnePlayWorkDataWithoutBatting();
        StartHalf(0, true, play.outsBefore);
        // StartHalf puts the balls at zero, so the row's balls have to be set after it.
        m_Book->SetBallCountParameters(0, play.ballsBefore, play.outsBefore);
        // The fourth ball must report a walk. In that row the judgement is empty, so FourBall as
        // the result can come only from the book's own count.
        if (play.ballsBefore == 3) EXPECT_EQ(m_Book->AddBall(), InGameScoreManager::AddResult::Fourball);
        // Outs and runs are reported before the at-bat is aggregated, since the record takes its
        // AddedOut and its scorers from them.
        for (int i = 0; i < play.outsInPlay; ++i) m_Book->AddOut();
        for (const BaseType from : play.scorers) RunHome(from);
        AtBatParticipants participants = Participants();
        m_Book->AggregateBatterRecord(play.judgement, participants);

        const BattingRecord& record = m_Book->LastBatterRecord();
        EXPECT_EQ(record.Result, play.result);
        EXPECT_EQ(record.Rbi, play.rbi);
        EXPECT_EQ(record.Id, 1);
        EXPECT_EQ(record.PlayerId, kBatter);
        EXPECT_EQ(record.AddedOut, play.outsInPlay);
        EXPECT_EQ(record.HomeinPlayerIds.size(), play.scorers.size());
        // Each scorer is charged to the starter as a run allowed, earned or not. The earned list
        // beside it may be shorter: two entries here against none there for the error with two
        // outs.
        EXPECT_EQ(record.RunsAllowedPitcherIds, std::vector<uint64_t>(play.scorers.size(), kStarter));
        EXPECT_EQ(record.ErPitcherIds.size(), static_cast<size_t>(play.earnedRuns));
        EXPECT_EQ(m_Book->AwayScore(), static_cast<int>(play.scorers.size()));
        EXPECT_EQ(m_Book->Out(), play.outsBefore + play.outsInPlay);
        // Brings the hit and error totals up to date with the records. In a top half the hit is
        // the away side's and the error the home side's.
        m_Book->RecalcHitAndError();
        EXPECT_EQ(m_Book->HomeErrorCount(), InGameExtension::IsError(play.result) ? 1 : 0);
        EXPECT_EQ(m_Book->AwayHitCount(), InGameExtension::IsHit(play.result) ? 1 : 0);
    }
}

TEST_F(ScoreBookTest, AnErrorNamesTheFielderAndLeavesTheBatterUncharged) {
    StartHalf(0, true, 2);
    AtBatParticipants participants = Participants();
    m_Book->AggregateBatterRecord({.CatchedRoleType = RoleType::Short,
                                   .IsGettingBase = true,
                                   .BatterOccupation = BaseType::First,
                                   .ThrowErrorRole = RoleType::Short},
                                  participants);
    EXPECT_EQ(m_Book->LastBatterRecord().ErrorPlayerId, 500 + static_cast<uint64_t>(RoleType::Short));
    // There are two optionals here. The outer one is filled because the at-bat decided who answers
    // for the batter, and the inner one is empty because that is nobody. The single below fills
    // both, with the starter.
    ASSERT_TRUE(participants.BatterResponsibilityPitcherId);
    EXPECT_FALSE(*participants.BatterResponsibilityPitcherId);
    // The error came with two outs, where a clean play would have ended the half, so the at-bat
    // also switches off earned runs through this flag.
    EXPECT_TRUE(participants.IgnoreCountEarnedRun);

    // A hit charges the batter to the pitcher on the mound.
    AtBatParticipants single = Participants();
    // Another batter, since aggregating the same one twice leaves a single record.
    single.BatterId = kBatter + 1;
    m_Book->AggregateBatterRecord(
        {.CatchedRoleType = RoleType::Center, .IsGettingBase = true, .BatterOccupation = BaseType::First}, single);
    EXPECT_EQ(single.BatterResponsibilityPitcherId, std::optional(std::optional<uint64_t>(kStarter)));
}

TEST_F(ScoreBookTest, TheBattersOwnRunOnAHomeRunIsEarnedToThePitcherWhoFacedHimUnlessEarnedRunsAreSuspended) {
    // As in a match, the batter-runner crosses the plate with no responsible pitcher: he is given one only once his
    // at-bat is written. The reliever is on the mound; the runner on second reached against the starter.
    constexpr uint64_t kOnError = 402;
    const BattingJudgement homer{.JudgeHomerun = true, .BallDirection = {0.1f, 3, 1}};
    const BattingJudgement insideThePark{.CatchedRoleType = RoleType::Center,
                                         .IsGettingBase = true,
                                         .BatterOccupation = BaseType::Home,
                                         .IsBatterHomeIn = true};
    struct Case {
        const char* what;
        BattingJudgement judgement;
        /// The runner on second who scores ahead of the batter, and his responsible pitcher.
        bool runnerAhead;
        std::optional<uint64_t> runnerCharged;
        bool suspended;
        BattingResultType result;
        // Both lists follow the order in which the runs came in, so the runner ahead stands before
        // the batter.
        std::vector<uint64_t> runsCharged;
        std::vector<uint64_t> earnedCharged;
    };
    // A run without a responsible pitcher is still charged as allowed to the man on the mound, but
    // it is earned only when it is the batter's own. The runner who reached on an error thus makes
    // two runs allowed and one earned. With earned runs suspended, both runs go to the reliever,
    // even the one of the starter's runner, and none is earned.
    const Case cases[] = {
        {"a solo home run", homer, false, {}, false, CenterHomeRun, {kReliever}, {kReliever}},
        {"an inside-the-park home run",
         insideThePark,
         false,
         {},
         false,
         InsideTheParkHomeRun,
         {kReliever},
         {kReliever}},
        {"a two-run home run after a runner who reached against the starter",
         homer,
         true,
         kStarter,
         false,
         CenterHomeRun,
         {kStarter, kReliever},
         {kStarter, kReliever}},
        {"a two-run home run after a runner who reached on an error",
         homer,
         true,
         std::nullopt,
         false,
         CenterHomeRun,
         {kReliever, kReliever},
         {kReliever}},
        {"a two-run home run after the half would have had its third out",
         homer,
         true,
         kStarter,
         true,
         CenterHomeRun,
         {kReliever, kReliever},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Book->Clear();
        m_Book->ClearOnePlayWorkDataWithoutBatting();
        StartHalf(0, true, 2);
        // The man ahead crosses the plate first, and the expected lists depend on that order.
        if (c.runnerAhead) RunHome(BaseType::Second, c.runnerCharged, kOnError);
        RunHome(BaseType::Home, std::nullopt, kBatter);
        AtBatParticipants participants = Participants();
        participants.PitcherId = kReliever;
        // Here the flag is an input, as if an earlier at-bat of the half had set it.
        participants.IgnoreCountEarnedRun = c.suspended;
        m_Book->AggregateBatterRecord(c.judgement, participants);
        const BattingRecord& record = m_Book->LastBatterRecord();
        EXPECT_EQ(record.Result, c.result);
        EXPECT_EQ(record.RunsAllowedPitcherIds, c.runsCharged);
        EXPECT_EQ(record.ErPitcherIds, c.earnedCharged);
    }
}

TEST_F(ScoreBookTest, AnErrorWithTwoOutLeavesTheRestOfTheHalfUnearnedAndTheNextHalfStartsAfresh) {
    // Two out, and the shortstop's throw lets the batter reach: the next batter's two-run home run is unearned.
    StartHalf(0, true, 2);
    AtBatParticipants error = Participants();
    m_Book->AggregateBatterRecord({.CatchedRoleType = RoleType::Short,
                                   .IsGettingBase = true,
                                   .BatterOccupation = BaseType::First,
                                   .ThrowErrorRole = RoleType::Short},
                                  error);
    ASSERT_TRUE(error.BatterResponsibilityPitcherId);
    EXPECT_FALSE(*error.BatterResponsibilityPitcherId) << "a runner who reached on an error is nobody's";
    EXPECT_TRUE(error.IgnoreCountEarnedRun);
    // Starts a new play, so that the list of runners home holds just the two runs reported next.
    m_Book->ClearOnePlayWorkData();
    // The batter of the error, now on first, comes home without a responsible pitcher.
    RunHome(BaseType::First, std::nullopt, kBatter);
    RunHome(BaseType::Home, std::nullopt, kBatter + 1);
    AtBatParticipants homer = Participants();
    homer.BatterId = kBatter + 1;
    // Participants() does not set this flag, so the caller has to carry it from one at-bat to the
    // next within the half. Without it the batter's own run would count as earned.
    homer.IgnoreCountEarnedRun = error.IgnoreCountEarnedRun;
    m_Book->AggregateBatterRecord({.JudgeHomerun = true, .BallDirection = {-0.6f, 3, 0.8f}}, homer);
    EXPECT_EQ(m_Book->LastBatterRecord().Result, LeftHomeRun);
    EXPECT_EQ(m_Book->LastBatterRecord().RunsAllowedPitcherIds, (std::vector<uint64_t>{kStarter, kStarter}));
    EXPECT_TRUE(m_Book->LastBatterRecord().ErPitcherIds.empty());

    // In the next half the same home run is earned.
    StartHalf(0, false, 0);
    RunHome(BaseType::Home, std::nullopt, kBatter);
    // Fresh participants without the carried flag: the suspension ends with the half, and the same
    // blow now costs the starter an earned run.
    AtBatParticipants next = Participants();
    m_Book->AggregateBatterRecord({.JudgeHomerun = true, .BallDirection = {-0.6f, 3, 0.8f}}, next);
    EXPECT_EQ(m_Book->LastBatterRecord().ErPitcherIds, std::vector<uint64_t>{kStarter});
}

TEST_F(ScoreBookTest, ARunOnTheThirdOutIsNotCountedAndTheBatterIsRecordedOnce) {
    StartHalf(0, true, 2);
    // The third out reports the change of sides, and so does an out added after it.
    EXPECT_EQ(m_Book->AddOut(), InGameScoreManager::AddResult::Change);
    EXPECT_EQ(m_Book->AddOut(), InGameScoreManager::AddResult::Change);
    AtBatParticipants participants = Participants();
    m_Book->AggregateBatterRecord({.CatchedRoleType = RoleType::Third}, participants);
    // The repeat is for the same batter and must not add a second record.
    m_Book->AggregateBatterRecord({.CatchedRoleType = RoleType::Third}, participants);
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY).size(), 1u);
    EXPECT_EQ(m_Book->LastBatterRecord().Result, GrounderToThird);
    EXPECT_EQ(m_Book->AwayScore(), 0);
    EXPECT_FALSE(m_Book->CheckGameOver());
}

// A score and a moment of the match. The two limits are numbers of innings, while inning is an
// index from zero, so with a limit of 3 the last inning has index 2.
struct EndCase {
    const char* name;
    int inningMax;
    int extraMax;
    int inning;
    bool top;
    int outs;
    int away;
    int home;
    bool isOver;
};

TEST_F(ScoreBookTest, TheMatchEndsByTheInningsRules) {
    // A home lead ends the match once the last top half is complete, or at any moment of the last
    // bottom half; an away lead has to wait for the third out of the bottom. A tie goes on until
    // the extra limit: with 5 it is a draw after the bottom of index 4.
    const EndCase cases[] = {
        {"HomeAheadAfterTheLastTop", 3, 9, 2, true, 3, 1, 2, true},
        {"HomeAheadInTheLastTopWithOutsLeft", 3, 9, 2, true, 2, 1, 2, false},
        {"WalkOffBeforeTheThirdOut", 3, 9, 2, false, 1, 1, 2, true},
        {"AwayAheadAfterTheLastBottom", 3, 9, 2, false, 3, 2, 1, true},
        {"TieGoesToExtraInnings", 3, 9, 2, false, 3, 1, 1, false},
        {"TieAtTheExtraInningLimitIsADraw", 3, 5, 4, false, 3, 1, 1, true},
        {"TwoInningMatchDrawnAfterTheSecond", 2, 2, 1, false, 3, 0, 0, true},
        {"EarlyLeadEndsNothing", 3, 9, 0, false, 3, 0, 7, false},
        {"ExtraInningWalkOff", 3, 9, 5, false, 0, 3, 4, true},
    };
    for (const EndCase& test : cases) {
        SCOPED_TRACE(test.name);
        m_Book->Clear();
        // The middle argument is the inning in which the tie-break starts, counted from one; these
        // cases have none.
        m_Settings->SetInning(test.inningMax, 0, test.extraMax);
        StartHalf(test.inning, test.top, test.outs);
        // The whole score goes into the first inning, because the end of the match is judged by
        // the totals.
        Score(0, test.away, test.home);
        EXPECT_EQ(m_Book->CheckGameOver(), test.isOver);
    }
}

TEST_F(ScoreBookTest, ExtraAndTieBreakInningsFollowTheSettings) {
    // Three regular innings, the tie-break from the fourth and at most five. Index 3 is the fourth
    // inning, so it is both an extra inning and a tie-break one, while index 2 is the last regular
    // inning.
    m_Settings->SetInning(3, 4, 5);
    m_Book->SetInningParamters(3, true);
    EXPECT_TRUE(m_Book->IsExtraInning());
    EXPECT_TRUE(m_Book->IsExtraTieBreakInningTop());
    EXPECT_TRUE(m_Book->IsExtraTieBreakInning());
    m_Book->SetInningParamters(3, false);
    EXPECT_FALSE(m_Book->IsExtraTieBreakInningTop());
    m_Book->SetInningParamters(2, false);
    EXPECT_FALSE(m_Book->IsExtraInning());
    EXPECT_TRUE(m_Book->IsLastInning());
    // From the tenth inning on, runs count into the ninth.
    m_Book->SetInningParamters(11, false);
    // Index 11 is cut down to 8, so the two runs below land in the ninth column and no entry for
    // index 9 is made.
    EXPECT_EQ(m_Book->CurrentInning(), 8);
    m_Book->AddScore(2);
    EXPECT_EQ(m_Book->GetScoreCount(8)->home_Score, 2);
    EXPECT_EQ(m_Book->GetScoreCount(9), nullptr);
}

TEST_F(ScoreBookTest, AGameIsCalledOnlyWithAConfiguredMargin) {
    m_Settings->SetInning(9, 0, 12);
    m_Settings->IsEnabledCalledGame = true;
    // Without the configuration no game is called, not even at 0 to 0.
    StartHalf(0, true, 3);
    EXPECT_FALSE(m_Book->CheckGameOver());
    EXPECT_FALSE(m_Book->IsCalledGame());

    m_Data->SetConfig(ConfigInfo::ConfigParameter::PVP_CalledGameSettings, {5});
    // Run again after the configuration has been filled in; the book then reports the margin of 5.
    m_Book->Setup();
    EXPECT_EQ(m_Book->CalledGameScore(), 5.0f);
    StartHalf(1, true, 1);
    // Away leads by 6, more than the margin, but the top half is still going on and nothing is
    // called yet. With three outs in the bottom half the same lead ends the match.
    Score(1, 6, 0);
    EXPECT_FALSE(m_Book->CheckCalledGame()) << "a top-half lead counts only at three outs";
    StartHalf(1, false, 3);
    EXPECT_TRUE(m_Book->CheckGameOver());
    EXPECT_TRUE(m_Book->IsCalledGame());
    StartHalf(2, false, 0);
    EXPECT_TRUE(m_Book->CheckCalledGame()) << "the called game is sticky";

    // Also takes back the called state, which would otherwise hold for the checks below.
    m_Book->Clear();
    StartHalf(3, false, 1);
    // A lead of exactly 5 is enough, so the margin itself counts.
    Score(3, 0, 5);
    EXPECT_TRUE(m_Book->CheckGameOver()) << "a home lead calls the game at once";
    m_Book->Clear();
    // Index 8 is the last of nine innings; a lead of 7 no longer calls the game there, and the
    // match has to end by the ordinary rules.
    StartHalf(8, false, 1);
    Score(3, 0, 7);
    EXPECT_FALSE(m_Book->CheckCalledGame()) << "never in the last inning";
}

TEST_F(ScoreBookTest, APendingRunInTheLastBottomHalfCountsAsAWalkOffUntilTheNextRecount) {
    m_Settings->SetInning(3, 0, 9);
    StartHalf(2, false, 1);
    Score(0, 3, 1);
    // Away 3, home 1 and one run pending: home's provisional total is 2 and away's 0, so the test holds although
    // the home side still trails.
    m_Book->AddTemporaryScore(1);
    EXPECT_TRUE(m_Book->CheckTemporaryWalkOff());
    // Recounting drops the provisional runs, so the same check fails until AddTemporaryScore is
    // called again.
    m_Book->RecalcScore();
    EXPECT_FALSE(m_Book->CheckTemporaryWalkOff()) << "a recount clears both provisional totals";
    m_Book->AddTemporaryScore(1);
    EXPECT_TRUE(m_Book->CheckTemporaryWalkOff()) << "until another run is registered";
    m_Book->SetInningParamters(1, false);
    m_Book->RecalcScore();
    m_Book->AddTemporaryScore(3);
    EXPECT_FALSE(m_Book->CheckTemporaryWalkOff()) << "not before the last inning";
    m_Book->SetInningParamters(2, true);
    m_Book->AddTemporaryScore(3);
    EXPECT_FALSE(m_Book->CheckTemporaryWalkOff()) << "not in a top half";
}

TEST_F(ScoreBookTest, TheFirstRunOfTheMatchIsNoted) {
    StartHalf(0, false);
    m_Book->AddScore(1);
    EXPECT_TRUE(m_Book->IsInningFirstScore());
    m_Book->AddScore(1);
    // The mark is not withdrawn by the second run of the same half.
    EXPECT_TRUE(m_Book->IsInningFirstScore());
    EXPECT_EQ(m_Book->HomeScore(), 2);
    EXPECT_EQ(m_Book->InningAddedScore(), 2);
}

TEST_F(ScoreBookTest, AGoAheadRunGivesTheWinAndTheLoss) {
    m_Settings->SetInning(9, 0, 9);
    // Top of the sixth with the home side ahead 1 to 0, so away's runs count against that lead.
    StartHalf(5, true);
    Score(0, 0, 1);
    m_Book->ClearOnePlayWorkData();
    // A two-run home run while one run behind: the batter carries the go-ahead run.
    RunHome(BaseType::First, kReliever);
    // The first run ties at 1 to 1 and this one makes it 2 to 1, so the loss belongs to the
    // pitcher charged with this runner.
    RunHome(BaseType::Home, kStarter);
    // The first argument is the pitcher of the side at bat, who can win; the second is the one on
    // the mound.
    m_Book->UpdateRightForPitcher(kOffencePitcher, kStarter);
    EXPECT_EQ(m_Book->WinPitcherId(), kOffencePitcher);
    EXPECT_EQ(m_Book->LosePitcherId(), kStarter);

    // A tie takes both away.
    m_Book->ClearOnePlayWorkData();
    m_Book->SetInningParamters(5, false);
    m_Book->ClearOnePlayWorkData();
    // Home draws level at 2 to 2, so neither pitcher keeps his right.
    RunHome(BaseType::Third, kOffencePitcher);
    m_Book->UpdateRightForPitcher(kReliever, kOffencePitcher);
    EXPECT_FALSE(m_Book->WinPitcherId());
    EXPECT_FALSE(m_Book->LosePitcherId());

    // A run scored while the at-bat goes on, say on a steal of home, moves the rights when the helper asks at once.
    m_Book->ClearOnePlayWorkData();
    RunHome(BaseType::Third, kOffencePitcher);
    // Home leads 3 to 2. The starter is passed as the pitcher on the mound, but the loss goes to
    // the one charged with the runner who scored.
    m_Book->UpdateRightForPitcher(kReliever, kStarter);
    EXPECT_EQ(m_Book->WinPitcherId(), kReliever);
    EXPECT_EQ(m_Book->LosePitcherId(), kOffencePitcher);

    // Replays never move the rights.
    m_Book->ClearOnePlayWorkData();
    m_Book->AddScore(5, HomeAway::AWAY);
    // Five runs put away ahead 7 to 3, which would normally move the win; true as the last
    // argument marks a replay, and the win stays with the reliever.
    m_Book->UpdateRightForPitcher(kStarter, kReliever, true);
    EXPECT_EQ(m_Book->WinPitcherId(), kReliever);
}

TEST_F(ScoreBookTest, SaveAndHoldSituations) {
    m_Settings->SetInning(9, 0, 9);
    // The home side protects a three-run lead in the eighth with two outs, so more than a full
    // inning is still to be pitched.
    StartHalf(7, true, 2);
    Score(0, 0, 3);
    EXPECT_TRUE(m_Book->IsSaveCondition(0));
    EXPECT_EQ(m_Book->CurrentPitcherSaveType(), InGameScoreManager::SaveType::ONE_INNING);
    // With one out in the ninth less than a whole inning is left. The three-run lead is then a
    // save situation with 1 as the argument but not with 0, and the reported save type changes
    // too.
    StartHalf(8, true, 1);
    EXPECT_FALSE(m_Book->IsSaveCondition(0));
    EXPECT_TRUE(m_Book->IsSaveCondition(1));
    EXPECT_EQ(m_Book->CurrentPitcherSaveType(), InGameScoreManager::SaveType::BACK_TO_BACK_HOME_RUNS_SAVE);

    // A reliever who enters a tied game with one out and leaves after an out of the next inning has a hold.
    Score(0, 0, 0);
    StartHalf(6, true, 1);
    ASSERT_TRUE(m_Book->IsHoldCondition(0));
    // The hold is built up in steps: on entering, the hold type is set and the pitcher is noted as
    // one who may earn a hold; on leaving, AddHoldPitcher puts him on the list.
    m_Book->SetPitcherHoldType(kReliever);
    m_Book->AddHoldablePitcher(kReliever);
    EXPECT_EQ(m_Book->HoldablePitcherId(), kReliever);
    m_Book->SetInningParamters(7, true);
    m_Book->SetBallCountParameters(0, 0, 0);
    m_Book->AddHoldPitcher(kReliever);
    ASSERT_EQ(m_Book->HoldPicherIdList().size(), 1u);
    // The same pitcher is now given the win. A win and a hold exclude each other, so fixing the
    // holds takes him off the list.
    m_Book->SetWinPitcherId(kReliever);
    m_Book->FixHoldPithcers();
    EXPECT_TRUE(m_Book->HoldPicherIdList().empty());
}

TEST_F(ScoreBookTest, ACaughtStealingOutCountsOnceForThePitcher) {
    StartHalf(0, true);
    BattingRecord kept;
    kept.Id = 1;
    kept.PitcherId = kStarter;
    kept.Result = StruckOutSwinging;
    kept.AddedOut = 1;
    kept.AddedOutWithoutBatting = 1;  // the caught stealing, kept with the at-bat
    m_Book->AddBattingRecord(HomeAway::AWAY, kept);
    m_Book->AddStealRecord(false, 401, HomeAway::AWAY, 1, 0, 1);
    BattingRecord cut;
    cut.Id = 2;
    cut.PitcherId = kStarter;
    cut.Result = MidstreamEnd;
    m_Book->AddBattingRecord(HomeAway::AWAY, cut);
    m_Book->AddStealRecord(false, 402, HomeAway::AWAY, 2, 0, 1);

    const std::vector<PitcherStats> lines = m_Book->PickUpPitcherStatsAll(HomeAway::HOME);
    ASSERT_EQ(lines.size(), 1u);
    // The three outs are the strikeout, the first caught stealing, which both the at-bat and a
    // steal record mention, and the second one, made in the at-bat that was cut off. Counting the
    // first twice would give four.
    EXPECT_EQ(lines[0].OutCount, 3);
    // The at-bat that was cut off does not count as a batter faced, although its out does.
    EXPECT_EQ(lines[0].CompetitionBatter, 1);
    EXPECT_EQ(lines[0].StrikeOut, 1);
}

TEST_F(ScoreBookTest, StealRecordsCompareTheBasesBeforeAndAfter) {
    StartHalf(0, true);
    // The slots are the bases from first to third. Moving 401 from the first slot to the second is
    // read as a successful steal.
    m_Book->beforeRunnerIds() = {401, 0, 0};
    // Max names neither side; the entries go to the side at bat, which is away in this top half.
    m_Book->RecordSteal(m_Book->MakeStealData({0, 401, 0}, false, false), HomeAway::Max);
    // One steal adds two entries, the second with player id 0, so the length of the list is not
    // the number of steals.
    ASSERT_EQ(m_Book->AwayStealDatalist().size(), 2u);
    EXPECT_TRUE(m_Book->AwayStealDatalist()[0].isSuccess);
    EXPECT_EQ(m_Book->AwayStealDatalist()[0].stealPlayerIds, 401u);
    EXPECT_EQ(m_Book->AwayStealDatalist()[1].stealPlayerIds, 0u);
    EXPECT_EQ(m_Book->AwayStealDatalist()[0].battingRecordId, 0);

    m_Book->AddOut();
    // Now 401 is on no base and an out has been made, which is recorded as one failed steal
    // carrying that out.
    m_Book->RecordSteal(m_Book->MakeStealData({0, 0, 0}, false, false), HomeAway::Max);
    ASSERT_EQ(m_Book->AwayStealDatalist().size(), 3u);
    EXPECT_FALSE(m_Book->AwayStealDatalist()[2].isSuccess);
    EXPECT_EQ(m_Book->AwayStealDatalist()[2].addedOut, 1);

    // A steal on ball four: the at-bat ended with no out, and the book has it as a steal that failed.
    m_Book->ClearOnePlayWorkData();
    ASSERT_EQ(m_Book->OnePlayAddedOut(), 0);
    m_Book->beforeRunnerIds() = {401, 0, 0};
    m_Book->RecordSteal(m_Book->MakeStealData({402, 401, 0}, true, false), HomeAway::Max);
    ASSERT_EQ(m_Book->AwayStealDatalist().size(), 5u);
    EXPECT_FALSE(m_Book->AwayStealDatalist()[3].isSuccess);
    EXPECT_EQ(m_Book->AwayStealDatalist()[3].stealPlayerIds, 401u);
    EXPECT_EQ(m_Book->AwayStealDatalist()[3].addedOut, 0);
}

TEST_F(ScoreBookTest, SaveAndLoadKeepTheBookAndTheInnings) {
    m_Settings->SetInning(5, 4, 7);
    m_Settings->SetFixInning(5);
    StartHalf(2, false, 1);
    Score(0, 2, 0);
    Score(2, 0, 1);
    m_Book->UpdateDiamondData({true, false, true});
    m_Book->SetHoldablePitcherId(kReliever);
    m_Book->SetHoldPicherIdList({kStarter});
    m_Book->AddBattingRecord(HomeAway::HOME, BattingRecord{});
    // Made in a bottom half, when away is in the field, so the pitching change is looked up among
    // away's records at the end.
    m_Book->AggregateOrderChangeRecord(OrderChangeType::Pitcher, kReliever, kStarter, Baseball::Position::PITCHER,
                                       std::nullopt, BaseType::Home);
    const SaveDataScoreboard saved = m_Book->Save();
    EXPECT_EQ(saved.HoldablePitcherId, kReliever);

    // The settings travel as their stored form, the inning values included, into the scene's one record.
    const Engine::Value stored = Engine::ToValue(*m_Settings, Engine::Style::Wire);
    // Both stored forms are made before the restart, because the book and settings of the old
    // scene are not used after it.
    const Engine::Value book = Engine::ToValue(saved, Engine::Style::Wire);
    RestartEngine();
    const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
    object->AddComponent<GlobalDataManager>();
    object->AddComponent<InGameManager>();
    const Ref<InGameScoreManager> resumed = object->AddComponent<InGameScoreManager>();
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    // Fills the record that the new scene already has, instead of replacing it, so that the book
    // and the manager keep sharing one object.
    EXPECT_TRUE(Engine::FromValue(stored, *settings, Engine::Style::Wire));
    SaveDataScoreboard loaded;
    EXPECT_TRUE(Engine::FromValue(book, loaded, Engine::Style::Wire));
    resumed->Load(loaded);

    EXPECT_EQ(&resumed->Settings(), settings.get());
    EXPECT_EQ(settings->InningMax(), 5);
    EXPECT_EQ(settings->TieBreakInningStart(), 4);
    EXPECT_EQ(settings->ExtraInningMax(), 7);
    EXPECT_EQ(settings->FixInning(), 5);
    // Half innings count from zero, two to an inning: the bottom of index 2 is 2 * 2 + 1 = 5.
    EXPECT_EQ(resumed->CurrentTurn(), 5);
    EXPECT_EQ(resumed->Out(), 1);
    EXPECT_EQ(resumed->AwayScore(), 2);
    EXPECT_EQ(resumed->HomeScore(), 1);
    EXPECT_TRUE(resumed->First() && resumed->Third() && !resumed->Second());
    EXPECT_EQ(resumed->HoldablePitcherId(), kReliever);
    EXPECT_EQ(resumed->HoldPicherIdList(), std::vector<std::optional<uint64_t>>{kStarter});
    EXPECT_EQ(resumed->Records(HomeAway::HOME).size(), 1u);
    EXPECT_EQ(resumed->OrderChangeRecords(HomeAway::AWAY).size(), 1u);
    EXPECT_FALSE(resumed->IsLastInning()) << "judged by the saved five innings, not the default two";
}

TEST_F(ScoreBookTest, AResumeSendsUpTheBatterAtBatAndTheFieldingSideIsNextDue) {
    const Ref<InGameUmpire> umpire = m_Book->Object().AddComponent<InGameUmpire>();
    // Index 8 is the ninth slot, so the first advance of each side wraps round to index 0. Three
    // advances leave away at 2, and five leave home at 4.
    umpire->SetupBattingIndex(8, 8);
    StartHalf(0, true);
    for (int i = 0; i < 3; ++i) umpire->NextBattingIndex();
    StartHalf(0, false);
    for (int i = 0; i < 5; ++i) umpire->NextBattingIndex();
    // The home side's fifth batter (index 4) is at bat; the away side's fourth (index 3) is due next.
    const SaveDataUmpire saved = umpire->Save();
    // The side at bat is saved one slot back, 4 as 3, because resuming advances it again to the
    // same batter. The fielding side is saved as it stands, 2, and its next advance gives 3.
    EXPECT_EQ(saved.HomeBattingCurrentCursor, 3);
    EXPECT_EQ(saved.AwayBattingCurrentCursor, 2);
    // Puts both cursors back to the ninth slot, so that the values seen after Load can come only
    // from the saved data.
    umpire->SetupBattingIndex(8, 8);
    umpire->Load(saved);
    EXPECT_EQ(umpire->NextBattingIndex(), 4);
    StartHalf(1, true);
    EXPECT_EQ(umpire->NextBattingIndex(), 3);

    // A cursor saved from the first slot comes back as -1, which reads as the ninth and leads to the first.
    StartHalf(1, false);
    umpire->SetupBattingIndex(0, 0);
    umpire->Load(umpire->Save());
    EXPECT_EQ(umpire->HomeBattingCurrentIndex(), 8);
    EXPECT_EQ(umpire->NextBattingIndex(), 0);
}

TEST_F(ScoreBookTest, LateAndEarlyInningsDependOnTheLength) {
    // In nine innings index 6 is late, 0 and 2 are early, and 5 is neither. In matches of two or
    // three innings the very first inning is late and not early.
    const struct {
        int inningMax;
        int inning;
        bool isLate;
        bool isEarly;
    } cases[] = {{9, 5, false, false}, {9, 6, true, false}, {9, 2, false, true},
                 {9, 0, false, true},  {3, 0, true, false}, {2, 0, true, false}};
    for (const auto& test : cases) {
        m_Settings->SetInning(test.inningMax, 0, test.inningMax);
        m_Book->SetInningParamters(test.inning, true);
        EXPECT_EQ(m_Book->IsLateInning(), test.isLate) << test.inningMax << " " << test.inning;
        EXPECT_EQ(m_Book->IsEarlyInning(), test.isEarly) << test.inningMax << " " << test.inning;
    }
}

TEST_F(ScoreBookTest, TheHalfInningsRunsTellHowTheLeadChanged) {
    StartHalf(3, false);
    Score(0, 2, 1);
    EXPECT_FALSE(m_Book->IsShortenLead() || m_Book->IsExtendedLead() || m_Book->IsReversedScore());
    // In this half home goes from 1 to 2 behind to 4 to 2 ahead. That is both a shortened deficit
    // and a reversal, but no extended lead, since there was none to begin with.
    m_Book->AddScore(3);
    EXPECT_EQ(m_Book->HomeScore(), 4);
    EXPECT_TRUE(m_Book->IsReversedScore());
    EXPECT_TRUE(m_Book->IsShortenLead());
    EXPECT_FALSE(m_Book->IsExtendedLead());
    EXPECT_FALSE(m_Book->IsLeadScore());
    EXPECT_TRUE(m_Book->IsDefTeamFirstPitcher()) << "no record yet";
}

/// A 1-0 win of the home side over nine innings in which the away side's batters met these results.
std::vector<BattingRecord> AwayAtBats(std::initializer_list<std::pair<BattingResultType, uint64_t>> results) {
    std::vector<BattingRecord> records;
    for (const auto& [result, pitcher] : results) {
        BattingRecord& record = records.emplace_back();
        record.Id = static_cast<int>(records.size());
        record.Result = result;
        record.PitcherId = pitcher;
        // Gives one out to results that IsEasyOut accepts, such as a strikeout, and none to the
        // rest; a test that needs other outs sets them itself.
        record.AddedOut = InGameExtension::IsEasyOut(result) ? 1 : 0;
    }
    return records;
}

TEST_F(ScoreBookTest, TheSummaryRecognisesThePitchingAchievements) {
    // One walk spoils the perfect game but not the no-hitter. A shutout and a complete game belong
    // to a single pitcher, so with a reliever both are false, and so is the no-hitter although
    // nobody hit; the relay flag asks for no runs, however many pitched.
    const struct {
        const char* name;
        std::vector<BattingRecord> records;
        bool noHitter, perfect, shutout, complete, relay;
    } cases[] = {
        {"OneHit", AwayAtBats({{GrounderToShort, kStarter}, {LeftHit, kStarter}, {RightFly, kStarter}}), false, false,
         true, true, true},
        {"OneWalk", AwayAtBats({{GrounderToShort, kStarter}, {FourBall, kStarter}, {RightFly, kStarter}}), true, false,
         true, true, true},
        {"Perfect", AwayAtBats({{GrounderToShort, kStarter}, {StruckOutSwinging, kStarter}}), true, true, true, true,
         true},
        {"Relieved", AwayAtBats({{GrounderToShort, kStarter}, {RightFly, kReliever}}), false, false, false, false,
         true},
    };
    m_Settings->SetInning(9, 0, 9);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        m_Book->Clear();
        // Top of the ninth with three outs: with the home side ahead, the match is complete
        // without a bottom half.
        StartHalf(8, true, 3);
        // The single home run total of 1 sits at index 7, where the score line of the summary is
        // checked below.
        Score(7, 0, 1);
        for (const BattingRecord& record : test.records) m_Book->AddBattingRecord(HomeAway::AWAY, record);
        m_Book->GameSet();
        const CareerStats stats = m_Book->PickUpCareerStats(HomeAway::HOME);
        EXPECT_EQ(stats.result, 1);
        EXPECT_EQ(stats.inning, 9);
        EXPECT_EQ(stats.isNoHitter, test.noHitter);
        EXPECT_EQ(stats.isPerfectGame, test.perfect);
        EXPECT_EQ(stats.isShutout, test.shutout);
        EXPECT_EQ(stats.isComplete, test.complete);
        EXPECT_EQ(stats.isShutoutRelay, test.relay);
        EXPECT_EQ(stats.myScoreBoard[7], 1);
        EXPECT_EQ(stats.opponentScoreboard.size(), 9u);
    }
    // A called game before the last inning has no achievement.
    m_Book->SetInningParamters(4, true);
    EXPECT_FALSE(m_Book->PickUpCareerStats(HomeAway::HOME).isShutoutRelay);
}

TEST_F(ScoreBookTest, ThePitcherNearAnAchievementIsAnnouncedInTheLastInning) {
    m_Settings->SetInning(3, 0, 3);
    Score(0, 0, 1);
    // Two away batters, both out, so the starter has allowed nobody on base so far.
    for (const BattingRecord& record : AwayAtBats({{GrounderToShort, kStarter}, {RightFly, kStarter}})) {
        m_Book->AddBattingRecord(HomeAway::AWAY, record);
    }
    StartHalf(1, true);
    EXPECT_EQ(m_Book->PitcherLive(), 0u) << "not before the last inning";
    // Each call moves on half an inning: from the top of index 1 to its bottom, and then to the
    // top of index 2, the last of three innings.
    m_Book->NextTurn();
    m_Book->NextTurn();
    EXPECT_EQ(m_Book->PitcherLive(), 41425u) << "one inning from a perfect game";
    EXPECT_EQ(m_Book->PitcherLive(), 41425u);
    // Two outs leave one batter to go. The line for that is given once and then 0 follows, whereas
    // the line for the last inning was repeated above.
    m_Book->AddOut();
    m_Book->AddOut();
    EXPECT_EQ(m_Book->PitcherLive(), 41426u) << "one batter from it";
    EXPECT_EQ(m_Book->PitcherLive(), 0u) << "once a match";
}

TEST_F(ScoreBookTest, BattingLinesCountAtBatsRunsAndHomeRuns) {
    // Seven times at bat for one player, mixing results that count as at-bats with those that do
    // not; the checks below divide them up.
    std::vector<BattingRecord> records = AwayAtBats({{StruckOutSwinging, kStarter},
                                                     {GrounderToShort, kStarter},
                                                     {RightFly, kStarter},
                                                     {CenterHomeRun, kStarter},
                                                     {SacrificeBuntAndFieldersChoice, kStarter},
                                                     {DeadBall, kStarter},
                                                     {MidstreamEnd, kStarter}});
    for (BattingRecord& record : records) record.PlayerId = kBatter;
    records[3].Rbi = 1;
    records[3].HomeinPlayerIds = {kBatter};
    // Gives the at-bat that was cut off an out of its own, which is charged to the pitcher but not
    // to the batter.
    records[6].AddedOut = 1;
    for (const BattingRecord& record : records) m_Book->AddBattingRecord(HomeAway::AWAY, record);

    const FielderStats line =
        m_Book->PickUpTargetFielderStats(kBatter, HomeAway::AWAY, Baseball::Position::LEFT, nullptr);
    // The strikeout, the grounder, the fly and the home run count; the bunt, the hit batter and
    // the at-bat that was cut off do not.
    EXPECT_EQ(line.AtBats, 4);
    EXPECT_EQ(line.Hits, 1);
    EXPECT_EQ(line.HomeRuns, 1);
    EXPECT_EQ(line.SacrificeBunt, 1);
    EXPECT_EQ(line.FourBall, 0) << "a hit batter is no walk";
    EXPECT_EQ(line.Runs, 1);
    EXPECT_EQ(line.Rbi, 1);
    EXPECT_FALSE(line.OrderChangeType);

    const std::vector<HomerunStats> homers = m_Book->PickUpTargetHomerunStatsAll(HomeAway::AWAY);
    ASSERT_EQ(homers.size(), 1u);
    // The inning is worked out from the outs recorded earlier and counts from one.
    EXPECT_EQ(homers[0].Inning, 2) << "three outs came before it";
    const std::vector<PitcherStats> pitchers = m_Book->PickUpPitcherStatsAll(HomeAway::HOME);
    ASSERT_EQ(pitchers.size(), 1u);
    // Seven records less the one cut off. Its out still counts in the line below: three by the
    // batters and one more make four.
    EXPECT_EQ(pitchers[0].CompetitionBatter, 6);
    EXPECT_EQ(pitchers[0].OutCount, 4);
    EXPECT_EQ(pitchers[0].HomerunAllowed, 1);
    // With 3 as the last argument the starter has no line at all; with -1 he has one, and it holds
    // his strikeout.
    EXPECT_FALSE(m_Book->PickUpTargetPitcherStats(kStarter, HomeAway::HOME, 3));
    EXPECT_EQ(m_Book->PickUpTargetPitcherStats(kStarter, HomeAway::HOME, -1)->StrikeOut, 1);
}

TEST_F(ScoreBookTest, ReplaysLeaveTheFinishedBookAsItWas) {
    StartHalf(1, false, 3);
    Score(0, 1, 0);
    Score(1, 0, 2);
    m_Book->GameSet();
    // Has to come before ClearForReplay, which takes away the finished state that LoadAfterReplay
    // is to bring back.
    m_Book->SaveBeforeReplay();
    m_Book->ClearForReplay();
    m_Book->SetInningParamters(0, true);
    // Wipes out away's run of the first inning, so that finding 1 again later proves that the
    // score was restored along with the flag.
    m_Book->SetScoreCount(0, ScoreCountData(0, 0));
    EXPECT_FALSE(m_Book->IsGameSet());
    m_Book->LoadAfterReplay();
    EXPECT_TRUE(m_Book->IsGameSet());
    EXPECT_EQ(m_Book->AwayScore(), 1);
    EXPECT_EQ(m_Book->HomeScore(), 2);
    EXPECT_TRUE(m_Book->isReplayPlayed());
}

/// A score book over two built teams, for the box-score lines of the away side. Its deck is the fixture's (116 the
/// starting pitcher, 103 the designated hitter at slot 4), or, without the designated hitter, the pitcher bats fourth.
/// 109 bats for 100, 110 runs for 101, and two relievers follow the starter.
class BoxScoreTest : public Korvex::Testing::TeamTest {
protected:
    std::vector<uint64_t> BattingListIds(bool designatedHitter) {
        using Baseball::Position;
        CardList deck = Korvex::Testing::MakeDeck(100);
        // The ids start at 100, so deck index 3 is the designated hitter 103 and index 16 the
        // pitcher 116. The fourth slot moves from the one to the other.
        if (!designatedHitter) {
            deck[3]->d.front().lineup.reset();
            deck[16]->d.front().lineup = 4;
        }
        SetupMatch(deck, Korvex::Testing::MakeDeck(200));
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        const Ref<InGameScoreManager> book = object->AddComponent<InGameScoreManager>();
        // Takes the player coming in before the one going out, and files the change under away.
        // The fourth change replaces the reliever of the third, which makes a chain from 116 over
        // 120 to 121.
        const auto change = [&](OrderChangeType type, uint64_t in, uint64_t out, Position position) {
            book->AddOrderChangeRecord(HomeAway::AWAY,
                                       {.Type = type, .InPlayerId = in, .OutPlayerId = out, .Position = position});
        };
        change(OrderChangeType::PinchHitter, 109, 100, Position::CENTER);
        change(OrderChangeType::PinchRunner, 110, 101, Position::SHORT);
        change(OrderChangeType::Pitcher, 120, 116, Position::RELIEVER_1);
        change(OrderChangeType::Pitcher, 121, 120, Position::RELIEVER_2);
        // Once replaced, a starter sits on the bench for the rest of the match.
        GlobalDataManager::I()->GetPlayerData(100)->SetPosition(Position::BENCH_FIELDER_1);
        std::vector<uint64_t> ids;
        for (const FielderStats& line : book->PickUpFielderStatsAll(HomeAway::AWAY)) {
            ids.push_back(line.UserCharaId);
            // Filled in step with the ids, so the same index in both lists means the same line.
            m_Positions.push_back(line.Position);
        }
        return ids;
    }

    std::vector<Baseball::Position> m_Positions;
};

TEST_F(BoxScoreTest, WithADesignatedHitterNoPitcherIsInTheBattingListAndSubstitutesFollowWhomTheyReplaced) {
    // Substitutes stand right behind the man they replaced, as 109 after 100. None of the pitchers
    // 116, 120 and 121 appears, although two pitching changes were recorded.
    EXPECT_EQ(BattingListIds(true), (std::vector<uint64_t>{100, 109, 101, 110, 102, 103, 104, 105, 106, 107, 108}));
    // The replaced starter keeps the place of his deck; his substitutes the one they took.
    const std::shared_ptr<PlayerInfo> starter = GlobalDataManager::I()->GetPlayerData(100);
    EXPECT_EQ(m_Positions[0], starter->Data()->CurrentDeck()->position);
    EXPECT_NE(m_Positions[0], Baseball::Position::BENCH_FIELDER_1);
    EXPECT_EQ(m_Positions[1], Baseball::Position::CENTER);
    EXPECT_EQ(m_Positions[3], Baseball::Position::SHORT);
}

TEST_F(BoxScoreTest, ABattingPitcherIsFollowedByTheRelieversWhoReplacedHim) {
    // Here 103 has no slot and is missing, while 116 bats fourth. The chain of changes is followed
    // to its end: 120 comes after him, and then 121, who replaced 120.
    EXPECT_EQ(BattingListIds(false),
              (std::vector<uint64_t>{100, 109, 101, 110, 102, 116, 120, 121, 104, 105, 106, 107, 108}));
}

}  // namespace
}  // namespace Testing
