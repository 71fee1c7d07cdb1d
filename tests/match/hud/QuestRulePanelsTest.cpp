/*
 * Opens the quest's rule sheet, its rule button and the title belt for a pinball mission and
 * checks their texts, layers and visibility. The mission is placed in an InGameQuestManager during
 * SetUp, and the panels show its texts without being handed the mission themselves. The rule panel
 * has two forms, a delayed sheet closed with OK and a dialog closed with Close, and each calls
 * back when it is closed. FileManager's main mode is shared state that the button's test changes,
 * and TearDown sets it back.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "src/data/baseball/GameSpec.h"
#include "src/data/storage/FileManager.h"
#include "src/match/hud/quest/UIQuestBattingRule.h"
#include "src/match/hud/quest/UIQuestBattingStart.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

/// The rule sheet and rule button from their templates, for a pinball mission of 10 tries and a norma of 500.
class QuestRulePanelsTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        auto stage = std::make_shared<QuestStageModel>();
        stage->mission = std::make_shared<QuestMissionModel>();
        stage->mission->modeType = QuestModeType::Pinball;
        stage->mission->tryMax = 10;
        stage->mission->achievement = 500;
        stage->mission->missionName = "パネルを500点ぶん打ち抜け";
        stage->mission->ruleText1 = "パネルを狙って打とう";
        // Mixes both kinds of placeholder: the numbered ones take the line and the mode, the named
        // ones the tries and the norma.
        stage->mission->ruleText2 = "{0}行目 モード{1}: <try>球で<achieve>点";
        stage->mission->ruleText3 = "残り<try>球";
        m_Quest = SceneObject::Create("Quest")->AddComponent<InGameQuestManager>();
        // Must happen before a test opens a panel, because Open and Show are given no mission.
        m_Quest->SetCurrentMissionInfo(std::make_shared<QuestMissionInfo>(stage, nullptr));
    }
    // The main mode is static and would otherwise carry over to the next test. It is reset before
    // the base class takes its own state down.
    void TearDown() override {
        FileManager::SetMainMode(MainGameMode::Match);
        RulesFixture::TearDown();
    }

    // Setup is called here so that no test can forget it. A prefab that does not load gives null,
    // which the caller has to assert.
    template <class T>
    Ref<T> Make(const char* path) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        if (panel) panel->Setup();
        return panel;
    }
    // The path must exist in the template, since the object found is dereferenced directly.
    static bool Active(const Ref<UIQuestBattingRule>& rule, const char* path) {
        return rule->Object().Find(path)->ActiveSelf();
    }

    Ref<InGameQuestManager> m_Quest;
};

TEST_F(QuestRulePanelsTest, ARuleLineTakesItsNumberTheModeTheTriesAndTheNorma) {
    struct Case {
        const char* src;
        int line;
        const char* shown;
    };
    // The line number varies, while tries, norma and mode stay at 10, 500 and 30. In the first
    // case {0} becomes 2 and {1} becomes 30. The second shows that a repeated placeholder is
    // replaced at each place.
    const Case cases[] = {
        {"{0}行目 モード{1}: <try>球で<achieve>点", 2, "2行目 モード30: 10球で500点"},
        {"<try>/<try> <achieve><achieve>", 1, "10/10 500500"},
        {"そのまま", 3, "そのまま"},
        // A text that is no pattern comes through as it stands, its placeholders still replaced.
        {"{ <try>", 1, "{ 10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIQuestBattingRule::ConvertRuleMessage(c.src, 10, 500, 30, c.line), c.shown) << c.src;
    }
}

TEST_F(QuestRulePanelsTest, AsASheetTheRulesOpenAfterTheDelayWithOkAndOkHandsOnOnce) {
    const Ref<UIQuestBattingRule> rule = Make<UIQuestBattingRule>("Prefabs/UI/UIQuestBattingRule");
    ASSERT_TRUE(rule);
    int closed = 0;
    // False asks for the sheet, which appears after a delay of half a second.
    rule->Open(false, 0.5f, [&closed] { ++closed; });
    // Read during the delay: the texts are filled by Open and do not wait for the sheet to appear.
    // The 2 is the line's own number.
    EXPECT_EQ(rule->Object().Find("Root/Pivot/Lines/Line2")->GetComponent<Engine::Label>()->Text(),
              "2行目 モード30: 10球で500点");
    EXPECT_EQ(rule->Object().Find("Root/Pivot/Lines/Line3")->GetComponent<Engine::Label>()->Text(), "残り10球");
    // 0.3 seconds is short of the delay, and the next 0.3 bring the time to 0.6, just past it.
    RunSeconds(0.3f);
    EXPECT_FALSE(rule->IsShow());
    RunSeconds(0.3f);
    EXPECT_TRUE(rule->IsShow());
    EXPECT_TRUE(Active(rule, "Root/Pivot/Ok"));
    EXPECT_FALSE(Active(rule, "Root/Pivot/Close"));
    EXPECT_FALSE(Active(rule, "Root/Back"));
    EXPECT_TRUE(rule->Object().Find("Root/Pivot")->LocalPosition().Equals(UIQuestBattingRule::StandardPos));
    EXPECT_EQ(rule->Object().Layer(), GameSpec::Layer_UI);
    rule->OnPushOk();
    // The second press must not reach the callback again, so the counter stays at 1.
    rule->OnPushOk();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rule->IsDialogOpen());
}

TEST_F(QuestRulePanelsTest, AsADialogTheRulesTakeTheSystemLayerUntilClosedAndAClosedPanelIgnoresClose) {
    const Ref<UIQuestBattingRule> rule = Make<UIQuestBattingRule>("Prefabs/UI/UIQuestBattingRule");
    ASSERT_TRUE(rule);
    int closed = 0;
    // Closes a panel that was never opened, so there is neither a callback to run nor a layer to
    // restore.
    rule->Close();
    EXPECT_EQ(rule->Object().Layer(), GameSpec::Layer_UI) << "closing a panel that is not open changes nothing";
    rule->Open(true, 0, [&closed] { ++closed; });
    // The layer changes inside Open, before any frame has run, and lifts the dialog from the UI
    // layer to the system one.
    EXPECT_EQ(rule->Object().Layer(), GameSpec::Layer_UISystem);
    RunFrames(2);
    EXPECT_TRUE(rule->IsShow());
    EXPECT_TRUE(Active(rule, "Root/Back"));
    EXPECT_TRUE(Active(rule, "Root/Pivot/Close"));
    EXPECT_FALSE(Active(rule, "Root/Pivot/Ok"));
    EXPECT_TRUE(rule->Object().Find("Root/Pivot")->LocalPosition().Equals(UIQuestBattingRule::DialogPos));
    rule->Close();
    // The callback and the return to the UI layer happen within Close itself. Hiding takes longer,
    // so IsShow is checked only after a second has passed.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rule->Object().Layer(), GameSpec::Layer_UI);
    RunSeconds(1.0f);
    EXPECT_FALSE(rule->IsShow());
}

TEST_F(QuestRulePanelsTest, TheRuleButtonStaysHiddenInTheCareer) {
    const Ref<UIQuestBattingRuleConfirm> button =
        Make<UIQuestBattingRuleConfirm>("Prefabs/UI/UIQuestBattingRuleConfirm");
    ASSERT_TRUE(button);
    FileManager::SetMainMode(MainGameMode::Career);
    // The mode is looked up at each Show: the same button is refused in the career and appears
    // after the switch to the quest mode.
    button->Show();
    EXPECT_FALSE(button->IsShow());
    FileManager::SetMainMode(MainGameMode::Quest);
    button->Show();
    EXPECT_TRUE(button->IsShow());
}

TEST_F(QuestRulePanelsTest, TheTitleBeltShowsTheMissionUnderItsModesTitle) {
    using Effect = InGameQuestManager::EffectType;
    // The mode is optional because a mission may have none; that case falls back to the title of
    // the Struck mode.
    const std::pair<std::optional<QuestModeType>, Effect> cases[] = {
        {QuestModeType::Pinball, Effect::TitlePinball},
        {QuestModeType::Meet, Effect::TitleMeet},
        {QuestModeType::Powerful, Effect::TitlePowerful},
        {QuestModeType::Sniper, Effect::TitleSniper},
        {QuestModeType::PerfectPitch, Effect::TitlePerfectPitch},
        {QuestModeType::WeakPoint, Effect::TitleWeakPoint},
        {QuestModeType::Bunt, Effect::TitleBunt},
        {QuestModeType::Struck, Effect::TitleStruck},
        {std::nullopt, Effect::TitleStruck}};
    for (const auto& [mode, effect] : cases) EXPECT_EQ(UIQuestBattingStart::TitleEffectOf(mode), effect);

    const Ref<UIQuestBattingStart> start = Make<UIQuestBattingStart>("Prefabs/UI/UIQuestBattingStart");
    ASSERT_TRUE(start);
    // The subtitle checked below is the mission's name from SetUp, found through the manager.
    start->Show();
    EXPECT_TRUE(start->IsShow());
    EXPECT_TRUE(start->Object().Find("Root/Belt")->ActiveSelf());
    EXPECT_EQ(start->Object().Find("Root/Belt/SubTitle")->GetComponent<Engine::Label>()->Text(),
              "パネルを500点ぶん打ち抜け");
}

}  // namespace
}  // namespace Korvex::Testing
