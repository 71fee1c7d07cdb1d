/*
 * Loads the real packed templates, instantiates them and drives them through their public calls,
 * so a template that no longer fits its component's code shows up here. Most tests follow one
 * rhythm: make a call, run half a second of frames so that the opening or closing animation can
 * end, then check the state. Where a check follows a call without frames in between, the effect
 * has to be immediate.
 */
#include <queue>

#include "engine/assets/Resources.h"
#include "engine/widgets/Sprite.h"
#include "src/net/api/PopupModel.h"
#include "src/ui/dialogs/UISupportDialog.h"
#include "src/ui/overlays/ErrorOverlays.h"
#include "src/ui/overlays/SystemOverlays.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/bundles/UIAssetLoading.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using testing::ElementsAre;

/// The packed templates of the overlays and dialogs, as the game loads them.
class TemplatesTest : public UiTest {
protected:
    // Returns the template itself, not a copy. The tests instantiate it before using it.
    static Ref<SceneObject> Load(const std::string& name) {
        return Engine::Resources::Load<SceneObject>("Prefabs/UI/" + name);
    }
};

TEST_F(TemplatesTest, EveryDialogAndWidgetTemplateComesToLifeWithoutComplaint) {
    for (const char* name : {"UIDialog", "UISupportDialog", "UIInputDialog", "UILineDialog", "UIReviewDialog",
                             "UIBlocker", "UIAssetLoading", "UIButtonLabel", "UIButtonNormal", "UIConnecting", "UISkip",
                             "UIWidgetSystemFade", "UITips", "UITapEffect"}) {
        const Ref<SceneObject> source = Load(name);
        ASSERT_TRUE(source) << name;
        EXPECT_TRUE(Instantiate(source, m_Root)) << name;
    }
    // No check follows: the templates have to live through half a second of frames together, which
    // gives their start and frame hooks time to run.
    RunSeconds(0.5f);
}

TEST_F(TemplatesTest, AWhiteMessageSitsOnADarkenedWindowUntilTheBoxHasClosed) {
    const Ref<UIDialog> box = Instantiate(Load("UIDialog"), m_Root)->GetComponent<UIDialog>();
    ASSERT_TRUE(box);
    const Ref<Engine::Sprite> window = box->Object().Find("Root/Window")->GetComponent<Engine::Sprite>();
    ASSERT_TRUE(window);
    // Kept as a copy before the box opens, since opening it darkens the window.
    const Color own = window->GetColor();
    // The darkened window is at most a third as bright as the window's own, under white text.
    const auto brightness = [](const Color& color) { return color.r + color.g + color.b; };

    // Has to come before Open, and it holds for one message: the second Open below does not ask
    // for white and gets the default colours.
    box->SetTemporaryLabelWhiteColor();
    box->Open("報酬", "あと5回受け取れます。", UIDialog::Type::Ok, [](UIDialog::Result) {});
    RunSeconds(0.5f);
    EXPECT_EQ(box->BodyLabel()->GetColor(), Color::White);
    EXPECT_LT(brightness(window->GetColor()), brightness(own) / 3);
    box->OnButtonOK();
    // Time for the box to close, which is when the window gets its own colour back.
    RunSeconds(0.5f);

    box->Open("確認", "よろしいですか？", UIDialog::Type::Ok, [](UIDialog::Result) {});
    RunSeconds(0.5f);
    EXPECT_EQ(box->BodyLabel()->GetColor(), Color(UIDialog::DEFAULT_COLOR)) << "the next message is navy again";
    EXPECT_EQ(window->GetColor(), own) << "on the window's own light plate";
}

TEST_F(TemplatesTest, TheOverlayManagerLoadsItsOverlaysAnswersErrorsAndRunsPopups) {
    const Ref<SceneObject> source = Load("UIManager");
    ASSERT_TRUE(source);
    const Ref<UIManager> manager = Instantiate(source)->GetComponent<UIManager>();
    ASSERT_TRUE(manager->SkipButton());

    std::vector<std::string> heard;
    // The callback appends to a list rather than setting a flag, so a second answer would be
    // noticed too.
    manager->ShowErrorDialog("通信エラー", "通信に失敗しました。", UIDialog::Type::Ok,
                             [&heard](UIDialog::Result result) { heard.push_back(std::string(EnumName(result))); });
    RunSeconds(0.5f);
    ASSERT_TRUE(manager->IsShowErrorDialog());
    const Ref<UIDialog> box = manager->Object().GetComponentInChildren<UIErrorDialog>()->Dialog();
    EXPECT_EQ(box->BodyLabel()->Text(), "通信に失敗しました。");
    box->OnButtonOK();
    RunSeconds(0.5f);
    // The OK button of a box with a single button is reported as "Yes".
    EXPECT_THAT(heard, ElementsAre("Yes"));
    EXPECT_FALSE(manager->IsShowErrorDialog());

    // One popup in the queue, so closing it also ends the run and the completion callback is due.
    std::queue<std::shared_ptr<PopupModel>> popups;
    auto popup = std::make_shared<PopupModel>();
    popup->vt = PopupModel::ViewType::OK;
    popup->tm = "お知らせ";
    popups.push(popup);
    bool completed = false;
    manager->OpenPopups(popups, [&completed] { completed = true; });
    RunSeconds(0.5f);
    Ref<UIDialog> shown;
    // The manager holds several dialogs below it, so the popup's box is found by being the one
    // that is open. The error dialog was closed above and cannot be mistaken for it.
    for (const Ref<UIDialog>& dialog : manager->Object().GetComponentsInChildren<UIDialog>()) {
        if (dialog->IsShow()) shown = dialog;
    }
    ASSERT_TRUE(shown);
    shown->OnButtonOK();
    RunSeconds(0.5f);
    EXPECT_TRUE(completed);

    bool covered = false;
    manager->FadeOut([&covered] { covered = true; });
    RunSeconds(0.5f);
    EXPECT_TRUE(covered);
    // The screen stays covered after the callback; nothing fades it back in by itself.
    EXPECT_TRUE(manager->IsFadeOut());
}

TEST_F(TemplatesTest, TheLoadingSpinnerRunsItsSpotRoundTheRing) {
    const Ref<UIAssetLoading> spinner = Instantiate(Load("UIAssetLoading"), m_Root)->GetComponent<UIAssetLoading>();
    ASSERT_EQ(spinner->Elements().size(), 12U);
    EXPECT_EQ(spinner->CurrentNo(), 0);
    spinner->SetSize(150);
    // No frame has run since SetSize, so the elements must be placed within that call.
    EXPECT_NEAR(spinner->Elements()[0]->Object().LocalPosition().y, 38, 1e-3);
    // The spot goes round 12 elements in 1.1 seconds, about 0.092 seconds a step. Three steps take
    // 0.275 seconds; the extra 0.01 passes the third step safely short of the fourth at 0.367.
    RunSeconds(1.1f / 12 * 3 + 0.01f);
    EXPECT_EQ(spinner->CurrentNo(), 3);
    // Four steps back from element 3 is -1, which wraps round the ring to 11.
    EXPECT_EQ(spinner->GetHistoryNo(4), 11);
    EXPECT_EQ(spinner->Elements()[3]->GetColor(), Color(1, 1, 1, 1));
    // The element just behind the spot has already dimmed one stage, which gives the spot its
    // tail.
    EXPECT_EQ(spinner->Elements()[2]->GetColor(), Color(0.85f, 0.85f, 0.85f, 1));

    spinner->Object().SetActive(false);
    spinner->Object().SetActive(true);
    // Switching the object off and on starts the round again, without a frame in between.
    EXPECT_EQ(spinner->CurrentNo(), 0);
}

TEST_F(TemplatesTest, TheSkipButtonTakesPressesOnlyOnceItHasAppeared) {
    const Ref<UISkip> skip = Instantiate(Load("UISkip"), m_Root)->GetComponent<UISkip>();
    RunFrames(1);  // its start forgets any callback given before
    int pushes = 0;
    skip->BeginSkipButton([&pushes] { ++pushes; });
    // Pressed before any frame has run, so the button has not appeared yet and the press is lost,
    // not saved for later.
    skip->OnPushSkip();
    EXPECT_EQ(pushes, 0);
    RunSeconds(0.5f);
    skip->OnPushSkip();
    skip->OnPushSkip();
    // Both presses count: a press does not end the button, EndSkipButton does.
    EXPECT_EQ(pushes, 2);
    skip->EndSkipButton();
    EXPECT_FALSE(skip->IsShow());
    skip->OnPushSkip();
    EXPECT_EQ(pushes, 2);
}

TEST_F(TemplatesTest, TheSupportDialogAnswersOnceAndVanishesAtOnce) {
    const Ref<UISupportDialog> dialog = Instantiate(Load("UISupportDialog"), m_Root)->GetComponent<UISupportDialog>();
    int answers = 0;
    dialog->Open("エラー", "サポートにお問い合わせください。", [&answers] { ++answers; });
    RunSeconds(0.5f);
    ASSERT_TRUE(dialog->IsShow());
    dialog->OnButtonOK();
    // The second press finds the dialog already answered. No frame runs before the checks, so the
    // dialog must hide within the first press.
    dialog->OnButtonOK();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(dialog->IsShow());

    // The guard against a second answer must not keep the dialog from opening again.
    dialog->Open("エラー", "もう一度", [&answers] { ++answers; });
    RunSeconds(0.5f);
    EXPECT_TRUE(dialog->IsShow());
}

}  // namespace
}  // namespace Korvex::Testing
