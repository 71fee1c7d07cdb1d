/*
 * Pins how a quest mission is counted, ranked and reported. A test selects a stage and gets its
 * recorder; the Judge calls change successes, tries and combo and decide when the mission is
 * finished, while the record inside keeps score, rank and extra goals. Goals are settled by checks
 * during play and a final pass at the end, and the end request is built from the record after
 * that. The career mode changes which events end a mission, so some tests switch it on before they
 * select.
 */
#include <memory>
#include <vector>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/QuestBattingStateGameSet.h"
#include "src/modes/quest/QuestMissionRecord.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Rows = std::vector<QuestMiniGameScoreModel>;

QuestMiniGameScoreModel Threshold(QuestScoreRank rank, int score) {
    return {.stadiumId = 0, .scoreRank = rank, .score = score};
}

TEST(QuestMissionInfoTest, ComputerLevelsAreDigitPairsWithDefaultsAndRanges) {
    struct Case {
        uint32_t packed;
        int batting, course, type;
    };
    // Pairs are read from the right: 20305 splits into 02, 03, 05 for type 2, course 3 and batting
    // 5. An empty pair takes its default (3, 3 and 2), so 99 changes only batting, which is held
    // to 5. In 1234567 the pairs 67, 45 and 23 are cut to 5, 7 and 7, and the leading 1 is
    // ignored.
    for (const Case& c : {Case{20305, 5, 3, 2}, Case{0, 3, 3, 2}, Case{99, 5, 3, 2}, Case{1234567, 5, 7, 7}}) {
        auto stage = std::make_shared<QuestStageModel>();
        stage->aiLevel = c.packed;
        const QuestMissionInfo info(stage, nullptr);
        EXPECT_EQ(static_cast<int>(info.BatterCpuLevel()), c.batting) << c.packed;
        EXPECT_EQ(static_cast<int>(info.PitcherCourseCpuLevel()), c.course) << c.packed;
        EXPECT_EQ(static_cast<int>(info.PitcherTypeCpuLevel()), c.type) << c.packed;
    }
}

TEST(QuestMissionRecordTest, TheRankIsTheLastThresholdReachedReadingFromTheEnd) {
    using enum QuestScoreRank;
    const Rows ascending{Threshold(C, 0), Threshold(B, 1000), Threshold(A, 2000)};
    // Reading starts at the last row and stops at the first threshold not above the score: 999
    // misses 2000 and 1000 and lands on 0, while 1000 itself already counts as reached.
    EXPECT_EQ(QuestMissionRecord::GetRankFromScore(ascending, 999), C);
    EXPECT_EQ(QuestMissionRecord::GetRankFromScore(ascending, 1000), B);
    EXPECT_EQ(QuestMissionRecord::GetRankFromScore(ascending, 5000), A);
    // Listed the other way round the last row qualifies first.
    const Rows descending{Threshold(A, 2000), Threshold(B, 1000), Threshold(C, 0)};
    // The result depends on the order of the rows: C with its threshold of 0 now comes first in
    // the reading and accepts 5000 before A is looked at.
    EXPECT_EQ(QuestMissionRecord::GetRankFromScore(descending, 5000), C);
    // When no row qualifies, or there are none, the rank falls back to C.
    EXPECT_EQ(QuestMissionRecord::GetRankFromScore(Rows{Threshold(B, 500)}, 100), C);
    EXPECT_EQ(QuestMissionRecord::GetRankFromScore(Rows{}, 100), C);
}

/// A selected stage of one mode, with the quest manager and the match rules that the judgements read.
class QuestRecorderTest : public ::Testing::EngineTest {
protected:
    // The components share one object and must exist before Select uses them. InGameManager is not
    // kept in a member because the tests reach its settings through a static call; the umpire is
    // kept so that a test can set its home run flag.
    QuestRecorderTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Data = object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        m_Quest = object->AddComponent<InGameQuestManager>();
    }

    // Builds a fresh stage each time and returns the manager's current recorder by reference. A
    // test that selects again works only with the newest reference from then on.
    QuestMissionRecorder& Select(QuestModeType mode, int tryMax, int achievement,
                                 std::vector<QuestSubMissionModel> subMissions = {}) {
        auto stage = std::make_shared<QuestStageModel>();
        stage->mission = std::make_shared<QuestMissionModel>();
        stage->mission->modeType = mode;
        stage->mission->tryMax = tryMax;
        stage->mission->achievement = achievement;
        stage->subMission = std::move(subMissions);
        using enum QuestScoreRank;
        // Shared by every stage made here: 150 points give B, 250 give A, and 300 reach S.
        stage->scoreThreshold = {Threshold(C, 0), Threshold(B, 100), Threshold(A, 200), Threshold(S, 300)};
        // The stage goes both to the global data and to the quest manager, so that code reading
        // either one sees the same selection.
        m_Data->SetSelectedQuestStage(stage);
        m_Quest->SetupSelectMission(nullptr, stage);
        return *m_Quest->Recorder();
    }

    // The id repeats the category, so two goals of the same category in one stage also share their
    // id.
    static QuestSubMissionModel Sub(int category, bool clearedBefore = false) {
        return {
            .id = static_cast<uint32_t>(category),
            .category = category,
            .subMissionName = "",
            .clearState = clearedBefore ? QuestSubMissionModel::Clear::Clear : QuestSubMissionModel::Clear::NotClear};
    }

    Ref<GlobalDataManager> m_Data;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameQuestManager> m_Quest;
};

TEST_F(QuestRecorderTest, TriesEndAMissionWhenTheNormaCanNoLongerBeReached) {
    // Ten tries for seven hits: the fourth miss ends it.
    QuestMissionRecorder& recorder = Select(QuestModeType::Pinball, 10, 7);
    for (int miss = 1; miss <= 3; ++miss) {
        // After three misses seven tries remain for seven hits, which is still possible; the
        // fourth leaves six, too few, and ends the mission.
        recorder.JudgePinballTryCount();
        EXPECT_FALSE(recorder.IsFinished()) << miss;
    }
    recorder.JudgePinballTryCount();
    EXPECT_TRUE(recorder.IsFinished());

    // Five for five: the first miss ends it.
    QuestMissionRecorder& strict = Select(QuestModeType::Meet, 5, 5);
    // The success is counted before the try is used up. That leaves four tries for four more hits;
    // in the reverse order the try would be weighed against all five hits and end the mission at
    // once.
    strict.JudgeMeetSuccessCount();
    strict.JudgeMeetTryCount();
    EXPECT_FALSE(strict.IsFinished());
    strict.JudgeMeetTryCount();
    EXPECT_TRUE(strict.IsFinished());
    // The mission ended on the second of five tries, so three are left unused.
    EXPECT_EQ(strict.Record().RestPlayCount(), 3);
}

TEST_F(QuestRecorderTest, TheNormaEndsAMissionAtOnceExceptInTheCareer) {
    QuestMissionRecorder& quest = Select(QuestModeType::PerfectPitch, 10, 2);
    quest.JudgePerfectPitchSuccessCount(true);
    EXPECT_FALSE(quest.IsFinished());
    quest.JudgePerfectPitchSuccessCount(true);
    EXPECT_TRUE(quest.IsFinished());
    EXPECT_TRUE(quest.Record().IsSuccess());
    EXPECT_EQ(quest.Record().Combo(), 2);

    // Set before the selection, so that the new recorder works under the career's rules from its
    // first call.
    InGameManager::GameSettings()->MainGameMode = MainGameMode::Career;
    QuestMissionRecorder& career = Select(QuestModeType::PerfectPitch, 10, 2);
    career.JudgePerfectPitchSuccessCount(true);
    career.JudgePerfectPitchSuccessCount(true);
    // In the career, reaching the goal marks the success but play goes on; what ends the mission
    // is a score of 300, tested at 299 and then one point later. That limit equals the S threshold
    // of the stage.
    EXPECT_FALSE(career.IsFinished());
    EXPECT_TRUE(career.Record().IsSuccess());
    career.Record().AddScore(299);
    career.JudgeNormaFinish();
    EXPECT_FALSE(career.IsFinished());
    career.Record().AddScore(1);
    career.JudgeNormaFinish();
    EXPECT_TRUE(career.IsFinished());
    EXPECT_EQ(QuestMissionRecorder::GetMaxNorma(), 300);
}

TEST_F(QuestRecorderTest, EachModeCountsItsOwnSuccessesAndCombo) {
    QuestMissionRecorder& powerful = Select(QuestModeType::Powerful, 10, 500);
    powerful.JudgePowerfulResult(130, true);
    powerful.JudgePowerfulResult(120, true);
    EXPECT_EQ(powerful.Record().Combo(), 2);
    // A success that is not a home run counts its distance but breaks the combo.
    powerful.JudgePowerfulResult(90, false);
    EXPECT_EQ(powerful.Record().Combo(), 0);
    // Here the goal is a total distance: 130 + 120 + 90 = 340 metres, short of the 500 asked for,
    // so there is no success yet.
    EXPECT_EQ(powerful.Record().PowerfulDistance(), 340);
    EXPECT_FALSE(powerful.Record().IsSuccess());

    QuestMissionRecorder& sniper = Select(QuestModeType::Sniper, 3, 1);
    sniper.JudgeSniperPanelBreakCount(true);
    sniper.JudgeSniperTryCount();
    // One hit was asked for and made, yet two of the three tries remain and the mission continues.
    EXPECT_TRUE(sniper.Record().IsSuccess());
    EXPECT_FALSE(sniper.IsFinished());  // only the tries end a sniper mission
    sniper.JudgeSniperPanelBreakCount(false);
    EXPECT_EQ(sniper.Record().Combo(), 0);
    sniper.JudgeSniperTryCount();
    sniper.JudgeSniperTryCount();
    EXPECT_TRUE(sniper.IsFinished());

    // The rank stays none until the first points.
    QuestMissionRecorder& meet = Select(QuestModeType::Meet, 3, 3);
    // C's threshold of 0 would already fit a score of 0, so an unscored record has to be told
    // apart from one ranked C. Other code relies on this: the end report sends it as 0.
    EXPECT_EQ(static_cast<int>(meet.Record().Rank()), 0);
    meet.Record().AddScore(150);
    EXPECT_EQ(meet.Record().Rank(), QuestScoreRank::B);
}

TEST_F(QuestRecorderTest, StruckPanelsBreakOnceAndAllBrokenEndTheMissionEvenInTheCareer) {
    // Under the career a reached goal alone does not end a mission, so the finish at the end can
    // come only from the board being empty.
    InGameManager::GameSettings()->MainGameMode = MainGameMode::Career;
    QuestMissionRecorder& recorder = Select(QuestModeType::Struck, 20, 3);
    QuestMissionRecord& record = recorder.Record();
    record.SetupStruckPanel(3);
    record.SetupStruckPanel(9);  // the first board stays
    EXPECT_EQ(record.StruckPanelNum(), 3);
    EXPECT_TRUE(record.BreakStruckPanel(0));
    // Valid indexes run from 0 to 2. A panel already broken and an index outside the board both
    // return false, so a caller can count only the true results.
    EXPECT_FALSE(record.BreakStruckPanel(0));
    EXPECT_FALSE(record.BreakStruckPanel(3));
    EXPECT_FALSE(record.BreakStruckPanel(-1));
    // Breaking panels and judging the pitch are separate steps: the judge call takes how many
    // panels one pitch broke. A pitch with 0 clears the combo but not the total, so 1 + 0 + 2
    // reaches the three panels of the board.
    recorder.JudgeStruckPanelBreakCount(1);
    recorder.JudgeStruckPanelBreakCount(0);
    EXPECT_EQ(record.Combo(), 0);
    EXPECT_TRUE(record.BreakStruckPanel(1));
    EXPECT_TRUE(record.BreakStruckPanel(2));
    recorder.JudgeStruckPanelBreakCount(2);
    EXPECT_TRUE(recorder.IsFinished());
}

TEST_F(QuestRecorderTest, ExtraGoalsCompleteOnTheirPlayAndFailWhenStillOpenAtTheGameSet) {
    // The goal of 100000 metres keeps the mission itself out of reach, so only the extra goals
    // change.
    QuestMissionRecorder& recorder =
        Select(QuestModeType::Powerful, 10, 100000, {Sub(3), Sub(1), Sub(10001), Sub(7), Sub(7, true), Sub(5, true)});
    // A reference to the record's own list, so the status changes made by the calls below are
    // visible without fetching it again.
    const std::vector<QuestSubMissionData>& goals = recorder.Record().SubMissionData();
    ASSERT_EQ(goals.size(), 6u);
    recorder.CheckSubMissions();
    // With no points there is no rank yet, and the goal stays open instead of failing: during play
    // a check can complete a goal, and only the final pass fails it.
    EXPECT_TRUE(goals[0].IsBeingExplored());
    recorder.Record().AddScore(250);  // rank A
    recorder.CheckSubMissions();
    EXPECT_TRUE(goals[0].IsComplete());
    EXPECT_TRUE(goals[1].IsComplete());
    // Four home runs, each counted once however often the play is checked.
    m_Umpire->JudgeHomerun = true;
    for (int play = 0; play < 4; ++play) recorder.CheckSubMissions();
    // The goal for category 10001 needs five home runs, so four checks leave it open, and the
    // final pass then turns it into a failure.
    EXPECT_TRUE(goals[2].IsBeingExplored());
    recorder.FinalizeSubMissions();
    EXPECT_TRUE(goals[2].IsFailed());
    // An unknown goal keeps its first status; one cleared before stays cleared.
    EXPECT_TRUE(goals[3].IsBeingExplored());
    EXPECT_TRUE(goals[4].IsComplete());
    EXPECT_TRUE(goals[5].IsComplete());
}

TEST_F(QuestRecorderTest, TheFifthHomeRunCompletesTheDerbyGoalAndARankNeverScoredFails) {
    QuestMissionRecorder& recorder = Select(QuestModeType::Powerful, 10, 100000, {Sub(10001), Sub(1)});
    const std::vector<QuestSubMissionData>& goals = recorder.Record().SubMissionData();
    m_Umpire->JudgeHomerun = true;
    // The flag stays set, and each check adds one home run, so the fifth call completes the goal.
    // The final pass below must leave a completed goal as it is.
    for (int play = 0; play < 5; ++play) recorder.CheckSubMissions();
    EXPECT_TRUE(goals[0].IsComplete());
    recorder.FinalizeSubMissions();
    EXPECT_TRUE(goals[0].IsComplete());
    // No points were added, so the rank goal was never met and the final pass fails it.
    EXPECT_TRUE(goals[1].IsFailed());
}

TEST_F(QuestRecorderTest, TheEndReportCarriesTheClearTheFirstThreeGoalsTheScoreRankAndToken) {
    QuestMissionRecorder& recorder = Select(QuestModeType::Meet, 10, 1, {Sub(1), Sub(5), Sub(2, true), Sub(3)});
    recorder.JudgeMeetSuccessCount();
    recorder.Record().AddScore(150);
    // Checks come before the final pass, which would otherwise fail goals that the score has
    // already met.
    recorder.CheckSubMissions();
    recorder.FinalizeSubMissions();
    const QuestEndRequest request = QuestBattingStateGameSet::MakeEndRequest(9002, recorder.Record(), "abc");
    EXPECT_EQ(request.stageId, 9002u);
    EXPECT_EQ(request.cl, 1);
    EXPECT_EQ(request.sb1, 1);
    // The three fields follow the order of the stage's goals: the first is met by the 150 points,
    // the second is still open and fails, the third was cleared before. The fourth goal has no
    // field and is not reported.
    EXPECT_EQ(request.sb2, 0);
    EXPECT_EQ(request.sb3, 1);  // cleared in an earlier attempt
    EXPECT_EQ(request.score, 150u);
    EXPECT_EQ(request.scoreRank, 2);
    EXPECT_EQ(request.questToken, "abc");

    // A stage with one goal reports the others as not reached, and no rank as 0.
    QuestMissionRecorder& bare = Select(QuestModeType::Meet, 10, 5, {Sub(1, true)});
    const QuestEndRequest none = QuestBattingStateGameSet::MakeEndRequest(1, bare.Record(), "");
    EXPECT_EQ(none.cl, 0);
    // Goals the stage does not have are sent as 0, the same value as a goal that was missed.
    EXPECT_EQ(std::vector<int>({none.sb1, none.sb2, none.sb3}), std::vector<int>({1, 0, 0}));
    EXPECT_EQ(none.scoreRank, 0);
}

TEST(InGameQuestManagerTest, EachShapeOfAStageAsksForItsBundleOnce) {
    QuestStageModel stage;
    // Two rows share shape 3, and the result must name its bundle once, in the order in which the
    // shapes first appear.
    for (const int shape : {3, 3, 7}) stage.pinball.push_back({.shape = shape});
    stage.sniper.push_back({.shape = 12});
    stage.mission = std::make_shared<QuestMissionModel>();
    EXPECT_EQ(InGameQuestManager::PinballBundleNames(stage),
              std::vector<std::string>({"InGame/Models/Quest/Minigame/Pinball/Templates/PinballScore_03",
                                        "InGame/Models/Quest/Minigame/Pinball/Templates/PinballScore_07"}));
    // Shape numbers are padded to two digits: 3 becomes 03 above, while 12 stays as it is.
    EXPECT_EQ(InGameQuestManager::SniperBundleNames(stage),
              std::vector<std::string>({"InGame/Models/Quest/Minigame/Sniper/Templates/SniperScore_12"}));
    // No struck shape is set on this stage, so the name ends in 00.
    EXPECT_EQ(InGameQuestManager::StruckBundleName(stage),
              "InGame/Models/Quest/Minigame/Struck/Templates/StruckObject_00");
}

TEST(QuestBattingStateGameSetTest, RanksGiveConditionsEffectsAndSounds) {
    using enum QuestScoreRank;
    using Career::Condition;
    struct Case {
        QuestScoreRank rank;
        Condition condition;
        const char* label;
        const char* effect;
        SoundId::Career se;
    };
    // The last row is the value-initialised rank of a mission that never scored; it gets the same
    // results as C, so the mappings must not assume that a rank was reached.
    for (const Case& c : {Case{SS, Condition::Great, "ef-60201", "ef-60101", SoundId::Career::CareerSS},
                          Case{S, Condition::Good, "ef-60202", "ef-60102", SoundId::Career::CareerS},
                          Case{A, Condition::Normal, "ef-60203", "", SoundId::Career::CareerA},
                          Case{B, Condition::Bad, "ef-60204", "ef-60104", SoundId::Career::CareerB},
                          Case{C, Condition::Worst, "ef-60205", "ef-60105", SoundId::Career::CareerC},
                          Case{QuestScoreRank{}, Condition::Worst, "ef-60205", "ef-60105", SoundId::Career::CareerC}}) {
        EXPECT_EQ(QuestBattingStateGameSet::ToCondition(c.rank), c.condition);
        EXPECT_EQ(QuestBattingStateGameSet::RankToLabelEffectName(c.rank), c.label);
        EXPECT_EQ(QuestBattingStateGameSet::RankToEffectName(c.rank), c.effect);
        EXPECT_EQ(QuestBattingStateGameSet::RankToSe(c.rank), c.se);
    }
    // The career counts a rank of A as good whether cleared or not; a quest counts only the clear.
    EXPECT_TRUE(QuestBattingStateGameSet::IsGoodCondition(A, false, true));
    // The second argument is the clear and the third selects the career. In the career B is not
    // good even when cleared; in a quest C is good when cleared, and SS is not when the mission
    // was missed.
    EXPECT_FALSE(QuestBattingStateGameSet::IsGoodCondition(B, true, true));
    EXPECT_TRUE(QuestBattingStateGameSet::IsGoodCondition(C, true, false));
    EXPECT_FALSE(QuestBattingStateGameSet::IsGoodCondition(SS, false, false));
}

}  // namespace
}  // namespace Korvex
