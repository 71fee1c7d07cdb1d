/*
 * Checks the decision rules behind the career flow, mostly through static functions that need no
 * running scene. At-bat results are sorted into coarse kinds, a served game is turned into records
 * and half-inning scores, and the calendar, menu and boot steps choose their message, role or play
 * call from plain values. Where a component is needed, as for the training roll and the calendar
 * manager, the test puts it on a scene object of its own. CareerManager's static mode calls work
 * on the career data held by the GlobalDataManager.
 */
#include <memory>
#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/flow/CareerCalenderStates.h"
#include "src/outgame/career/flow/CareerMenuStates.h"
#include "src/outgame/career/flow/CareerRollManager.h"
#include "src/outgame/career/results/CareerExtension.h"
#include "src/outgame/career/results/CareerMatchResult.h"
#include "src/outgame/career/scenes/CareerBootScene.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Career::CareerEventMessage;
using Career::Condition;
using Career::ResultTypeFuzzy;
using R = BattingResultType;

TEST(CareerExtensionTest, BattingResultsFallIntoTheirCoarseKinds) {
    // Each row gives a result, the runs it batted in and the expected kind. The runs decide
    // between the home run kinds: 1 to 4 give Solo, Double, Triple and Full, and a count outside
    // that range, such as 5, falls back to Solo. Liners are grouped with flies, an error on a
    // sacrifice fly still counts as the fly, and MidstreamEnd and a triple play land on
    // StrileOutWhiff.
    const std::vector<std::tuple<R, int, ResultTypeFuzzy>> cases = {
        {R::PitcherHit, 0, ResultTypeFuzzy::SingleHit},
        {R::RightHit, 2, ResultTypeFuzzy::SingleHit},
        {R::PitcherDouble, 0, ResultTypeFuzzy::DoubleHit},
        {R::RightTriple, 0, ResultTypeFuzzy::TripleHit},
        {R::LeftHomeRun, 1, ResultTypeFuzzy::HomeRunSolo},
        {R::CenterHomeRun, 2, ResultTypeFuzzy::HomeRunDouble},
        {R::RightHomeRun, 3, ResultTypeFuzzy::HomeRunTriple},
        {R::InsideTheParkHomeRun, 4, ResultTypeFuzzy::HomeRunFull},
        {R::InsideTheParkHomeRun, 5, ResultTypeFuzzy::HomeRunSolo},
        {R::DeadBall, 0, ResultTypeFuzzy::FourBall},
        {R::SacrificeBuntAndFieldersChoice, 0, ResultTypeFuzzy::BuntSuccess},
        {R::SacrificeBuntAndError, 0, ResultTypeFuzzy::BuntSuccess},
        {R::RightSacrificeFly, 1, ResultTypeFuzzy::SacrificeFly},
        {R::SacrificeFlyAndError, 1, ResultTypeFuzzy::SacrificeFly},
        {R::ShortSacrificeBunt, 0, ResultTypeFuzzy::BuntSuccess},
        {R::StruckOutSwinging, 0, ResultTypeFuzzy::StrileOutWhiff},
        {R::ThreeBunt, 0, ResultTypeFuzzy::StrileOutWhiff},
        {R::CalledOutOnStrikes, 0, ResultTypeFuzzy::StrileOutMiss},
        {R::GrounderToOutfield, 0, ResultTypeFuzzy::InFieldGrounder},
        {R::ShortFly, 0, ResultTypeFuzzy::InFieldFly},
        {R::ShortLiner, 0, ResultTypeFuzzy::InFieldFly},
        {R::LeftFly, 0, ResultTypeFuzzy::OutFieldFly},
        {R::RightLiner, 0, ResultTypeFuzzy::OutFieldFly},
        {R::RightFoulLiner, 0, ResultTypeFuzzy::FallFly},
        {R::RightDoublePlay, 0, ResultTypeFuzzy::DoublePlay},
        {R::FieldersChoiceAndError, 0, ResultTypeFuzzy::Error},
        {R::MidstreamEnd, 0, ResultTypeFuzzy::StrileOutWhiff},
        {R::ShortTriplePlay, 0, ResultTypeFuzzy::StrileOutWhiff},
    };
    for (const auto& [result, rbi, fuzzy] : cases) {
        EXPECT_EQ(Career::CareerExtension::ToFuzzyResult(result, rbi), fuzzy) << EnumName(result) << " " << rbi;
    }
}

TEST(CareerExtensionTest, EveryKindButSqueezeAndNoneBelongsToOneSideOfEachRole) {
    using namespace Career::CareerExtension;
    for (const ResultTypeFuzzy type : EnumValues<ResultTypeFuzzy>()) {
        // Each predicate adds 0 or 1, so a sum of exactly 1 means that the kind is in one group
        // and no other. A new kind that is put in no group, or in two, fails here.
        const int batter = IsBatterGreat(type) + IsBatterGood(type) + IsBatterMiss(type);
        const int pitcher = IsPitcherGreat(type) + IsPitcherGood(type) + IsPitcherMiss(type);
        // None and Squeeze must stay outside the groups of both roles, which makes their sums 0.
        const bool none = type == ResultTypeFuzzy::None || type == ResultTypeFuzzy::Squeeze;
        EXPECT_EQ(batter, none ? 0 : 1) << EnumName(type);
        EXPECT_EQ(pitcher, none ? 0 : 1) << EnumName(type);
        // What is good for the batter is a miss for the pitcher, and the other way round.
        if (!none) EXPECT_EQ(IsBatterMiss(type), !IsPitcherMiss(type)) << EnumName(type);
    }
    // Some placements are less obvious: a double play is the best outcome for the pitcher, and
    // reaching base on an error counts as good for the batter.
    EXPECT_TRUE(IsPitcherGreat(ResultTypeFuzzy::DoublePlay));
    EXPECT_TRUE(IsBatterGood(ResultTypeFuzzy::Error));
}

TEST(CareerExtensionTest, ATrainingRankGivesTheCondition) {
    using Career::CareerExtension::ToCondition;
    EXPECT_EQ(ToCondition(QuestScoreRank::C), Condition::Worst);
    EXPECT_EQ(ToCondition(QuestScoreRank::A), Condition::Normal);
    EXPECT_EQ(ToCondition(QuestScoreRank::SS), Condition::Great);
    // The numbers 0 and 6, cast to a rank, give Worst just as rank C does, so an unexpected rank
    // never improves the condition.
    EXPECT_EQ(ToCondition(static_cast<QuestScoreRank>(0)), Condition::Worst);
    EXPECT_EQ(ToCondition(static_cast<QuestScoreRank>(6)), Condition::Worst);
}

// Builds an at-bat that brings the given number of runners home. They all get the id 9, because
// the tests look only at the length of the list: two entries become two runs batted in.
BattingData AtBat(int id, int inning, R result, int runners) {
    BattingData atBat;
    atBat.BattingId = id;
    atBat.Inning = inning;
    atBat.BattingResultType = result;
    atBat.HomeinRunnerIds.assign(static_cast<size_t>(runners), 9);
    return atBat;
}

TEST(CareerMatchResultTest, TheServersGameBecomesSortedAtBatsAndHalfInnings) {
    CareerOverviewModel overview;
    overview.isHome = true;
    // The first row holds the visitors' runs by inning and the second the home side's. The
    // visitors total 1 and the home side 2 + 3 = 5, which makes HOME the winner further down.
    overview.scoreList = {{0, 1, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0, 3}};
    // The ids arrive as 7, 2, 4, so the test can tell the sorted records from the untouched server
    // list. The double play also carries one runner home, who must not be credited to the batter.
    overview.battingDataList = {AtBat(7, 4, R::LeftHomeRun, 2), AtBat(2, 0, R::RightDoublePlay, 1),
                                AtBat(4, 2, R::CenterHit, 0)};
    CareerMatchResult result(CareerMatch({.stadium = FieldType::SapporoDoom,
                                          .time = 1800,
                                          .home = Baseball::Team::OWLS,
                                          .visitor = Baseball::Team::FOXES}));
    result.SetOverview(overview, Baseball::Team::OWLS);

    const std::vector<BattingRecord>& records = result.Records();
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].Id, 2);
    EXPECT_EQ(records[0].Rbi, 0) << "a double play credits no runs";
    EXPECT_EQ(records[1].Id, 4);
    EXPECT_EQ(records[2].Id, 7);
    EXPECT_EQ(records[2].Rbi, 2);
    EXPECT_EQ(records[2].Inning, 4);
    EXPECT_EQ(result.BattingDataList().front().BattingId, 7) << "the server's order is kept";

    // Nine innings have 18 half-innings, counted from 0 with the visitors batting on even turns.
    // Turn 1 is the home half of the first inning and gives 2, turn 2 the visitors' half of the
    // second and gives 1, and turn 17 the home half of the ninth and gives 3. A turn of -1 gives 0
    // and does not index the list.
    EXPECT_EQ(result.TurnCount(), 18);
    EXPECT_EQ(result.GetScore(-1), 0);
    EXPECT_EQ(result.GetScore(0), 0);
    EXPECT_EQ(result.GetScore(1), 2);
    EXPECT_EQ(result.GetScore(2), 1);
    EXPECT_EQ(result.GetScore(17), 3);
    EXPECT_EQ(result.WinTeam(), HomeAway::HOME);
    EXPECT_EQ(result.PlayerSide(), HomeAway::HOME);
    EXPECT_TRUE(result.Match().IsNightGame());

    // The same result object takes a second overview. The player's club is now neither of the two
    // in the match, so he has no side.
    result.SetOverview(overview, Baseball::Team::STAGS);
    EXPECT_EQ(result.PlayerSide(), HomeAway::Neither);
    // Together with the 1800 game above, this fixes the border: 1759 is still a day game and 1800
    // is a night game.
    EXPECT_EQ(CareerMatch({.time = 1759}).IsNightGame(), false);
}

using CareerRollTest = Testing::EngineTest;

TEST_F(CareerRollTest, EachPositionAndDifficultyRollsItsTrainingStage) {
    const Ref<CareerRollManager> roll = Engine::SceneObject::Create("Roll")->AddComponent<CareerRollManager>();
    using P = Career::CareerPositionType;
    using D = Career::Difficulty;
    // VeryEasy has no stage of its own for a batter and gets the one for Hard, 2003003.
    for (const auto& [position, difficulty, stage] :
         std::vector<std::tuple<P, D, uint32_t>>{{P::Batter, D::Easy, 2006001},
                                                 {P::Batter, D::Normal, 2003002},
                                                 {P::Batter, D::Hard, 2003003},
                                                 {P::Batter, D::VeryEasy, 2003003},
                                                 {P::Pitcher, D::Easy, 2007021},
                                                 {P::Pitcher, D::Normal, 2011002},
                                                 {P::Pitcher, D::Hard, 2011003}}) {
        // Five calls for each pair must agree, since the stage may depend only on position and
        // difficulty and not on chance.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(roll->RoleTraining(position, difficulty), stage) << EnumName(difficulty);
    }
    EXPECT_EQ(roll->ConvertTable().size(), 33U);
    EXPECT_EQ(roll->ConvertTable()[15], 2007011U);
    // The RoleTraining calls above do not set this name, so it is still empty.
    EXPECT_EQ(roll->LastRoleTrainingName(), "") << "nothing rolled yet";
}

TEST(CareerCalenderTalkTest, TheTalkBeforeAMatchFollowsTheClubsResults) {
    using B = BattleResult;
    using M = CareerEventMessage;
    // The coin picks between the two neutral messages; it is passed in, so the test can fix the
    // choice.
    const auto talk = [](std::vector<B> results, int coin = 0) {
        return CareerStateCalenderGotoMatch::BeforeMatchMessage(results, coin);
    };
    // No results at all count as an unbroken run of wins. A single win, however, gives PreWin, and
    // AllWin takes at least two.
    EXPECT_EQ(talk({}), M::BeforeMatch_AllWin);
    EXPECT_EQ(talk({B::Win, B::Win}), M::BeforeMatch_AllWin);
    EXPECT_EQ(talk({B::Win}), M::BeforeMatch_PreWin);
    // Once the run is broken, the last result decides: a loss gives PreLose, and a draw goes to
    // the coin, where 0 gives Normal1 and 1 gives Normal2.
    EXPECT_EQ(talk({B::Win, B::Lose}), M::BeforeMatch_PreLose);
    EXPECT_EQ(talk({B::Lose, B::Draw}, 0), M::BeforeMatch_Normal1);
    EXPECT_EQ(talk({B::Lose, B::Draw}, 1), M::BeforeMatch_Normal2);
    // Of these fifteen results the win has index 13, the fourteenth place, and a loss follows it.
    // The answer is PreWin, so the fifteenth result is not looked at; otherwise it would be
    // PreLose.
    std::vector<B> long_(14, B::Lose);
    long_[13] = B::Win;
    long_.push_back(B::Lose);
    EXPECT_EQ(talk(long_), M::BeforeMatch_PreWin) << "no further than the fourteenth result";

    EXPECT_EQ(CareerStateCalenderTermStart::ConditionMessage(Condition::Worst), M::ConditionWorst);
    EXPECT_EQ(CareerStateCalenderTermStart::ConditionMessage(Condition::Best), M::ConditionBest);
    EXPECT_EQ(CareerStateCalenderTermStart::ConditionMessage(Condition::Normal), M::ConditionNormal);
}

TEST(CareerMenuTest, TheCardsPlaceInItsDeckGivesTheCareerRole) {
    using P = Baseball::Position;
    using C = Career::CareerPosition;
    using T = Career::CareerPositionType;
    // The last argument is the role chosen so far, and it is returned when the card's place in the
    // deck does not settle the role.
    const auto role = [](T type, P place) { return CareerStateMenuPlayerSelect::PositionOf(type, place, C::Starter); };
    EXPECT_EQ(role(T::Pitcher, P::STARTER_3), C::Starter);
    EXPECT_EQ(role(T::Pitcher, P::RELIEVER), C::Reliever);
    EXPECT_EQ(role(T::Pitcher, P::PITCHER_CLOSER), C::Closer);
    EXPECT_EQ(role(T::Pitcher, P::CLOSER), C::Closer);
    // SHORT is a fielder's place, so for a pitcher the Starter passed in above comes back
    // unchanged.
    EXPECT_EQ(role(T::Pitcher, P::SHORT), C::Starter) << "a pitcher outside the staff keeps his choice";
    // For a batter the bench places, tested here at both ends from 1 to 6, give PinchHitter, and
    // DH counts as an ordinary Batter.
    EXPECT_EQ(role(T::Batter, P::BENCH_FIELDER_1), C::PinchHitter);
    EXPECT_EQ(role(T::Batter, P::BENCH_FIELDER_6), C::PinchHitter);
    EXPECT_EQ(role(T::Batter, P::DH), C::Batter);
    EXPECT_EQ(CareerStateMenuGotoPrologue::LevelText(12, 50), "lv.12/50");
}

TEST(CareerBootTest, EarlyTrainingAndDigestDaysMakeTheirOwnPlayCall) {
    using T = Career::ScheduleType;
    // Pennant days give true whatever their id. Training and digest days depend on the day: digest
    // day 6 gives false and digest day 7 gives true, and the training rows agree with that border.
    for (const auto& [type, id, call] : std::vector<std::tuple<T, int, bool>>{{T::Training, 5, false},
                                                                              {T::Training, 7, true},
                                                                              {T::DigestGame, 6, false},
                                                                              {T::DigestGame, 7, true},
                                                                              {T::PennantGame, 2, true},
                                                                              {T::PennantGame, 7, true}}) {
        EXPECT_EQ(CareerBootScene::NeedsPlayCall({.id = id, .match = {}, .type = type}, id), call)
            << EnumName(type) << " " << id;
    }
}

using CareerManagerTest = Testing::EngineTest;

TEST_F(CareerManagerTest, TheCalendarSpeedAndModeAndTheScreenTap) {
    const Ref<SceneObject> object = Engine::SceneObject::Create("Calendar");
    const Ref<GlobalDataManager> global = object->AddComponent<GlobalDataManager>();
    const Ref<CareerManager> manager = object->AddComponent<CareerManager>();
    manager->SetupCalender();
    // The normal speed after the setup is 5. Speedx3 multiplies it to 15 and Stop makes it 0.
    EXPECT_EQ(manager->CalenderPlayingSpeed(), 5.0F);
    manager->ChangeCalenderSpeed(Career::CalenderSpeedType::Speedx3);
    EXPECT_EQ(manager->CalenderPlayingSpeed(), 15.0F);
    manager->ChangeCalenderSpeed(Career::CalenderSpeedType::Stop);
    EXPECT_EQ(manager->CalenderPlayingSpeed(), 0.0F);

    // CurrentMode is static and finds the career through the global manager. Without career data
    // it answers Idle, so callers need no check of their own.
    EXPECT_EQ(CareerManager::CurrentMode(), Career::CareerMode::Idle) << "no career";
    global->SetCareerData(std::make_shared<CareerSceneData>(1, Career::Difficulty::Easy));
    // The static setter writes into the shared scene data, which is why the change can be read
    // back through the global manager.
    CareerManager::SetCurrentMode(Career::CareerMode::Training);
    EXPECT_EQ(global->CareerData()->Mode, Career::CareerMode::Training);

    int taps = 0;
    // This tap comes before a listener is added. It must do no harm and must not be kept for
    // later, so only the second tap is counted.
    manager->OnClickScreen();
    manager->OnScreenClicked.Add(Bind(manager, [&taps] { ++taps; }));
    manager->OnClickScreen();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Korvex
