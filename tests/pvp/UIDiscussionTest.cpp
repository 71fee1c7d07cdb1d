/*
 * Plays the discussion panel from its prefab in simulated time and checks which title and text it
 * shows and when its two callbacks run.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "src/pvp/UIDiscussion.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

class UIDiscussionTest : public ::Testing::EngineTest {};

TEST_F(UIDiscussionTest, TheNoticeGivesWayToTheVerdictAfterEightSecondsAndTheEndComesThreeLater) {
    const Ref<UIDiscussion> panel =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIDiscussion"))->GetComponent<UIDiscussion>();
    ASSERT_TRUE(panel);
    // Setup comes before the child objects are looked at; after it the result title is hidden.
    panel->Setup();
    SceneObject& root = panel->Object();
    const Ref<Engine::Label> label = root.Find("Root/Text")->GetComponent<Engine::Label>();
    const auto progressShown = [&root] { return root.Find("Root/ProgressTitle")->ActiveSelf(); };
    const auto resultShown = [&root] { return root.Find("Root/ResultTitle")->ActiveSelf(); };
    EXPECT_FALSE(resultShown());

    panel->Show();
    EXPECT_EQ(label->Text(), "");
    int results = 0;
    int completions = 0;
    // The verdict is handed over at the start but held back, so the label first shows the panel's
    // own notice.
    panel->Play("[ff2e2e]1アウト", [&results] { ++results; }, [&completions] { ++completions; });
    EXPECT_TRUE(progressShown());
    EXPECT_EQ(label->Text(), "通信環境の悪化により\n同期ずれが発生しました。");
    // The steps stop just short of each limit and then cross it: 7.9 and 8.1 seconds around the
    // verdict at 8, then 10.9 and 11.2 around the end at 11. Each callback must have run exactly
    // once.
    RunSeconds(7.9F);
    EXPECT_EQ(results, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(progressShown());
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(label->Text(), "[ff2e2e]1アウト");
    RunSeconds(2.8F);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.3F);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Korvex
