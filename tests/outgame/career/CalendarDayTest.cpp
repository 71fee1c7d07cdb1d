/*
 * Plays the screens of a career's calendar day without their scene: the slot reel, the daily
 * result that stages at-bats on it, the day board, the pause and the manager's talks. The fixture
 * loads the screens through CareerUI and places a career record in the global data, which the
 * tests change to set role, condition and schedule. Input goes in as taps through CareerManager,
 * while time advances by frames or seconds. The screens move through states, so most tests set the
 * data, show the screen, let time pass and then read the state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/results/CareerExtension.h"
#include "src/outgame/career/results/CareerMatchResult.h"
#include "src/outgame/career/screens/UICareerBattingResultSlot.h"
#include "src/outgame/career/screens/UICareerCalendarPause.h"
#include "src/outgame/career/screens/UICareerCalendarTurnOver.h"
#include "src/outgame/career/screens/UICareerCalenderDailyResult.h"
#include "src/outgame/career/screens/UICareerCalenderScoreboard.h"
#include "src/outgame/career/screens/UICareerCalenderTermEventQuestion.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using enum BattingResultType;
using Slot = UICareerBattingResultSlot;
using Fuzzy = Career::ResultTypeFuzzy;
namespace Extension = Career::CareerExtension;

// kMine is both the career's own club and the home side in the matches built below, so its line
// score is the second row.
constexpr Baseball::Team kMine = Baseball::Team::OWLS;
constexpr Baseball::Team kOther = Baseball::Team::HORNETS;

/// The calendar's day screens in their registry, with the career's data and its tap.
class CalendarDayTest : public ::Testing::EngineTest {
protected:
    // The managers are created before the UI, and the screens are fetched only after the setup
    // routine has finished, since it loads them over several frames. The career record is in place
    // before a test shows a screen.
    void SetUp() override {
        SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
        SceneObject::Create("Data")->AddComponent<CareerDataManager>();
        SceneObject::Create("Manager")->AddComponent<CareerManager>();
        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        root->SetLayer(9);
        root->AddComponent<Engine::UIRoot>();
        const Ref<CareerUI> ui = SceneObject::Create("CareerUI")->AddComponent<CareerUI>();
        // One object stands in for three separate roots, which is enough here because the tests
        // look at states, texts and sprites and not at what is drawn.
        for (const char* field : {"m_GameUIRoot", "m_Game3DUIRoot", "m_GameUIBGRoot"})
            Testing::SetField(*ui, field, root);
        ui->StartRoutine(ui->SetupCareerPlayer(0, 1));
        ASSERT_TRUE(RunUntil([&] { return ui->IsLoaded(); }));
        m_Scene = std::make_shared<CareerSceneData>();
        m_Scene->TeamId = kMine;
        m_Scene->Condition = Career::Condition::Normal;
        m_Scene->Chara = std::make_shared<UserCharaDataModel>();
        m_Scene->Chara->p = std::make_shared<UserCharaParamModel>();
        m_Scene->CharaResult = std::make_shared<CharaResultModel>();
        m_Scene->PreCharaResult = std::make_shared<CharaResultModel>();
        // The global data and the fixture share this object, so a later change through m_Scene,
        // such as another condition, is what the screens read next.
        GlobalDataManager::I()->SetCareerData(m_Scene);
        // These are the registered screens themselves, not copies: the slot held here is the one
        // on which the daily result plays its at-bats, which is why a test can watch m_Slot while
        // m_Daily runs the day.
        m_Slot = ui->GetUI(CareerUI::UIType::CalendarBattleSlot).As<Slot>();
        m_Daily = ui->GetUI(CareerUI::UIType::CalenderDailyResult).As<UICareerCalenderDailyResult>();
        ASSERT_TRUE(m_Slot);
        ASSERT_TRUE(m_Daily);
    }

    static void Tap() { CareerManager::I()->OnClickScreen(); }

    static BattingRecord Record(int id, BattingResultType result, int rbi = 0, int inning = 0) {
        BattingRecord record;
        record.Id = id;
        record.Result = result;
        record.Rbi = rbi;
        record.Inning = inning;
        return record;
    }
    static BattingData AtBat(int id, float hitRate) {
        BattingData data;
        data.BattingId = id;
        data.HitRate = hitRate;
        return data;
    }
    /// The line of the window, and an item, where the reel's view moves.
    float Height(const SceneObject& object) const {
        // The line and the items are converted into the reel's own space, so their heights can be
        // compared directly.
        const Ref<SceneObject> space = m_Slot->Object().Find("Root/Reel");
        return space->InverseTransformPoint(object.Position()).y;
    }
    /// How many of each column's labels are filled.
    std::array<int, 3> Filled() const {
        // The order is great, good, miss. A label without a caption reads "----", so the three
        // counts add up to the number of captions on the reel.
        std::array<int, 3> counts{};
        const auto texts = m_Slot->ColumnTexts();
        for (size_t column = 0; column < 3; ++column) {
            for (const std::string& text : texts[column]) counts[column] += text != "----" ? 1 : 0;
        }
        return counts;
    }

    std::shared_ptr<CareerSceneData> m_Scene;
    Ref<Slot> m_Slot;
    Ref<UICareerCalenderDailyResult> m_Daily;
};

TEST_F(CalendarDayTest, TheReelStopsOnTheServersResultWhereverItIsTapped) {
    // The delays differ so that the tap meets the reel at different positions, and the results
    // cover a hit, a home run, outs, a walk and a sacrifice fly. The shortest delay, 0.31 seconds
    // after the 0.3 seconds of opening, is already late enough for the tap to count.
    for (const auto& [result, rbi, tapSeconds] : {
             std::tuple{LeftHit, 0, 0.31F},
             {RightHomeRun, 2, 0.47F},
             {StruckOutSwinging, 0, 0.8F},
             {ShortDoublePlay, 0, 1.13F},
             {FourBall, 0, 1.61F},
             {CenterSacrificeFly, 1, 2.2F},
         }) {
        int finished = 0;
        m_Slot->SetData(Record(7, result, rbi), Career::ScoreSituationType::None, [&] { ++finished; }, AtBat(7, 30));
        m_Slot->Show();
        RunSeconds(0.3F);  // the reel opens
        ASSERT_EQ(m_Slot->CurrentState(), Slot::State::Reel);
        RunSeconds(tapSeconds);
        Tap();
        ASSERT_EQ(m_Slot->CurrentState(), Slot::State::Breaking) << tapSeconds;
        // The tap only starts the braking. The reel comes to rest by itself some time later, so
        // the test waits for the state instead of a fixed time.
        ASSERT_TRUE(RunUntil([&] { return m_Slot->CurrentState() == Slot::State::Stop; }, 20)) << tapSeconds;

        const Ref<UICareerSlotItem> target = m_Slot->TargetItem();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->ResultType, result);
        // The caption depends on the result and on the runs batted in, so the runs given to
        // SetData are needed here too.
        EXPECT_EQ(target->TypeFuzzy, Extension::ToFuzzyResult(result, rbi));
        // It stands on the window line, and the reel holds six different captions.
        EXPECT_NEAR(Height(target->Object()), Height(*m_Slot->Object().Find("Root/Reel/Line")), 0.01F);
        // A set drops repeats, so a size of six means that no two items share a caption. The
        // labels in the three columns must then account for the same six.
        std::set<Fuzzy> shown;
        for (const Ref<UICareerSlotItem>& item : m_Slot->SlotItems()) shown.insert(item->TypeFuzzy);
        EXPECT_EQ(shown.size(), 6U);
        const auto filled = Filled();
        EXPECT_EQ(filled[0] + filled[1] + filled[2], 6);

        RunSeconds(0.5F);
        Tap();  // skips the wait
        EXPECT_EQ(m_Slot->CurrentState(), Slot::State::After);
        Tap();  // and the closing animation
        EXPECT_EQ(m_Slot->CurrentState(), Slot::State::End);
        EXPECT_EQ(finished, 1);
        // The wait and the closing animation were both cut short. Letting three more seconds pass
        // shows that neither of them finishes later and calls back a second time.
        RunSeconds(3);
        EXPECT_EQ(finished, 1);
        // The same slot serves the next row, so it is hidden here and starts again with new data.
        m_Slot->Hide();
    }
}

TEST_F(CalendarDayTest, ATapInTheReelsFirstMomentsDoesNotStopIt) {
    // The callback is left empty, so the reel must also be able to close with nobody to tell.
    m_Slot->SetData(Record(1, LeftHit), Career::ScoreSituationType::None, {}, AtBat(1, 20));
    m_Slot->Show();
    RunSeconds(0.3F);
    // Counted from Show, the taps come at 0.3, 0.4 and 0.65 seconds. The first two must be ignored
    // and the third must brake, so the reel begins to listen somewhere between 0.4 and 0.65
    // seconds.
    Tap();
    RunSeconds(0.1F);
    Tap();
    EXPECT_EQ(m_Slot->CurrentState(), Slot::State::Reel);
    RunSeconds(0.25F);
    Tap();
    EXPECT_EQ(m_Slot->CurrentState(), Slot::State::Breaking);
    ASSERT_TRUE(RunUntil([&] { return m_Slot->CurrentState() == Slot::State::Stop; }, 20));
    // Left alone, the stopped reel closes by itself.
    ASSERT_TRUE(RunUntil([&] { return m_Slot->CurrentState() == Slot::State::End; }, 10));
}

TEST_F(CalendarDayTest, TheDecoysFollowTheHitRateAndThePlayersRole) {
    EXPECT_EQ(Slot::GetResultMap(9), Slot::RATE_MAP[0]);
    // The hit rate picks one of six maps. The rows hold the bounds 12.5, 19.5 and 40.5 from both
    // sides: 19.4 still gives step 1 and 19.5 gives step 2. From 40.5 upward the last map stays in
    // use, so 80 needs no entry of its own.
    for (const auto& [rate, step] : {std::pair{0.0F, 0},
                                     {12.4F, 0},
                                     {12.5F, 1},
                                     {19.4F, 1},
                                     {19.5F, 2},
                                     {26.5F, 3},
                                     {33.5F, 4},
                                     {40.4F, 4},
                                     {40.5F, 5},
                                     {80.0F, 5}}) {
        EXPECT_EQ(Slot::GetResultMap(rate), Slot::RATE_MAP[static_cast<size_t>(step)]) << rate;
    }
    // Great, good and miss captions: one of them the real result.
    for (const auto& [pitcher, rate, result, counts] : {
             // For a batter a low rate means few great captions and many misses, {1, 2, 3}, and a
             // high rate the reverse. For a pitcher the same rates are mirrored, because the rate
             // is the opposing batter's. At rate 45 a strikeout and a home run give the same
             // counts, so the real result takes one of its column's places and is not added on
             // top.
             std::tuple{false, 5.0F, LeftHit, std::array{1, 2, 3}},
             {false, 45.0F, StruckOutSwinging, std::array{3, 2, 1}},
             {false, 45.0F, RightHomeRun, std::array{3, 2, 1}},
             {true, 5.0F, LeftHit, std::array{3, 2, 1}},
             {true, 45.0F, StruckOutSwinging, std::array{1, 2, 3}},
         }) {
        // The role follows from the list of pitcher data: one default entry makes a pitcher and an
        // empty list a batter. It must be set before SetData, which chooses the decoys.
        m_Scene->Chara->p->pitchers = pitcher ? std::vector<UserCharaParamModel::UserCharaPitcher>(1)
                                              : std::vector<UserCharaParamModel::UserCharaPitcher>{};
        ASSERT_EQ(CareerDataManager::I()->IsPitcher(), pitcher);
        m_Slot->SetData(Record(2, result, 1), Career::ScoreSituationType::None, {}, AtBat(2, rate));
        EXPECT_EQ(Filled(), counts) << rate << " " << EnumName(result);
        // The real result sits on the first item, with the decoys behind it.
        EXPECT_EQ(m_Slot->SlotItems()[0]->ResultType, result);
    }
}

TEST_F(CalendarDayTest, TheLabelEffectsFollowTheSituationAndTheRuns) {
    using Effect = CareerEffect::EffectType;
    using Situation = Career::ScoreSituationType;
    // The three effects stand for the situation, the kind of hit and the number of runs, in that
    // order. A home run with one run is a solo and with four a home run, while other hits that
    // bring runs in are timely. The sacrifice fly gets no middle effect in spite of its run. Five
    // runs are beyond the last points effect, so the third place stays empty there.
    for (const auto& [result, rbi, situation, effects] : {
             std::tuple{LeftHit, 0, Situation::None, std::array{Effect::None, Effect::None, Effect::None}},
             {LeftDouble, 2, Situation::Reverse,
              std::array{Effect::SlotStopReverse, Effect::SlotStopTimely, Effect::SlotStop2Point}},
             {RightHomeRun, 1, Situation::First,
              std::array{Effect::SlotStopFirst, Effect::SlotStopSolo, Effect::SlotStop1Point}},
             {RightHomeRun, 4, Situation::Winning,
              std::array{Effect::SlotStopWinning, Effect::SlotStopHomerun, Effect::SlotStop4Point}},
             {CenterSacrificeFly, 1, Situation::Even,
              std::array{Effect::SlotStopTie, Effect::None, Effect::SlotStop1Point}},
             {LeftHit, 5, Situation::None, std::array{Effect::None, Effect::SlotStopTimely, Effect::None}},
         }) {
        m_Slot->SetData(Record(3, result, rbi), situation, {}, AtBat(3, 30));
        EXPECT_EQ(m_Slot->LabelEffects(), effects) << EnumName(result) << " " << rbi;
    }
}

/// A game of nine innings in which the career club bats second.
CareerOverviewModel Game() {
    CareerOverviewModel overview;
    overview.scheduleId = 3;
    overview.isHome = true;
    // Row 0 belongs to the visitors and row 1 to the home side. Summed up, the visitors have 3
    // runs, 8 hits and 1 error, the home side 5 runs, 11 hits and 1 error; the line score test
    // below expects these totals.
    overview.scoreList = {{0, 1, 0, 0, 2, 0, 0, 0, 0}, {1, 0, 0, 3, 0, 0, 0, 1, 0}};
    overview.hitList = {{1, 2, 0, 1, 3, 0, 1, 0, 0}, {2, 0, 1, 4, 0, 1, 0, 2, 1}};
    overview.errorList = {{0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0}};
    return overview;
}

TEST_F(CalendarDayTest, AGameDayStagesTheServersAtBatsAndFillsItsLineScore) {
    CareerOverviewModel overview = Game();
    // Four at-bats, given out of order: each staged one must be played with its own hit rate.
    const std::vector<std::tuple<int, int, BattingResultType, int, float>> atBats{{25, 3, RightHomeRun, 2, 45.0F},
                                                                                  {3, 0, LeftHit, 0, 5.0F},
                                                                                  {40, 7, GrounderToShort, 0, 45.0F},
                                                                                  {12, 1, StruckOutSwinging, 0, 5.0F}};
    for (const auto& [id, inning, result, runs, rate] : atBats) {
        BattingData data = AtBat(id, rate);
        data.Inning = inning;
        data.BattingResultType = result;
        // Runs are given as the ids of the runners who came home, one per run, so the home run
        // with two runs carries 100 and 101. The other at-bats leave the list empty.
        for (int run = 0; run < runs; ++run) data.HomeinRunnerIds.push_back(100 + static_cast<uint64_t>(run));
        overview.battingDataList.push_back(data);
    }
    auto response = std::make_shared<CareerPlayResponse>();
    // This copies the overview, so the at-bats have to be in its list before this point. The
    // response and the day's result must describe the same game, since both are handed to the
    // screens.
    response->careerOverview = std::make_shared<CareerOverviewModel>(overview);
    GlobalDataManager::I()->SetCurrentPlayResponse(response);
    CareerMatchResult day(CareerMatch(CareerMatchModel{.home = kMine, .visitor = kOther}));
    day.SetOverview(overview, kMine);

    // What the slot showed at the moment it stopped, noted at once because the next at-bat reuses
    // the same slot.
    struct Staged {
        int id;
        BattingResultType shown;
        int inning;
        std::array<int, 3> columns;
    };
    std::vector<Staged> staged;
    int completed = 0;
    m_Daily->Show();
    m_Daily->PlayDay(day, [&] { ++completed; }, false);
    EXPECT_EQ(m_Daily->CurrentState(), UICareerCalenderDailyResult::State::WaitRoutine);
    // Tap every so often, whatever is playing, until the day closes.
    for (int frame = 0; frame < 60 * 120 && completed == 0; ++frame) {
        RunFrames(1);
        // The reel stays in Stop for many frames, so comparing with the last noted id keeps one
        // entry for an at-bat. The state is read before the tap below, because a tap can leave
        // Stop within the same call and the stop would be missed.
        if (m_Slot->CurrentState() == Slot::State::Stop && m_Slot->TargetItem() &&
            (staged.empty() || staged.back().id != m_Slot->Record().Id)) {
            staged.push_back(
                {m_Slot->Record().Id, m_Slot->TargetItem()->ResultType, m_Daily->CursorInning(), Filled()});
        }
        // Frames count from 0, so the first tap comes at the end of the 23rd. The interval is
        // blind to what is on screen, so taps also fall into moments where the day has to ignore
        // them or skip something.
        if (frame % 23 == 22) Tap();
    }
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(m_Daily->CurrentState(), UICareerCalenderDailyResult::State::Idle);

    // The home run is always staged; whatever was staged shows the server's result in its own inning, with the decoys
    // of its own hit rate.
    ASSERT_FALSE(staged.empty());
    EXPECT_TRUE(std::ranges::any_of(staged, [](const Staged& s) { return s.id == 25; }));
    for (const Staged& s : staged) {
        // The lookup goes by id and not by position, since the list was given out of order and not
        // each at-bat has to be staged.
        const auto match = std::ranges::find_if(atBats, [&](const auto& a) { return std::get<0>(a) == s.id; });
        ASSERT_NE(match, atBats.end());
        EXPECT_EQ(s.shown, std::get<2>(*match)) << s.id;
        EXPECT_EQ(s.inning, std::get<1>(*match)) << s.id;
        // The rates 5 and 45 lie at opposite ends of the maps, so an at-bat that was played with
        // another one's rate shows up as mirrored counts.
        const std::array<int, 3> expected = std::get<4>(*match) < 10 ? std::array{1, 2, 3} : std::array{3, 2, 1};
        EXPECT_EQ(s.columns, expected) << s.id;
    }
    // Every at-bat was played once, in id order.
    EXPECT_EQ(m_Daily->PlayerBattingIdx(), 4);

    // The line score is the server's.
    const Ref<UICareerCalenderScoreboard> board = m_Daily->Scoreboard();
    const auto text = [&](const std::string& path) {
        return board->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    };
    for (int inning = 0; inning < 9; ++inning) {
        EXPECT_EQ(text("Frame/Visitor/I" + std::to_string(inning)),
                  std::to_string(overview.scoreList[0][static_cast<size_t>(inning)]));
        // The home side's ninth cell carries a mark in place of its number and is checked on its
        // own below.
        if (inning == 8) continue;
        EXPECT_EQ(text("Frame/Home/I" + std::to_string(inning)),
                  std::to_string(overview.scoreList[1][static_cast<size_t>(inning)]));
    }
    // The home side led after nine innings: its last cell is marked.
    EXPECT_EQ(text("Frame/Home/I8"), "X");
    EXPECT_EQ(text("Frame/Visitor/R"), "3");
    EXPECT_EQ(text("Frame/Visitor/H"), "8");
    EXPECT_EQ(text("Frame/Visitor/E"), "1");
    EXPECT_EQ(text("Frame/Home/R"), "5");
    EXPECT_EQ(text("Frame/Home/H"), "11");
    EXPECT_EQ(text("Frame/Home/E"), "1");
    EXPECT_TRUE(board->Object().Find("Results/Win")->ActiveSelf());
}

TEST_F(CalendarDayTest, APitcherFacesEveryBatterOfTheOpponentsHalvesOnTheSlot) {
    // A single entry in the pitcher data is enough to switch the day from the player's own at-bats
    // to those of the opposing batters.
    m_Scene->Chara->p->pitchers.push_back({});
    CareerOverviewModel overview = Game();
    // The three at-bats lie in the first, fifth and last inning, counted from 0. The cut-in shows
    // them counted from 1, so inning 4 appears as cutin_bat_num_5.
    for (const auto& [id, inning, result] :
         {std::tuple{2, 0, StruckOutSwinging}, {9, 4, LeftHit}, {15, 8, GrounderToPitcher}}) {
        BattingData data = AtBat(id, 30);
        data.Inning = inning;
        data.BattingResultType = result;
        overview.battingDataList.push_back(data);
    }
    auto response = std::make_shared<CareerPlayResponse>();
    response->careerOverview = std::make_shared<CareerOverviewModel>(overview);
    GlobalDataManager::I()->SetCurrentPlayResponse(response);
    CareerMatchResult day(CareerMatch(CareerMatchModel{.home = kMine, .visitor = kOther}));
    day.SetOverview(overview, kMine);

    std::vector<std::pair<int, std::string>> cutIns;
    int completed = 0;
    m_Daily->Show();
    m_Daily->PlayDay(day, [&] { ++completed; }, false);
    // The two sprites are looked up once and read again for each new at-bat, as their names change
    // with the cut-in.
    const Ref<Engine::Sprite> half =
        m_Daily->Object().Find("Root/CutIn/Number/Pitcher/Half")->GetComponent<Engine::Sprite>();
    const Ref<Engine::Sprite> number =
        m_Daily->Object().Find("Root/CutIn/Number/Pitcher/Inning")->GetComponent<Engine::Sprite>();
    for (int frame = 0; frame < 60 * 120 && completed == 0; ++frame) {
        RunFrames(1);
        // Reel is the state in which the at-bat's cut-in has already been set and the next one has
        // not, so the sprite names read here belong to the current record. Checking the last id
        // keeps one entry for an at-bat although the reel spins for many frames.
        if (m_Slot->CurrentState() == Slot::State::Reel &&
            (cutIns.empty() || cutIns.back().first != m_Slot->Record().Id)) {
            cutIns.emplace_back(m_Slot->Record().Id, number->SpriteName() + " " + half->SpriteName());
        }
        if (frame % 31 == 30) Tap();
    }
    ASSERT_EQ(completed, 1);
    // The visitors bat in the top halves: "front".
    EXPECT_EQ(cutIns, (std::vector<std::pair<int, std::string>>{{2, "cutin_bat_num_1 cutin_pitching_text_front"},
                                                                {9, "cutin_bat_num_5 cutin_pitching_text_front"},
                                                                {15, "cutin_bat_num_9 cutin_pitching_text_front"}}));
    // The opposing batters' results must not be revealed in the panel of the player's own batting
    // results.
    EXPECT_EQ(m_Daily->UIBattingResult()->RevealedCount(), 0);
}

TEST_F(CalendarDayTest, TheLotteryDrawsFromTheGoodRecordsByTheConditionsRate) {
    // Three equal outs leave nothing for a draw of good records to find, whatever the rate says.
    // The two draws then take two of the three, so the size checked below does not depend on
    // chance.
    std::vector<BattingData> outs{AtBat(1, 10), AtBat(2, 10), AtBat(3, 10)};
    for (BattingData& data : outs) data.BattingResultType = GrounderToShort;
    // Great and no good records: both draws fall back on the other records.
    m_Scene->Condition = Career::Condition::Great;
    m_Daily->LotteryIntervation(outs);
    EXPECT_EQ(m_Daily->IntervationList().size(), 2U);
    // The rate rises with the condition, from 30 at worst to 90 at great, and is checked apart
    // from the draw so that no random number is involved.
    for (const auto& [condition, rate] : {std::pair{Career::Condition::Worst, 30},
                                          {Career::Condition::Bad, 40},
                                          {Career::Condition::Normal, 50},
                                          {Career::Condition::Good, 70},
                                          {Career::Condition::Great, 90}}) {
        EXPECT_EQ(UICareerCalenderDailyResult::IntervationRate(condition), rate);
    }
}

std::vector<CareerScheduleModel> Days() {
    std::vector<CareerScheduleModel> days;
    // Day 1 is training and has no match, days 2 to 5 are pennant games and day 6 is the digest
    // game. Since ids start at 1, day n is square n - 1 on the board.
    for (int id = 1; id <= 6; ++id) {
        CareerScheduleModel day{.id = id, .type = Career::ScheduleType::PennantGame};
        if (id == 1) day.type = Career::ScheduleType::Training;
        if (id == 6) day.type = Career::ScheduleType::DigestGame;
        if (id > 1) day.match.push_back({.home = kMine, .visitor = kOther});
        days.push_back(day);
    }
    return days;
}

TEST_F(CalendarDayTest, TheBoardPresentsEachDayAndTellsHowLongItTakes) {
    const auto board = CareerUI::I()->ShowUI(CareerUI::UIType::CalendarTurnOver).As<UICareerCalendarTurnOver>();
    ASSERT_TRUE(board);
    m_Scene->ScheduleList = Days();
    m_Scene->CurrentScheduleId = 1;
    m_Scene->CharaResult->teamResult = {BattleResult::Win};
    board->SetupSugoroku(m_Scene->ScheduleList);
    EXPECT_TRUE(board->IsSetupSugoroku());
    ASSERT_EQ(board->SugorokuItems().size(), 6U);
    const Ref<SceneObject> track = board->Object().Find("Root/Track/View");
    // Before the first day is presented, the track stands one full width to the right.
    EXPECT_EQ(track->LocalPosition().x, UICareerCalendarTurnOver::SUGOROKU_WIDTH);

    const auto sprite = [&](const Ref<UICareerSugorokuItem>& square, const char* path) {
        return square->Object().Find(path)->GetComponent<Engine::Sprite>();
    };
    // The first day: a training day, without a condition.
    EXPECT_FLOAT_EQ(
        board->Play({.UIType = UICareerCalendarTurnOver::Type::Training, .Schedule = m_Scene->ScheduleList[0]}), 0.4F);
    EXPECT_EQ(board->Object().Find("Root/Page/Content/Condition/Icon")->GetComponent<Engine::Sprite>()->SpriteName(),
              "");
    // The ending "_y" marks the square of the presented day and "_b" one that is still to come.
    EXPECT_EQ(sprite(board->SugorokuItems()[0], "Base")->SpriteName(), "outgame_ch_pagechange_schedule_y");
    EXPECT_EQ(sprite(board->SugorokuItems()[1], "Base")->SpriteName(), "outgame_ch_pagechange_schedule_b");
    EXPECT_EQ(sprite(board->SugorokuItems()[0], "Title")->SpriteName(), "outgame_ch_pagechange_schedule_training");
    EXPECT_EQ(sprite(board->SugorokuItems()[3], "Title")->SpriteName(), "outgame_ch_pagechange_schedule_3");
    // The digest day, the last one, shows its own mark and has no line leading on.
    EXPECT_TRUE(board->SugorokuItems()[5]->Object().Find("Digest")->ActiveSelf());
    EXPECT_FALSE(board->SugorokuItems()[5]->Object().Find("Line")->ActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(board->SugorokuItems()[0]->Object().Find("Arrow")->ActiveSelf());
    bool turned = false;
    // The expected error has to be announced before TurnOver logs it. The missing effect must not
    // hold up the turn: the callback still comes.
    ExpectError("anim is null.");  // no page-turn effect outside the calendar scene
    board->TurnOver([&] { turned = true; });
    RunSeconds(0.6F);
    EXPECT_TRUE(turned);
    EXPECT_EQ(board->DelayTime(), 0.0F);
    EXPECT_FALSE(board->IsShow()) << "the turned page leaves the stage and the talks in sight";
    // Turning the page has hidden the board, so it is shown again before the next day is played.
    board->Show();

    // The third day: a game day, with the condition and the past days' marks.
    m_Scene->Condition = Career::Condition::Bad;
    // CurrentScheduleId is still 1 here, so the board places itself by the schedule passed to
    // Play. From the first day to the third the track goes from plus one width to minus one, two
    // widths to the left.
    m_Scene->CharaResult->teamResult = {BattleResult::Lose};
    EXPECT_FLOAT_EQ(
        board->Play({.UIType = UICareerCalendarTurnOver::Type::Pennant, .Schedule = m_Scene->ScheduleList[2]}), 0.85F);
    EXPECT_EQ(track->LocalPosition().x, -UICareerCalendarTurnOver::SUGOROKU_WIDTH);
    EXPECT_EQ(board->Object().Find("Root/Page/Content/Condition/Icon")->GetComponent<Engine::Sprite>()->SpriteName(),
              "condition_2");
    // The training day shows the condition and never a result stamp; the second day shows its result.
    EXPECT_TRUE(board->SugorokuItems()[0]->Object().Find("Condition")->ActiveSelf());
    EXPECT_FALSE(board->SugorokuItems()[0]->Object().Find("Result")->ActiveSelf());
    // The single result in the list lands on the second day, the latest game before the presented
    // one. The training day has no match to stamp, and the third day is still being played.
    EXPECT_EQ(sprite(board->SugorokuItems()[1], "Result")->SpriteName(), "outgame_career_page_iconLose");
    EXPECT_TRUE(board->SugorokuItems()[1]->Object().Find("Result")->ActiveSelf());
    EXPECT_FALSE(board->SugorokuItems()[2]->Object().Find("Result")->ActiveSelf());
}

TEST_F(CalendarDayTest, ThePauseAsksAndAnswerNoLeavesTheCalendarAsItWas) {
    const auto pause = CareerUI::I()->ShowUI(CareerUI::UIType::CalendarPause).As<UICareerCalendarPause>();
    ASSERT_TRUE(pause);
    // The fixture leaves the manager without a screen button, so one is made here and put in its
    // place to see whether the pause blocks taps.
    const Ref<SceneObject> screenObject = SceneObject::Create("Screen");
    screenObject->AddComponent<Engine::Widget>();
    const Ref<Engine::Button> screen = screenObject->AddComponent<Engine::Button>();
    Testing::SetField(*CareerManager::I(), "m_ScreenButton", screen);
    int closed = 0;
    pause->OnClose = [&] { ++closed; };
    pause->OnPushConfig();
    const Ref<UIDialog> dialog = pause->Dialog();
    ASSERT_TRUE(dialog);
    // The dialog sits one step above the pause, and the button behind it is switched off for as
    // long as the question is open.
    EXPECT_EQ(dialog->Depth(), pause->Depth() + 1);
    EXPECT_FALSE(screen->Interactable());
    RunSeconds(1);
    // Answering no gives the screen back and calls OnClose once. The checks come a second later
    // because the dialog does not have to be gone within the call.
    dialog->OnButtonNo();
    RunSeconds(1);
    EXPECT_TRUE(screen->Interactable());
    EXPECT_EQ(closed, 1);
    pause->OnPushConfig();
    // The pause keeps its dialog after closing and opens it again, so a second push creates no
    // second one.
    EXPECT_EQ(pause->Dialog(), dialog);  // the same dialog again
}

TEST_F(CalendarDayTest, TheManagersTalksArePlainListsOfScenariosByCondition) {
    const auto talk =
        CareerUI::I()->GetUI(CareerUI::UIType::CalenderTermEventQuestion).As<UICareerCalenderTermEventQuestion>();
    ASSERT_TRUE(talk);
    auto manager = std::make_shared<UserCharaDataModel>();
    manager->c = std::make_shared<CharaModel>();
    // The profile id decides which scenarios the manager speaks, so it has to be set before Setup
    // builds the lists.
    manager->c->profileId = 500;
    talk->Setup(manager);
    using Message = Career::CareerEventMessage;
    // A message without a list and one with an empty list both come back as an empty vector here;
    // the missing list of Training3 is therefore checked on Table itself.
    const auto ids = [&](Message message) {
        std::vector<int> out;
        if (const auto* table = talk->Table(message)) {
            for (const auto& entry : *table) out.push_back(entry.Id);
        }
        return out;
    };
    // Great and best share the same list, while the worst condition differs in its first scenario
    // and ends on the same one, 10010.
    EXPECT_EQ(ids(Message::ConditionGreat), (std::vector<int>{10701, 10010}));
    EXPECT_EQ(ids(Message::ConditionBest), (std::vector<int>{10701, 10010}));
    EXPECT_EQ(ids(Message::ConditionWorst), (std::vector<int>{10705, 10010}));
    EXPECT_EQ(ids(Message::BeforeMatch_PreLose), (std::vector<int>{10225}));
    EXPECT_EQ(ids(Message::Training_First), (std::vector<int>{10500}));
    EXPECT_FALSE(talk->Table(Message::Training3));
    EXPECT_FALSE(talk->HasSwitch(Message::ConditionGood));
    // This manager has scenarios of her own. Setup is called again on the same screen and must
    // replace the earlier lists: ConditionGood now gives 110702 and 110010.
    manager->c->profileId = 11993;
    talk->Setup(manager);
    EXPECT_EQ(ids(Message::BeforeMatch_Normal1), (std::vector<int>{110221}));
    EXPECT_EQ(ids(Message::ConditionGood), (std::vector<int>{110702, 110010}));

    // Without the story player each scenario ends at once: the list plays through and calls back once.
    int completed = 0;
    CareerUI::I()->ShowUI(CareerUI::UIType::CalenderTermEventQuestion);
    talk->Play(Message::ConditionNormal, {}, [&] { ++completed; }, {});
    RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(talk->CurrentState(), UICareerCalenderTermEventQuestion::State::Stop);
    talk->StartSwitch(UICareerCalenderTermEventQuestion::CaseType::Case1);  // outside a question: nothing
    RunFrames(5);
    EXPECT_EQ(completed, 1);
    // The list for the normal condition holds no question, so looking for a case in it gives 0.
    EXPECT_EQ(UICareerCalenderTermEventQuestion::SearchCase(UICareerCalenderTermEventQuestion::CaseType::Case3,
                                                            talk->Table(Message::ConditionNormal)),
              0);
}

}  // namespace
}  // namespace Korvex
