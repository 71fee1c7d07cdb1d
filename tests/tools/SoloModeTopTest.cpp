/*
 * Runs the solo-match set-up panel from the real DebugTopMenu prefab. Settings flow in a loop:
 * Open reads them from FileManager, the arrow handlers change the panel's own choice, and
 * DebugTopMenuScene::OnSoloModeResult writes the choice back for the match. Tests therefore store
 * values first, then open, then push. The carousel is animated, so stadium pushes are spaced out
 * by simulated time.
 */
#include <map>

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/tools/menu/DebugTopMenuScene.h"
#include "src/tools/menu/UISoloModeTop.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

/// The solo-match set-up as the developers' menu holds it.
class SoloModeTopTest : public ::Testing::EngineTest {
protected:
    SoloModeTopTest() {
        // The data and message managers are created before the menu, so they exist by the time its
        // components come to life.
        m_Data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/DebugTopMenu");
        m_Menu = Instantiate(source);
        // The panel starts hidden, so the search has to include inactive objects.
        m_UI = m_Menu->GetComponentInChildren<UISoloModeTop>(Inactive::Include);
    }

    void Open() {
        // The callback only records the result; Open then gets a second of simulated time to
        // finish.
        m_UI->Open([this](UISoloModeTop::Result result, CardPtr) { m_Results.push_back(result); });
        RunSeconds(1);
    }
    std::string Text(const char* path) const {
        return m_UI->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
    /// Presses a stadium arrow and lets the carousel settle on the next slot.
    void Step(bool plus, int times = 1) {
        for (int i = 0; i < times; ++i) {
            plus ? m_UI->OnPushPlusStadium() : m_UI->OnPushMinusStadium();
            RunSeconds(1);
        }
    }
    // This is the entry on show, which is Unknown for the random stadium. SelectedField, in
    // contrast, draws a real stadium when the random entry is chosen.
    FieldType Selected() const { return m_UI->SelectedFieldId(); }

    Ref<GlobalDataManager> m_Data;
    Ref<SceneObject> m_Menu;
    Ref<UISoloModeTop> m_UI;
    std::vector<UISoloModeTop::Result> m_Results;
};

TEST_F(SoloModeTopTest, TheStadiumListHoldsEveryMemberInOrderOfValueWithTwelveTwice) {
    const std::vector<FieldType> list = UISoloModeTop::StadiumList();
    // The 24 entries are Unknown, 1 to 11, 12 twice, and 101 to 110: 1 + 11 + 2 + 10.
    ASSERT_EQ(list.size(), 24U);
    EXPECT_EQ(list.front(), FieldType::Unknown);
    EXPECT_EQ(static_cast<int>(list[12]), 12);
    EXPECT_EQ(static_cast<int>(list[13]), 12);
    EXPECT_EQ(static_cast<int>(list[14]), 101);
    EXPECT_EQ(static_cast<int>(list.back()), 110);
}

TEST_F(SoloModeTopTest, WithNothingStoredItOpensAtNineInningsBattingFirstByDayOnTheRandomStadium) {
    ASSERT_TRUE(m_UI);
    EXPECT_FALSE(m_UI->IsShow());
    Open();
    EXPECT_TRUE(m_UI->IsShow());
    EXPECT_EQ(Text("Root/Inning/Value"), "9");
    EXPECT_EQ(Text("Root/First/Value"), "先攻");
    EXPECT_EQ(Text("Root/Time/Value"), "デイゲーム");
    EXPECT_EQ(Selected(), FieldType::Unknown);
    EXPECT_TRUE(m_UI->IsBattingFirst());
    EXPECT_EQ(m_UI->selectedSkyType(), SkyType::Day_Sunny);
}

TEST_F(SoloModeTopTest, TheRandomStadiumIsNeverZeroAndTwelveComesTwiceAsOften) {
    Open();
    Engine::Random::Seed(7);
    std::map<int, int> drawn;
    // Without the random entry 23 entries remain, so each expects 1000 draws and the doubled 12
    // expects 2000. The 22 distinct ids are 1 to 12 and 101 to 110. The tolerance of a sixth, 166
    // or 333, is more than five standard deviations, and the seed makes the run repeatable.
    constexpr int kDraws = 23000;
    for (int i = 0; i < kDraws; ++i) ++drawn[static_cast<int>(m_UI->SelectedField())];
    EXPECT_EQ(drawn.count(0), 0U);
    EXPECT_EQ(drawn.size(), 22U);
    for (const auto& [id, count] : drawn) {
        const int expected = id == 12 ? 2000 : 1000;
        EXPECT_NEAR(count, expected, expected / 6) << "stadium " << id;
    }
}

TEST_F(SoloModeTopTest, InningsAndTheTwoTogglesWrap) {
    Open();
    // The panel opens at 9, the top of the range, so the first push already wraps to 1.
    m_UI->OnPushPlusInning();
    EXPECT_EQ(Text("Root/Inning/Value"), "1");
    m_UI->OnPushMinusInning();
    EXPECT_EQ(Text("Root/Inning/Value"), "9");
    m_UI->OnPushMinusInning();
    EXPECT_EQ(Text("Root/Inning/Value"), "8");
    m_UI->OnPushMinusFirst();
    EXPECT_EQ(Text("Root/First/Value"), "後攻");
    m_UI->OnPushPlusFirst();
    EXPECT_EQ(Text("Root/First/Value"), "先攻");
    m_UI->OnPushPlusTime();
    EXPECT_EQ(Text("Root/Time/Value"), "ナイトゲーム");
    m_UI->OnPushMinusTime();
    EXPECT_EQ(Text("Root/Time/Value"), "デイゲーム");
}

TEST_F(SoloModeTopTest, AnotherStoredSkyLeavesTheLabelAndEitherButtonThenChoosesDay) {
    // Evening is neither of the two choices the buttons offer, but it is kept as the selection
    // until one of them is pushed.
    FileManager::SetSkyType(SkyType::Evening);
    Open();
    EXPECT_EQ(m_UI->selectedSkyType(), SkyType::Evening);
    m_UI->OnPushMinusTime();
    EXPECT_EQ(m_UI->selectedSkyType(), SkyType::Day_Sunny);
}

TEST_F(SoloModeTopTest, TheCarouselStepsThroughTheListAndWrapsBothWays) {
    // A stored 12 opens on the first of its two entries, index 12. One step reaches index 13,
    // which is 12 again, and the next reaches 101.
    FileManager::SetStageNo(FieldType::FukuokaDoom);
    Open();
    EXPECT_EQ(Selected(), FieldType::FukuokaDoom);
    Step(true);
    EXPECT_EQ(static_cast<int>(Selected()), 12);  // the second entry of 12
    Step(true);
    EXPECT_EQ(static_cast<int>(Selected()), 101);
    // From index 14 three steps back cross both entries of 12 and land on index 11.
    Step(false, 3);
    EXPECT_EQ(static_cast<int>(Selected()), 11);

    FileManager::SetStageNo(FieldType::LocalStudium2);
    // Opening again takes up the newly stored stage, here the last entry, index 23.
    Open();
    Step(true);
    EXPECT_EQ(Selected(), FieldType::Unknown);  // past 110 comes the random stadium
    Step(true);
    EXPECT_EQ(static_cast<int>(Selected()), 1);
    // The first step back goes from 1 to the random entry, and the second wraps to the end.
    Step(false, 2);
    EXPECT_EQ(Selected(), FieldType::LocalStudium2);
    // Many steps round the ring of slots keep the pictures and the selection in step.
    Step(true, 30);
    EXPECT_EQ(static_cast<int>(Selected()), 5);  // entry (23 + 30) mod 24
}

TEST_F(SoloModeTopTest, TheDecisionIsStoredForTheMatchAndBackStoresNothing) {
    const Ref<DebugTopMenuScene> scene = SceneObject::CreateInert("Scene")->AddComponent<DebugTopMenuScene>();
    // Gives the scene the same panel the test pushes, since the scene reads the decision from
    // there.
    SetField(*scene, "m_UI", m_UI);
    // These four differ from what the panel opens with when nothing is stored, so finding them
    // after the decision shows they passed through it intact.
    FileManager::SetStageNo(FieldType::TokyoDoom);
    FileManager::SetInning(3);
    FileManager::SetStartMode(StartMode::Home);
    FileManager::SetSkyType(SkyType::Night);
    Open();

    scene->OnSoloModeResult(UISoloModeTop::Result::Back, nullptr);
    // Back must leave the main mode as it was, while either Create result switches it to Solo.
    EXPECT_EQ(FileManager::GetMainMode(), MainGameMode::Match);

    const CardPtr starter = std::make_shared<UserCharaDataModel>();
    scene->OnSoloModeResult(UISoloModeTop::Result::CreateAllStar, starter);
    EXPECT_EQ(FileManager::GetMainMode(), MainGameMode::Solo);
    EXPECT_EQ(FileManager::GetIngameMode(), InGameMode::Normal);
    EXPECT_TRUE(m_Data->isAllStarGame());
    EXPECT_EQ(FileManager::GetStageNo(), FieldType::TokyoDoom);
    EXPECT_EQ(FileManager::GetInning(), 3);
    EXPECT_EQ(FileManager::GetStartMode(), StartMode::Home);
    EXPECT_EQ(FileManager::GetSkyType(), SkyType::Night);
    EXPECT_EQ(m_Data->SelectStarter(), starter);

    // The push turns Home into Away in the panel, and the next result stores it. Create also has
    // to clear the all-star flag that CreateAllStar set.
    m_UI->OnPushPlusFirst();
    scene->OnSoloModeResult(UISoloModeTop::Result::Create, starter);
    EXPECT_FALSE(m_Data->isAllStarGame());
    EXPECT_EQ(FileManager::GetStartMode(), StartMode::Away);
}

TEST_F(SoloModeTopTest, TheRandomChoiceGivesTheMatchARealStadium) {
    const Ref<DebugTopMenuScene> scene = SceneObject::CreateInert("Scene")->AddComponent<DebugTopMenuScene>();
    SetField(*scene, "m_UI", m_UI);
    Open();
    ASSERT_EQ(Selected(), FieldType::Unknown);
    // The stadium is drawn anew for each result, so one pass proves little. If Unknown could come
    // up once in 24 draws, fifty passes would still miss it about 12 times in 100.
    for (int i = 0; i < 50; ++i) {
        scene->OnSoloModeResult(UISoloModeTop::Result::Create, nullptr);
        EXPECT_NE(FileManager::GetStageNo(), FieldType::Unknown);
    }
}

TEST_F(SoloModeTopTest, BackSendsBackWithNoCardAndHides) {
    Open();
    m_UI->OnPushBack();
    // Comparing the whole list also shows that the callback ran exactly once, and no frame is
    // needed for the panel to count as hidden.
    EXPECT_EQ(m_Results, std::vector<UISoloModeTop::Result>{UISoloModeTop::Result::Back});
    EXPECT_FALSE(m_UI->IsShow());
}

}  // namespace
}  // namespace Korvex::Testing
