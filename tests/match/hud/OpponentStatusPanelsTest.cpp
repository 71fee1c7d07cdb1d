/*
 * Tests two small panels about the opponent: a connecting text that appears after a delay and
 * animates its dots, and a set of markers of which one shows who controls the other side. The
 * fixture adds the text table and a match manager before any panel is made. The first panel is
 * checked against the clock, the second by changing the game mode and control type and asking it
 * to update.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/players/UIInGameOpponentStepInStatus.h"
#include "src/match/hud/players/UIInGamePVPConnectStatus.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

using Status = InGameUtility::OpponentStepInStatus;

/// The connecting word and the opponent's step-in marker from their templates, over a real score book, a text table
/// and a match manager.
class OpponentStatusPanelsTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // Loaded first, because the texts that the connecting panel shows are read from the table.
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        SceneObject::Create("Manager")->AddComponent<InGameManager>();
    }

    template <class T>
    Ref<T> Make(const char* path) {
        const Ref<T> panel = Instantiate(Engine::Resources::Load<SceneObject>(path))->GetComponent<T>();
        if (panel) panel->Setup();
        return panel;
    }
};

TEST_F(OpponentStatusPanelsTest, TheConnectingWordWaitsAMomentThenGrowsItsDotsEverySecond) {
    const Ref<UIInGamePVPConnectStatus> panel = Make<UIInGamePVPConnectStatus>("Prefabs/UI/UIPvPConnectDialog");
    ASSERT_TRUE(panel);
    const std::string base = panel->BaseText();
    const std::string dot = panel->SurfixText();
    ASSERT_FALSE(dot.empty());
    EXPECT_TRUE(base.ends_with(dot)) << "the base text ends in one dot already";
    const Ref<Engine::Label> label = panel->Object().Find("Root/Text")->GetComponent<Engine::Label>();

    panel->Show();
    RunSeconds(0.5F);
    panel->Hide();
    // The panel would have appeared within this second if Hide had not cancelled the pending show.
    RunSeconds(1.0F);
    EXPECT_FALSE(panel->IsShow()) << "a short wait shows nothing";

    // The delay starts afresh with each Show: nothing at 0.6 s, visible by 0.8 s.
    panel->Show();
    RunSeconds(0.6F);
    EXPECT_FALSE(panel->IsShow());
    RunSeconds(0.2F);  // 0.8 s: shown, its timer started at the show
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(label->Text(), base);
    // One second holds three states, the base, one more dot and two more, so the checks move on by
    // about a third of a second each.
    RunSeconds(0.4F);
    EXPECT_EQ(label->Text(), base + dot);
    RunSeconds(0.33F);
    EXPECT_EQ(label->Text(), base + dot + dot);
    RunSeconds(0.33F);
    EXPECT_EQ(label->Text(), base) << "back to the base every second";
}

TEST_F(OpponentStatusPanelsTest, TheStepInMarkerShowsWhoPlaysTheOpponentsSide) {
    const Ref<UIInGameOpponentStepInStatus> panel =
        Make<UIInGameOpponentStepInStatus>("Prefabs/UI/UIOpponentStepInStatus");
    ASSERT_TRUE(panel);
    // Collects all active markers, so comparing with a single entry also proves that the others
    // are off.
    const auto shown = [&] {
        std::vector<Status> out;
        for (const Status status : {Status::Player, Status::Manager, Status::Offline, Status::Cpu}) {
            if (panel->Marker(status)->ActiveSelf()) out.push_back(status);
        }
        return out;
    };
    EXPECT_TRUE(shown().empty()) << "no marker before the first status";
    EXPECT_EQ(panel->ControlType(), UserControlType::None);

    InGameManager::GameSettings()->MainGameMode = MainGameMode::Pvp;
    panel->UpdateText(UserControlType::Both);
    EXPECT_EQ(shown(), std::vector<Status>{Status::Player});
    panel->UpdateText(UserControlType::None);
    EXPECT_EQ(shown(), std::vector<Status>{Status::Manager}) << "the other client is still connected";

    // The same control type gave Player in Pvp; the mode alone turns it into Cpu.
    InGameManager::GameSettings()->MainGameMode = MainGameMode::Cpu;
    panel->UpdateText(UserControlType::Both);
    EXPECT_EQ(shown(), std::vector<Status>{Status::Cpu});
}

TEST_F(OpponentStatusPanelsTest, TheStepInMarkerIsSeenOnlyWithTheScouter) {
    const Ref<UIInGameOpponentStepInStatus> panel =
        Make<UIInGameOpponentStepInStatus>("Prefabs/UI/UIOpponentStepInStatus");
    panel->Show();
    RunFrames(1);
    // The panel has been shown but stays transparent, so visibility here hangs on alpha and not on
    // Show alone.
    EXPECT_EQ(panel->Alpha(), 0.0F) << "no registry, so no scouter";
}

}  // namespace
}  // namespace Korvex::Testing
