/*
 * Exercises the scouter panel in two settings: among the match's full set of screens, with effect
 * marks from the game's bundle, and as a prefab on its own, where the boxes of its widgets are
 * measured. The fixture builds the panels through InGameUI, so the scouter already has its soul
 * marks when a test body starts. The layout test makes its own copy and leaves the fixture's panel
 * alone.
 */
#include <string>

#include "engine/assets/Resources.h"
#include "src/core/time/TimeManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/players/UIScouter.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex::Testing {
namespace {

/// The match's panels with the registry's effect marks from the game's own effect bundle.
class UIScouterTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The bundle goes in before the panels are built, because the soul marks are made along
        // with them. A failed load ends SetUp here, and the test body is then not run.
        ASSERT_TRUE(m_Bundles.Load({"Effects/ef-InGame"}));
        SceneObject::Create("Time")->AddComponent<TimeManager>();
        m_UI = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchScreens"))->GetComponent<InGameUI>();
        m_UI->SetupInitialize();
        m_UI->Setup();
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<InGameUI> m_UI;
};

TEST_F(UIScouterTest, ANewDownMarkFollowsTheFlagFromItsFirstDrawing) {
    const Ref<UIScouter> scouter = m_UI->GetUIScouter();
    ASSERT_TRUE(scouter);
    // Starting from both values catches a mark that ignores the flag on the first call: with down
    // false it must begin hidden and appear on the second call, with down true the reverse.
    for (const bool down : {false, true}) {
        const Ref<SceneObject> parent = SceneObject::Create("EfPower");
        UIScouter::SetupParameterEffect(parent, down);
        ASSERT_EQ(parent->Children().size(), 1U);
        EXPECT_EQ(parent->Children().front()->ActiveSelf(), down) << "first drawing, down " << down;
        UIScouter::SetupParameterEffect(parent, !down);
        EXPECT_EQ(parent->Children().size(), 1U) << "the mark is made once";
        EXPECT_EQ(parent->Children().front()->ActiveSelf(), !down);
    }
    // Each half's soul mark was made at creation, and waits switched off.
    EXPECT_EQ(scouter->My().Common.EfSoul->Children().size(), 1U);
    EXPECT_FALSE(scouter->My().Common.EfSoul->ActiveSelf());
    scouter->SetupCharacter();
    EXPECT_TRUE(scouter->My().Common.IsChangeCharacter);
    EXPECT_TRUE(scouter->Opponent().Common.IsChangeCharacter);
}

TEST_F(UIScouterTest, EveryPartOfAPlayersPanelLiesInsideItsPlate) {
    // The four-star rarity picture stood out past the plate's right edge.
    const Ref<SceneObject> scouter = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIScouter"));
    ASSERT_TRUE(scouter);
    for (const std::string half : {"Root/My", "Root/Opponent"}) {
        const Engine::Rect plate = ::Testing::WidgetBox(scouter, half + "/Plate");
        for (const char* part : {"Pos", "Order", "Name", "Lv", "Level", "Rarity", "SoulWord", "Soul"}) {
            const Engine::Rect box = ::Testing::WidgetBox(scouter, half + "/" + part);
            // Edges are inclusive, so a part flush with its plate passes. EXPECT lets the loop go
            // on after a failure and name each part that sticks out.
            EXPECT_TRUE(box.XMin() >= plate.XMin() && box.XMax() <= plate.XMax() && box.YMin() >= plate.YMin() &&
                        box.YMax() <= plate.YMax())
                << half << "/" << part << " " << ::Testing::Describe(box) << " in " << ::Testing::Describe(plate);
        }
    }
}

}  // namespace
}  // namespace Korvex::Testing
