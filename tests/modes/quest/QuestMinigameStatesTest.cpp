/*
 * Pins the rules of the quest minigames in two ways. The pinball and sniper tests run a real quest
 * manager on a stage built in memory, hit its panels and read back its groups and current target.
 * The others call static functions for scores, camera choice and judgements, which need no scene.
 * In the pinball fixture a factory supplies the panels and notes each one it makes, so a test can
 * follow which panels appeared and in what order.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/objects/QuestPinballObject.h"
#include "src/modes/quest/states/QuestBattingMinigameStates.h"
#include "src/modes/quest/states/QuestPitchingAgainstBatterStates.h"
#include "src/modes/quest/states/QuestPitchingMinigameStates.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

// Positions are whole hundredths of a world unit: a z of 4500 stands at 45. Rows in a group
// numbered 0 do not share it; each becomes a group of its own. In the hit tests, a row with breaks
// at 1 is used up by a hit and one with 0 comes back.
QuestPinballModel Row(int group, int breaks, int point, int x, int y, int z) {
    return {.group = group,
            .break_ = breaks,
            .point = point,
            .shape = 1,
            .positionX = x,
            .positionY = y,
            .positionZ = z,
            .angle = 0,
            .size = 100};
}

/// A quest manager on a pinball stage whose panels are plain objects with the parts a panel's template has.
class QuestPinballManagerTest : public ::Testing::EngineTest {
protected:
    QuestPinballManagerTest() {
        m_Quest = SceneObject::Create("Quest")->AddComponent<InGameQuestManager>();
        // The factory has to be in place before Select, which already creates the first panels. It
        // captures this, so the manager must not call it after the fixture is gone.
        m_Quest->SetPinballPanelFactory([this](const QuestPinballModel& data) {
            const Ref<SceneObject> panel = SceneObject::Create("PinballScore_01(Clone)");
            panel->AddComponent<Engine::BoxCollider>();
            SceneObject::Create("Score", panel);
            // Digit belongs below Score, not beside it, so the node just created is found again
            // and used as the parent.
            SceneObject::Create("Digit", panel->Find("Score"));
            SceneObject::Create("Break", SceneObject::Create("Object", panel));
            Testing::AddAnimation(panel, "Appear", 0.1f);
            Testing::AddAnimation(panel, "Break", 0.1f);
            // One entry for each panel made, in order of creation; the points identify the row, so
            // rows in a test use different points.
            m_made.push_back(data.point);
            return panel;
        });
    }

    // Runs the setup in the order select, group, load. When it returns, the first panel of each
    // group is standing and m_made lists those panels.
    void Select(std::vector<QuestPinballModel> rows) {
        auto stage = std::make_shared<QuestStageModel>();
        stage->mission = std::make_shared<QuestMissionModel>();
        stage->mission->modeType = QuestModeType::Pinball;
        stage->pinball = std::move(rows);
        m_Quest->SetupSelectMission(nullptr, stage);
        m_Quest->SetupPinball();
        m_Quest->LoadPinballObject();
    }

    /// The current panel of a group's row.
    PinballPanelInfo& Info(size_t group, size_t row) {
        // The first index is the group's place in the list, not its key, and neither index is
        // checked, so both must exist. The result is a reference into the manager's own data: a
        // later hit shows through it.
        auto& list = const_cast<std::list<PinballPanelInfo>&>(m_Quest->PinballGroups()[group].second);
        return *std::next(list.begin(), static_cast<std::ptrdiff_t>(row));
    }

    Ref<InGameQuestManager> m_Quest;
    std::vector<int> m_made;
};

TEST_F(QuestPinballManagerTest, GroupsKeepTheOrderOfTheirFirstRowAndLoneRowsCountDownFromTheLargestKey) {
    // Five rows give four groups. Group 1 is met first and takes both its rows; the two rows
    // numbered 0 get the keys 2147483647 and 2147483646, counting down so as to stay clear of
    // ordinary group numbers; group 2 comes last because its row does.
    Select({Row(1, 1, 300, -1500, 300, 4500), Row(0, 0, 200, 0, 400, 5000), Row(1, 1, 500, -1500, 500, 5500),
            Row(0, 0, 100, 1000, 150, 3000), Row(2, 0, 700, 1500, 800, 6000)});
    std::vector<int> keys;
    for (const auto& [key, rows] : m_Quest->PinballGroups()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{1, 2147483647, 2147483646, 2}));
    // Only the first panel of each group stands; the group's second waits.
    EXPECT_EQ(m_made, (std::vector<int>{300, 200, 100, 700}));
    EXPECT_FALSE(Info(0, 1).panel);
    // The reach: the farthest panel on the ground from home plate, and the lowest one.
    EXPECT_FLOAT_EQ(m_Quest->PinballDistanceSqr(), 15.0f * 15.0f + 60.0f * 60.0f);
    EXPECT_FLOAT_EQ(m_Quest->PinballLowHeight(), 1.5f);
}

TEST_F(QuestPinballManagerTest, ABrokenPanelBringsItsGroupsNextPanelWhichAHitThenFinds) {
    Select({Row(1, 1, 300, -1500, 300, 4500), Row(1, 1, 500, -1500, 500, 5500)});
    const Ref<QuestPinballObject> first = Info(0, 0).panel;
    ASSERT_TRUE(first);
    const PinballPanelInfo* hit = m_Quest->HitPinballPanel(first, Vector3(0, 3, 45), Vector3(0, 0, 30));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->data.point, 300);
    EXPECT_TRUE(Info(0, 0).isBreak);
    // The next panel stands for its own row at once, so that the ball that reaches it is scored.
    const Ref<QuestPinballObject> second = Info(0, 1).panel;
    // No frame has run since the hit, so the next panel must be made within the hit call itself
    // and not after the break animation.
    ASSERT_TRUE(second);
    EXPECT_EQ(m_made, (std::vector<int>{300, 500}));
    EXPECT_EQ(m_Quest->HitPinballPanel(first, Vector3::Zero, Vector3::Zero), nullptr);  // gone for good
    const PinballPanelInfo* next = m_Quest->HitPinballPanel(second, Vector3(0, 5, 55), Vector3(0, 0, 30));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->data.point, 500);
    EXPECT_TRUE(Info(0, 1).isBreak);
    // The second hit used up the group's last row, so the factory was not called a third time.
    EXPECT_EQ(m_made.size(), 2u);  // an emptied group stays empty
    RunSeconds(1.5f);
    EXPECT_FALSE(first);  // a broken panel goes once its fragments have faded
}

TEST_F(QuestPinballManagerTest, APanelThatDoesNotBreakComesBackForTheSameRowAfterEveryHit) {
    Select({Row(0, 0, 200, 0, 400, 5000)});
    for (int i = 0; i < 3; ++i) {
        // This is a copy of the reference, taken before the hit, so that the comparison below can
        // tell the replacement from the panel that was struck.
        const Ref<QuestPinballObject> panel = Info(0, 0).panel;
        const PinballPanelInfo* hit = m_Quest->HitPinballPanel(panel, Vector3::Zero, Vector3::Zero);
        ASSERT_TRUE(hit);
        EXPECT_FALSE(hit->isBreak);
        EXPECT_NE(Info(0, 0).panel, panel);
    }
    // One panel from the setup and one after each of the three hits.
    EXPECT_EQ(m_made, (std::vector<int>{200, 200, 200, 200}));
    EXPECT_EQ(m_Quest->HitPinballPanel(nullptr, Vector3::Zero, Vector3::Zero), nullptr);
}

TEST(QuestPinballFlyTest, ABallThatWillMissEndsItsPlayAsSoonAsItCannotReachAPanel) {
    struct Case {
        int total, alive;
        float distanceSqr;
        int maxHeightFrame;
        float height;
        bool foul;
        bool over;
    };
    // A reach of 100 (10 m) and a lowest panel at 2 m.
    for (const Case& c : {Case{90, 30, 50, 60, 5, false, false}, Case{90, 91, 50, 60, 5, false, true},
                          Case{90, 30, 101, 60, 5, false, true}, Case{90, 60, 50, 60, 2, false, true},
                          Case{90, 59, 50, 60, 1, false, false}, Case{90, 30, 50, 60, 5, true, true}}) {
        // In order: a ball in reach plays on; frame 91 of 90 is past its flight; a squared
        // distance of 101 is beyond the reach of 100; at its peak frame 60 a height of 2 is no
        // longer above the lowest panel. At frame 59 even a height of 1 plays on, because the ball
        // is still rising. A foul ends the play whatever the other values are.
        EXPECT_EQ(QuestBattingStateFlyPinball::IsMissOver(c.total, c.alive, c.distanceSqr, 100, c.maxHeightFrame,
                                                          c.height, 2, c.foul),
                  c.over)
            << c.total << " " << c.alive << " " << c.distanceSqr << " " << c.height << " " << c.foul;
    }
}

TEST(QuestPinballFlyTest, TheCameraFollowsAHighBallByItsFateAndTracesALowOne) {
    using Work = QuestBattingStateFlyPinball::CameraWorkType;
    // A ball counts as high only above 10, so a height of exactly 10 gives the last case its
    // Orthodox camera although the flag is set. For a high ball the flag alone is enough to pan;
    // without it the depth must exceed 10, so 11 pans and 10 gets the side camera.
    EXPECT_EQ(QuestBattingStateFlyPinball::ChooseCameraWork(true, Vector3(0, 11, 5)), Work::PanCamera);
    EXPECT_EQ(QuestBattingStateFlyPinball::ChooseCameraWork(false, Vector3(0, 11, 11)), Work::PanCamera);
    EXPECT_EQ(QuestBattingStateFlyPinball::ChooseCameraWork(false, Vector3(0, 11, 10)), Work::SideCamera);
    EXPECT_EQ(QuestBattingStateFlyPinball::ChooseCameraWork(true, Vector3(0, 10, 30)), Work::Orthodox);
}

TEST(QuestBattingScoreTest, CombosPayByTheirLengthAndDistancesByTheMetre) {
    EXPECT_EQ(QuestBattingStateFlyMeet::CalcComboScore(1), 0);
    // A single hit earns no combo; the third in a row adds 200 to the 300 for the ball.
    EXPECT_EQ(300 + QuestBattingStateFlyMeet::CalcComboScore(3), 500);  // third fair ball in a row
    // A 120 m home run after two home runs.
    EXPECT_EQ(QuestBattingStateFlyPowerful::GetBaseScore(120) + QuestBattingStateFlyPowerful::CalcComboScore(3), 1500);
    // 95 m without a combo pays 950, ten points a metre. At that rate the 120 m above pays 1200,
    // and the combo of three brings the remaining 300.
    EXPECT_EQ(QuestBattingStateFlyPowerful::GetBaseScore(95) + QuestBattingStateFlyPowerful::CalcComboScore(0), 950);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST(QuestPitchingScoreTest, StruckOutPaysEachPanelItsComboAndTheTriesLeft) {
    // Two panels with one pitch, the combo at 1 and 2: 400 and 50.
    EXPECT_EQ(QuestBattingStatePitchingStruck::CalcBaseScore(2), 400);
    // The list has one entry for each panel, holding the combo it was broken at, and their bonuses
    // are summed. An empty list, a pitch that broke nothing, gives 0.
    EXPECT_EQ(QuestBattingStatePitchingStruck::CalcComboScore({1, 2}), 50);
    // One more on the next pitch, the combo at 3.
    EXPECT_EQ(QuestBattingStatePitchingStruck::CalcBaseScore(1) + QuestBattingStatePitchingStruck::CalcComboScore({3}),
              300);
    EXPECT_EQ(QuestBattingStatePitchingStruck::CalcComboScore({}), 0);
    // The last panels on the fourth pitch of ten: seven tries are left, this one among them.
    EXPECT_EQ(QuestBattingStatePitchingStruck::CalcRestScore(7), 2100);
    // Sniper: the third hit in a row adds 100 to the target's points.
    EXPECT_EQ(QuestBattingStatePitchingSniper::CalcComboScore(3), 100);
    EXPECT_EQ(QuestBattingStatePitchingSniper::CalcComboScore(1), 0);
}

TEST(QuestPitchingRulesTest, ThePerfectWindowGrowsWithTheRowsLengthAndTheWeakAreasDecideThePitch) {
    const std::vector<float> table = QuestBattingStateStartPerfectPitch::TimingTable(40);
    ASSERT_EQ(table.size(), 4u);
    // The table has one window for each of four grades of timing, in this case a narrower first
    // one and three equal ones.
    EXPECT_FLOAT_EQ(table[0], 0.075f);
    for (size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(table[i], 0.12f);
    using Result = QuestBattingStatePitchingWeakPoint::Result;
    using Area = StrikezoneAreaAttribute;
    EXPECT_EQ(QuestBattingStatePitchingWeakPoint::Judge(true, Area::Week), Result::Success);
    EXPECT_EQ(QuestBattingStatePitchingWeakPoint::Judge(true, Area::Normal), Result::Foul);
    EXPECT_EQ(QuestBattingStatePitchingWeakPoint::Judge(true, Area::Well), Result::Failed);
    // The area matters only when the first argument is true: with false, even the area that
    // otherwise succeeds gives Failed.
    EXPECT_EQ(QuestBattingStatePitchingWeakPoint::Judge(false, Area::Week), Result::Failed);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using QuestSniperManagerTest = ::Testing::EngineTest;

// The stage's sniper list stays empty. Stepping to the next target then has no count to wrap
// around, so the call must leave the index at 0 and show nothing.
TEST_F(QuestSniperManagerTest, AStageWithoutTargetsShowsNoneAndHasNoCycleToStep) {
    const Ref<InGameQuestManager> quest = SceneObject::Create("Quest")->AddComponent<InGameQuestManager>();
    auto stage = std::make_shared<QuestStageModel>();
    stage->mission = std::make_shared<QuestMissionModel>();
    stage->mission->modeType = QuestModeType::Sniper;
    quest->SetupSelectMission(nullptr, stage);
    quest->LoadSniperObject();
    EXPECT_FALSE(quest->CurrentSniperObject());
    quest->FireNextSniperPanel();
    EXPECT_FALSE(quest->CurrentSniperObject());
    EXPECT_EQ(quest->SniperIndex(), 0);
    EXPECT_FALSE(quest->HitSniperPanel(nullptr, Vector3::Zero));
}

}  // namespace
}  // namespace Korvex
