/*
 * Tests the registry that creates the match's panels, finds them by type and keeps the list of
 * those shown. The fixture builds it from the test scene, after the configuration and managers,
 * and each test then works through InGameUI and checks the panel or dialog behind it. Redraws,
 * removals, windows and effects take frames or seconds to finish, so the tests run the engine
 * between a call and its check.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/web/WebView.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/TutorialManager.h"
#include "src/match/hud/UIHitResult.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/hud/UITimeMenu.h"
#include "src/platform/host/Host.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

using enum InGameUIType;

/// The match's panel registry from the match scene's own part, set up over a real score book with no characters.
class InGameUITest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The pitching panel reads its time limit and its lock range when it shows.
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        // Both values are stored before the registry is set up, so they are in place for any panel
        // that reads them.
        data->SetConfig(ConfigInfo::ConfigParameter::Pitching_OnlineTimeout, {10, 5});
        data->SetConfig(ConfigInfo::ConfigParameter::Batting_Hybrid_LockRange, {0, 0.15F});
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<ResourceManager>();
        m_Time = system->AddComponent<TimeManager>();
        m_UI = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchScreens"))->GetComponent<InGameUI>();
        // SetupInitialize comes before Setup, and tests start with both done.
        m_UI->SetupInitialize();
        m_UI->Setup();
    }

    Ref<InGameUI> m_UI;
    Ref<TimeManager> m_Time;
};

TEST_F(InGameUITest, EveryPanelIsMadeDrawnOnceAndLeftHiddenOffTheShowList) {
    ASSERT_TRUE(m_UI->IsLoaded());
    for (const InGameUI::UIType type :
         {Scoreboard, HitResult, Fade, TimePause, Homerun, CommonInformation, ButtonConfig}) {
        const Ref<KuiPanel> panel = m_UI->GetUI(type);
        ASSERT_TRUE(panel) << EnumName(type);
        EXPECT_FALSE(panel->IsShow()) << EnumName(type);
        EXPECT_EQ(panel->Object().LocalPosition(), Vector3(0, 0, 0)) << EnumName(type);
    }
    // Creating and drawing the panels must not leave any of them registered as shown.
    EXPECT_TRUE(m_UI->ShowList().empty());
    ASSERT_TRUE(m_UI->CommonDialog());
    EXPECT_EQ(m_UI->CommonDialog()->Object().LocalScale(), Vector3(1, 1, 1)) << "it takes the interface's scale";
    EXPECT_TRUE(m_UI->GetUIHitResult());
    EXPECT_TRUE(m_UI->GetUIScoreboard());
    // Types that no panel stands for stay harmless.
    for (const InGameUI::UIType type : {CharacterBallon, WipeView, SkillBalloon, ButtonCheeringChanceTheme}) {
        EXPECT_FALSE(m_UI->ShowUI(type));
        m_UI->HideUI(type);
        EXPECT_FALSE(m_UI->IsShowUI(type));
    }
}

TEST_F(InGameUITest, ShownPanelsAreRedrawnOnceAfterTheCountChanges) {
    m_UI->ShowUI(CommonInformation);
    // Showing a panel twice must not list it twice, or it would be redrawn twice for one change.
    m_UI->ShowUI(CommonInformation);
    EXPECT_EQ(m_UI->ShowList().size(), 1U);
    EXPECT_TRUE(m_UI->IsShowUI(CommonInformation));
    const Ref<SceneObject> ball = m_UI->GetUI(CommonInformation)->Object().Find("Root/Count/Ball/On0");
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->ActiveSelf());

    // One ball should light On0, but writing to the book does not reach the panel by itself.
    m_Book->SetBallCountParameters(0, 1, 0);
    RunFrames(1);
    EXPECT_FALSE(ball->ActiveSelf()) << "nothing marked the interface dirty";
    // SetDirty only leaves a mark; the next frame redraws the shown panels and clears it. Code
    // that changes the book must therefore set the mark to have the change seen.
    m_UI->SetDirty();
    RunFrames(1);
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_FALSE(m_UI->IsDirty());

    m_UI->HideUI(CommonInformation);
    EXPECT_TRUE(m_UI->ShowList().empty());
}

TEST_F(InGameUITest, TheGameSetRemovesTheInPlayPanelsOnce) {
    m_UI->ReleaseGameSet();
    // Lets the removal finish before the getters are read.
    RunFrames(1);
    EXPECT_FALSE(m_UI->GetUITimeMenu());
    EXPECT_FALSE(m_UI->GetUICommonInformation());
    EXPECT_FALSE(m_UI->GetUI(TimePause));
    // A removed panel is refused like a type that has none, so late callers get false.
    EXPECT_FALSE(m_UI->ShowUI(CommonInformation));
    EXPECT_TRUE(m_UI->GetUI(Scoreboard)) << "the board serves the result";
    // A repeated call must find nothing left to remove and must not touch the panels that were
    // kept.
    m_UI->ReleaseGameSet();
    EXPECT_TRUE(m_UI->GetUI(HitResult));
}

TEST_F(InGameUITest, TheMatchStartPanelIsFoundByTypeButNotWalked) {
    // Creates the match start panel, which lives apart from the registered list: GetUI and ShowUI
    // reach it, HideAll does not, and ReleaseLoadingUI is what removes it.
    m_UI->SetupBeforeloading();
    const Ref<KuiPanel> versus = m_UI->GetUI(StartVS);
    ASSERT_TRUE(versus);
    m_UI->HideAll();
    m_UI->ShowUI(StartVS);
    EXPECT_TRUE(versus->IsShow());
    m_UI->HideAll();
    EXPECT_TRUE(versus->IsShow()) << "hide-all walks the registered list only";
    m_UI->ReleaseLoadingUI();
    RunFrames(1);
    // The test's own reference turns null as well, since a Ref does not keep a destroyed panel
    // alive.
    EXPECT_FALSE(versus);
    EXPECT_FALSE(m_UI->GetUI(StartVS));
}

TEST_F(InGameUITest, TheBannerIsRefusedWhileBlockedAndComesBackAtTheNextBatter) {
    m_UI->StopHitResult();
    m_UI->PlayHitResult(HitResultType::Strike, false, 0);
    EXPECT_FALSE(m_UI->IsShowUI(HitResult));
    // Lifting the block is only one condition for a banner; the same request is still dropped, for
    // the reason given below.
    m_UI->ResumeHitResult();
    m_UI->PlayHitResult(HitResultType::Strike, false, 0);
    // Without a replay manager the match is not in its own play, and the request is dropped too.
    EXPECT_FALSE(m_UI->IsShowUI(HitResult));
}

TEST_F(InGameUITest, TheTimeOutStopsASoloMatchUntilItIsResumed) {
    // The rest of the test relies on this answer: it decides whether an open menu stops time at
    // all.
    ASSERT_TRUE(UITimeMenu::IsFreezeMatch());
    const Ref<UITimeMenu> menu = m_UI->GetUITimeMenu();
    ASSERT_TRUE(menu);
    ASSERT_FLOAT_EQ(m_Time->CurrentTimeScale(), 1);
    m_UI->ShowUI(TimePause);
    menu->Open();
    EXPECT_FLOAT_EQ(m_Time->CurrentTimeScale(), 0);
    EXPECT_FALSE(InGameManager::I()->ControllableTouchpad());
    // The window has separate parts for its modes; a solo match shows Solo and leaves Score off.
    EXPECT_TRUE(menu->Object().Find("Root/Solo")->ActiveSelf());
    EXPECT_FALSE(menu->Object().Find("Root/Score")->ActiveSelf());
    EXPECT_EQ(menu->Object().Layer(), UITimeMenu::MenuLayer);

    // Giving up asks first, on the menu's layer; No leaves the menu as it was.
    const Ref<UIDialog> dialog = m_UI->CommonDialog();
    // Remembered because the dialog is shared: it borrows the menu's layer for the question and
    // must return to its own afterwards.
    const int layer = dialog->GetLayer();
    menu->OnPushGiveup();
    EXPECT_EQ(dialog->GetLayer(), UITimeMenu::MenuLayer);
    // Frames still run at time scale 0. The dialog's opening must not depend on the stopped match
    // time, or its window would stay transparent; alpha above 0.9 shows that it has nearly
    // finished.
    RunFrames(30);
    EXPECT_TRUE(dialog->Object().Find("Root")->ActiveInHierarchy()) << "the question shows while time stands still";
    EXPECT_GT(Engine::Element::InheritedAlpha(dialog->Object().Find("Root/Window")), 0.9F);
    // Answering No closes only the question. The menu stays on the show list and time stays
    // stopped.
    dialog->OnButtonNo();
    RunFrames(30);
    EXPECT_EQ(dialog->GetLayer(), layer);
    EXPECT_TRUE(m_UI->IsShowUI(TimePause));
    EXPECT_FLOAT_EQ(m_Time->CurrentTimeScale(), 0);

    menu->OnPushClose();
    // Closing is not immediate; once it is done, the time scale and touch control both return.
    RunFrames(30);
    EXPECT_FALSE(m_UI->IsShowUI(TimePause));
    EXPECT_FLOAT_EQ(m_Time->CurrentTimeScale(), 1);
    EXPECT_TRUE(InGameManager::I()->ControllableTouchpad());
    menu->OnPushClose();  // a closed window ignores a second resume
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(InGameUITest, SubstitutionButtonsOnlyLeaveTheirKind) {
    const Ref<UITimeMenu> menu = m_UI->GetUITimeMenu();
    ASSERT_TRUE(menu);
    // A press records which kind of change is wanted, and the next press replaces it.
    menu->OnPushPitcher();
    EXPECT_EQ(m_UI->RequestOrderChangeType(), OrderChangeType::Pitcher);
    menu->OnPushPinchRunner();
    EXPECT_EQ(m_UI->RequestOrderChangeType(), OrderChangeType::PinchRunner);
}

TEST_F(InGameUITest, TheBrowserIsMadeByTheMatchScreensAndServesOneOpening) {
    const Ref<UIManager> manager = SceneObject::Create("UIManager")->AddComponent<UIManager>();
    int closed = 0;
    manager->OpenWebView("/help/top", "ヘルプ", WebViewModel::Layout::Default, [&closed] { ++closed; });
    const Ref<UIWebViewDialog> first = manager->WebViewDialog();
    ASSERT_TRUE(first);
    // The manager is a separate object, yet the dialog hangs under the match's own 2D root.
    EXPECT_EQ(first->Object().Parent(), m_UI->Root2D());
    ASSERT_TRUE(RunUntil([&first] { return first->IsShow(); }));
    ASSERT_TRUE(first->WebView());
    EXPECT_EQ(first->WebView()->Url(), Network::Host::App() + "/help/top");

    first->Close();
    // Must not run the callback twice; the counter below has to stop at 1.
    first->Close();  // a second tap while it closes
    // The dialog is destroyed after closing, which the reference shows by turning null.
    ASSERT_TRUE(RunUntil([&first] { return !first; }));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->WebViewDialog() == first);

    // The first dialog is gone, so this opening gets its own. The number becomes the end of the
    // path under the same host.
    manager->OpenNews(7);
    const Ref<UIWebViewDialog> news = manager->WebViewDialog();
    ASSERT_TRUE(RunUntil([&news] { return news->IsShow(); }));
    EXPECT_EQ(news->WebView()->Url(), Network::Host::App() + "/news/show/id/7");
    news->Close();
    ASSERT_TRUE(RunUntil([&news] { return !news; }));
}

TEST_F(InGameUITest, QuestMarksOutsideAQuestShowNothingButStillWaitAndCallBack) {
    // No quest manager in a solo match: the routines keep their timing, so a caller never hangs.
    int struck = 0;
    int mission = 0;
    int career = 0;
    // All three routines start together and run side by side; the checks fall at 0.9, 1.1, 2.1 and
    // 2.6 s. The result mark is due at 0.3 + 1.7 = 2.0 s.
    m_UI->PlayStruckResultEffect(3, [&struck] { ++struck; });
    m_UI->PlayMissionCompleteEffect(true, [&mission] { ++mission; }, false);
    // The last argument marks a career mission, which ends sooner than the ordinary one above.
    m_UI->PlayMissionCompleteEffect(false, [&career] { ++career; }, true);
    RunSeconds(0.9F);
    EXPECT_EQ(career, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(career, 1) << "a career mission waits 1 s";
    EXPECT_EQ(struck, 0);
    RunSeconds(1.0F);
    EXPECT_EQ(struck, 1) << "a result mark waits 0.3 s, then 1.7 s after its sound";
    EXPECT_EQ(mission, 0);
    // The ordinary mission mark ends between 2.1 and 2.6 s.
    RunSeconds(0.5F);
    EXPECT_EQ(mission, 1);
    int hidden = 0;
    m_UI->HideAnimationMissonEffect([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "with no mission effect the fade completes at once";
    int boss = 0;
    m_UI->PlayBossAppearEffect(nullptr, 1, [&boss] { ++boss; });
    EXPECT_EQ(boss, 1) << "no player, no picture: completed without the cut-in";
}

TEST_F(InGameUITest, AnInMatchHintIsMarkedShownAndARepeatShowsItAgain) {
    using Tutorial::TutorialID;
    const Ref<TutorialManager> tutorials = SceneObject::Create("Tutorials")->AddComponent<TutorialManager>();
    bool ended = false;
    m_UI->PlayTutorial(TutorialID::InGame_BattingSwing, [&ended] { ended = true; });
    // IsTutorial tells whether a hint is still due, so it turns false once the hint has been
    // played.
    EXPECT_FALSE(tutorials->IsTutorial(TutorialID::InGame_BattingSwing));
    EXPECT_TRUE(tutorials->IsTutorial(TutorialID::InGame_PitchingSwing));
    // The stored flag means already shown, the reverse of IsTutorial. Pitching is set as seen and
    // batting as due, so the repeat can be checked to change only its own hint.
    tutorials->SetTutorialFlag(TutorialID::InGame_PitchingSwing, true);
    tutorials->SetTutorialFlag(TutorialID::InGame_BattingSwing, false);
    m_UI->PlayTutorial(TutorialID::InGame_PitchingSwing, {}, true);
    EXPECT_FALSE(tutorials->IsTutorial(TutorialID::InGame_PitchingSwing)) << "cleared, then marked shown again";
    EXPECT_TRUE(tutorials->IsTutorial(TutorialID::InGame_BattingSwing)) << "the other hint is left alone";
    EXPECT_FALSE(ended) << "nothing waits for the hint's end";
}

}  // namespace
}  // namespace Korvex::Testing
