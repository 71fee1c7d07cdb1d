/*
 * Feeds hand-built quest records to PinballViewerManager and checks the name lists, font size and
 * panel objects it derives from them. The stadium master data goes in before the areas, because
 * area names are looked up there by stadium id.
 */
#include <memory>
#include <vector>

#include "src/data/records/QuestRecords.h"
#include "src/tools/viewers/PinballViewer.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

QuestStageModel Stage(int number, QuestModeType mode, int panels) {
    QuestStageModel stage;
    stage.stage = number;
    stage.mission = std::make_shared<QuestMissionModel>();
    stage.mission->modeType = mode;
    // The panels are default entries; only their number is chosen.
    stage.pinball.resize(static_cast<size_t>(panels));
    return stage;
}

class PinballViewerTest : public ::Testing::EngineTest {
protected:
    PinballViewerTest() { m_Viewer = SceneObject::Create("Viewer")->AddComponent<PinballViewerManager>(); }

    Ref<PinballViewerManager> m_Viewer;
};

TEST_F(PinballViewerTest, AreasAreNamedAfterTheirFirstStadiumAndOnlyPinballStagesAreListed) {
    m_Viewer->SetMasterStadiums({{.id = 7, .name = "港町球場"}, {.id = 9, .name = "山の上球場"}});
    QuestAreaModel first{.areaId = 1, .stadium = {{.stadiumId = 9}, {.stadiumId = 7}}};
    QuestAreaModel second{.areaId = 2, .stadium = {{.stadiumId = 7}}};
    m_Viewer->SetupArea({first, second});
    EXPECT_EQ(m_Viewer->AreaNames(), (std::vector<std::string>{"山の上球場", "港町球場"}));
    // The listed id is that of the area's first stadium, 9, and not its areaId, 1.
    EXPECT_EQ(m_Viewer->Areas().front().id, 9U);

    QuestPositionModel three{.position = 3};
    three.stage = {Stage(1, QuestModeType::Meet, 0), Stage(2, QuestModeType::Pinball, 2)};
    QuestPositionModel four{.position = 4};
    four.stage = {Stage(1, QuestModeType::Pinball, 1)};
    m_Viewer->SetupStage({three, four});
    // A name is the position and the stage's own number, so dropping the Meet stage 1 still leaves
    // "3-2" and not "3-1".
    EXPECT_EQ(m_Viewer->StageNames(), (std::vector<std::string>{"3-2", "4-1"}));
    // An area without pinball stages leaves an empty list in place of the last.
    m_Viewer->SetupStage({QuestPositionModel{.position = 1}});
    EXPECT_TRUE(m_Viewer->StageNames().empty());
}

TEST_F(PinballViewerTest, TheFontFollowsTheScreensWidthAndItsOrientation) {
    // The sizes fit 29 per 1920 pixels of the longer side, rounded: 1280 gives 19.3, so 19, and
    // 854 gives 12.9, so 13.
    EXPECT_EQ(m_Viewer->GetSkin(1920, 1080), 29);
    EXPECT_EQ(m_Viewer->GetSkin(1080, 1920), 29);
    EXPECT_EQ(m_Viewer->GetSkin(720, 1280), 19);
    EXPECT_EQ(m_Viewer->GetSkin(854, 480), 13);
}

TEST_F(PinballViewerTest, BuildingAStageReplacesThePanelsOfTheLast) {
    m_Viewer->ApplyPinball(0);
    const Ref<SceneObject> first = m_Viewer->PanelRoot();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Root");
    m_Viewer->ApplyPinball(0);
    // The frame lets the old root's destruction take effect, after which the Ref held to it tests
    // false.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(m_Viewer->PanelRoot());
}

}  // namespace
}  // namespace Korvex
