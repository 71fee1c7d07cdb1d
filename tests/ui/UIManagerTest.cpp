/*
 * Drives the overlay manager through its public calls and watches what the player would see: error
 * boxes, popups, the connecting indicator, fades, the web view and touch blocking. The fixture
 * assembles the overlays below an inert manager object, instantiates that, and hands the copy a
 * dialog template for popups. Dialogs open and close by animations of 0.1 seconds, so tests let
 * half a second pass before they look. Callbacks write into m_Heard or local flags, which shows
 * both that they ran and in which order.
 */
#include <queue>

#include "src/net/api/PopupModel.h"
#include "src/ui/overlays/ErrorOverlays.h"
#include "src/ui/overlays/SystemOverlays.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/overlays/UITips.h"
#include "src/ui/widgets/UITapEffect.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using Result = UIDialog::Result;
using testing::ElementsAre;

/// The overlay manager with every overlay built here, and the error box and popups from the dialog template.
class UIManagerTest : public UiTest {
protected:
    // Everything is wired on the inert object first, and the manager under test is the copy that
    // Instantiate makes. Tests must therefore reach overlays through m_Manager, as changes to the
    // object built here would not touch the copy.
    UIManagerTest() {
        const Ref<SceneObject> top = SceneObject::CreateInert("UIManager");
        top->AddComponent<UIManager>();
        // Each overlay is shown and hidden by its "Root".
        const auto overlay = [&top]<class T>(const std::string& name, T*) {
            const Ref<SceneObject> object = SceneObject::Create(name, top);
            object->SetLayer(29);
            const Ref<T> component = object->AddComponent<T>();
            SetField(*component, "m_ManualRoot", SceneObject::Create("Root", object));
            return component;
        };
        overlay("UIConnecting", static_cast<UIConnecting*>(nullptr));
        overlay("UISkip", static_cast<UISkip*>(nullptr));
        const Ref<UI2DSystemFade> fade = overlay("UIWidgetSystemFade", static_cast<UI2DSystemFade*>(nullptr));
        // The fade needs a widget of its own to darken, placed below the Root that the helper has
        // just made.
        SetField(*fade, "m_FadeScreen",
                 Ref<Engine::Widget>(Engine::AddChild<Engine::Widget>(fade->Object().Find("Root"), "Screen")));
        overlay("UITips", static_cast<UITips*>(nullptr));
        overlay("UITapEffect", static_cast<UITapEffect*>(nullptr));
        const Ref<UIErrorDialog> error = overlay("UIErrorDialog", static_cast<UIErrorDialog*>(nullptr));
        // The box is a child of the error overlay, so it is copied together with the manager.
        // Popups instead come from the separate template handed over below.
        MakeDialogTemplate("UIDialog")->SetParent(error->Object());
        overlay("UIErrorSupportDialog", static_cast<UIErrorSupportDialog*>(nullptr));

        m_Manager = Instantiate(top)->GetComponent<UIManager>();
        m_Manager->SetPopupTemplate(MakeDialogTemplate("UIDialog"));
        // Inactive objects are searched too, so the overlay is found whether or not it is switched
        // on at this moment.
        m_Error = m_Manager->Object().GetComponentInChildren<UIErrorDialog>(Inactive::Include);
    }

    // The tag is captured by value because the callback runs long after this call returns. A box
    // closed with OK under the tag "first" adds "first Yes".
    UIDialog::ResultCallback Note(std::string tag) {
        return [this, tag](Result result) { m_Heard.push_back(tag + " " + std::string(EnumName(result))); };
    }

    /// The popups that are shown now, by title.
    std::vector<std::string> ShownPopups() const {
        std::vector<std::string> titles;
        for (const Ref<UIDialog>& dialog : m_Manager->Object().GetComponentsInChildren<UIDialog>()) {
            // The error box is a UIDialog below the same manager, so it has to be left out or it
            // would count as a popup.
            if (dialog->IsShow() && dialog != m_Error->Dialog()) titles.push_back(dialog->TitleLabel()->Text());
        }
        return titles;
    }

    // Gives the first popup found open, or null when there is none, so callers that use the result
    // directly must know that one is up.
    Ref<UIDialog> ShownPopup() const {
        for (const Ref<UIDialog>& dialog : m_Manager->Object().GetComponentsInChildren<UIDialog>()) {
            if (dialog->IsShow() && dialog != m_Error->Dialog()) return dialog;
        }
        return nullptr;
    }

    // The type defaults to a plain OK box, and the two addresses, for yes and for no, default to
    // empty, which means the answer leads nowhere.
    static std::shared_ptr<PopupModel> Popup(std::string title, PopupModel::ViewType type = PopupModel::ViewType::OK,
                                             std::string yes = {}, std::string no = {}) {
        auto popup = std::make_shared<PopupModel>();
        popup->vt = type;
        popup->tm = std::move(title);
        popup->m = "message";
        popup->yu = std::move(yes);
        popup->nu = std::move(no);
        return popup;
    }

    Ref<UIManager> m_Manager;
    Ref<UIErrorDialog> m_Error;
    std::vector<std::string> m_Heard;
};

TEST_F(UIManagerTest, TwoErrorsInARowShowOneDialogAfterTheOther) {
    // Both errors are raised before a frame runs, so the second has to wait while the first is on
    // screen. They share one box, which is refilled after each answer.
    m_Manager->ShowErrorDialog("Timeout", "first", UIDialog::Type::Ok, Note("first"));
    m_Manager->ShowErrorDialog("Lost", "second", UIDialog::Type::YesNo, Note("second"));
    RunSeconds(0.5f);
    const Ref<UIDialog> box = m_Error->Dialog();
    ASSERT_TRUE(box);
    EXPECT_TRUE(m_Manager->IsShowErrorDialog());
    EXPECT_EQ(box->TitleLabel()->Text(), "Timeout");
    // The template was made with depth 0 and layer 9, so both values show that the box was moved
    // to the overlay's place.
    EXPECT_EQ(box->Depth(), 10015);
    EXPECT_EQ(box->GetLayer(), 29);

    box->OnButtonOK();
    RunSeconds(0.5f);
    // The OK button reports Yes, even on a box that has no No button. The second callback must not
    // have run yet.
    EXPECT_THAT(m_Heard, ElementsAre("first Yes"));
    EXPECT_TRUE(m_Manager->IsShowErrorDialog());
    EXPECT_EQ(box->TitleLabel()->Text(), "Lost");

    box->OnButtonNo();
    RunSeconds(0.5f);
    EXPECT_THAT(m_Heard, ElementsAre("first Yes", "second No"));
    EXPECT_FALSE(m_Manager->IsShowErrorDialog());
}

TEST_F(UIManagerTest, ThreePopupsShowInOrderBeforeTheCallback) {
    std::queue<std::shared_ptr<PopupModel>> popups;
    for (const char* title : {"Welcome", "Event", "Gift"}) popups.push(Popup(title));
    int completed = 0;
    // The queue is drained in place, as the check for empty at the end shows, so it has to outlive
    // the whole run.
    m_Manager->OpenPopups(popups, [&completed] { ++completed; });

    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // Half a second covers the closing of the previous popup and the opening of the next, 0.1
        // seconds each. Exactly one may be open at that point, and the callback must still be
        // silent.
        RunSeconds(0.5f);
        const std::vector<std::string> shown = ShownPopups();
        ASSERT_EQ(shown.size(), 1U);
        seen.push_back(shown.front());
        EXPECT_EQ(completed, 0);
        const Ref<UIDialog> dialog = ShownPopup();
        EXPECT_EQ(dialog->Depth(), 30000);
        EXPECT_EQ(dialog->GetLayer(), 29);
        dialog->OnButtonOK();
    }
    RunSeconds(0.5f);
    EXPECT_THAT(seen, ElementsAre("Welcome", "Event", "Gift"));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(ShownPopups().empty());
}

TEST_F(UIManagerTest, APopupRunEndsOnALinkOrAnUnknownKindAndLeavesTheRestQueued) {
    std::queue<std::shared_ptr<PopupModel>> popups;
    popups.push(Popup("Ask", PopupModel::ViewType::YES_NO, "close:", ""));
    // Kind 0 matches no dialog the manager can open.
    popups.push(Popup("Odd", PopupModel::ViewType{0}));
    popups.push(Popup("Later"));
    int completed = 0;
    m_Manager->OpenPopups(popups, [&completed] { ++completed; });
    RunSeconds(0.5f);

    ShownPopup()->OnButtonNo();  // no address: on to the next, which no dialog can show
    RunSeconds(0.5f);
    // The run took two of the three: "Ask" was answered and "Odd" stopped it. The callback still
    // fires once, and "Later" stays in the caller's queue.
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups.front()->tm, "Later");

    std::queue<std::shared_ptr<PopupModel>> empty;
    // An empty queue calls back at once: no frame runs between this call and the check.
    m_Manager->OpenPopups(empty, [&completed] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST_F(UIManagerTest, TheConnectingIndicatorEndsWhenTheLastOfItsHoldersHidesIt) {
    const Ref<UIConnecting> connecting = m_Manager->Object().GetComponentInChildren<UIConnecting>(Inactive::Include);
    EXPECT_FALSE(connecting->IsShow());
    // The normal and the resume request are held apart. Hiding one leaves the indicator up, and it
    // goes when the other is hidden as well.
    m_Manager->ShowConnectingScreen();
    m_Manager->ShowConnectingScreenForResume();
    m_Manager->HideConnectingScreen();
    EXPECT_TRUE(connecting->IsShow());
    m_Manager->HideConnectingScreenForResume();
    EXPECT_FALSE(connecting->IsShow());

    // Loading and connecting are separate holders in the same way, so ending the first does not
    // end the second.
    connecting->BeginLoadingScreen();
    connecting->BeginConnectionScreen();
    connecting->EndLoadingScreen();
    EXPECT_TRUE(connecting->IsShow());
    connecting->EndConnectionScreen();
    EXPECT_FALSE(connecting->IsShow());
}

TEST_F(UIManagerTest, DownloadProgressCountsOnlyWhileTheDownloadScreenIsUp) {
    const Ref<UIConnecting> connecting = m_Manager->Object().GetComponentInChildren<UIConnecting>(Inactive::Include);
    // No download screen is up yet, so the value is dropped and the progress stays 0.
    m_Manager->SetDownloadProgress(0.5f);
    EXPECT_EQ(connecting->CurrentProgress(), 0);
    m_Manager->ShowDownloadScreen();
    // Progress is capped at 1, so 1.7 reads back as 1.
    m_Manager->SetDownloadProgress(1.7f);
    EXPECT_EQ(connecting->CurrentProgress(), 1);
    m_Manager->HideDownloadScreen();
    EXPECT_FALSE(connecting->IsShow());
}

TEST_F(UIManagerTest, AFadeStartedDuringAnotherCancelsIt) {
    bool out = false;
    bool in = false;
    m_Manager->FadeOut([&out] { out = true; });
    // A tenth of a second stops midway: the fade-out has begun, yet IsFadeOut is still false.
    RunSeconds(0.1f);
    EXPECT_FALSE(m_Manager->IsFadeOut());
    m_Manager->FadeIn([&in] { in = true; });
    RunSeconds(0.5f);
    // The cancelled fade must never call back, or code waiting for a dark screen would run while
    // the picture is coming in.
    EXPECT_FALSE(out);
    EXPECT_TRUE(in);
    EXPECT_TRUE(m_Manager->IsFadeIn());

    // A fade-out started once the other has finished completes normally, so the cancelling leaves
    // nothing behind that blocks later fades.
    m_Manager->FadeOut([&out] { out = true; });
    RunSeconds(0.5f);
    EXPECT_TRUE(out);
    EXPECT_TRUE(m_Manager->IsFadeOut());
}

TEST_F(UIManagerTest, AFadeEndsWhileTheMatchTimeStandsStill) {
    // A pause menu opened during a scene's fade-out freezes the game clock; the fade must still finish.
    bool out = false;
    bool in = false;
    RunFrames(1);  // the overlay hides itself when it starts
    Time::SetScale(0);
    m_Manager->FadeOut([&out] { out = true; });
    RunSeconds(0.5f);
    EXPECT_TRUE(out);
    EXPECT_TRUE(m_Manager->IsFadeOut());
    m_Manager->FadeIn([&in] { in = true; });
    RunSeconds(0.5f);
    EXPECT_TRUE(in);
    EXPECT_TRUE(m_Manager->IsFadeIn());
    // The scale is set through a static call rather than on the fixture, so the test puts it back
    // itself.
    Time::SetScale(1);
}

TEST_F(UIManagerTest, OutsideAMatchThereIsNoBrowserAndNoCallback) {
    bool closed = false;
    m_Manager->OpenWebView("/help/top", "", WebViewModel::Layout::Default, [&closed] { closed = true; });
    m_Manager->OpenNews(-1);
    RunFrames(30);
    // Thirty frames pass without a dialog being made, and the callback stays silent, so a caller
    // cannot count on it to continue outside a match.
    EXPECT_FALSE(m_Manager->WebViewDialog());
    EXPECT_FALSE(closed);
}

TEST_F(UIManagerTest, TakingTouchControlBlocksThePadForTwoFrames) {
    // The pad is switched on first, so that the block seen next can come only from taking control.
    m_Manager->SetTouchpadEnable(true);
    m_Manager->TakeTouchControl();
    EXPECT_TRUE(m_Manager->UnableTouchpad());
    RunFrames(1);
    EXPECT_TRUE(m_Manager->UnableTouchpad());
    // Still blocked after one frame and free after the second.
    RunFrames(1);
    EXPECT_FALSE(m_Manager->UnableTouchpad());
}

TEST_F(UIManagerTest, SceneEntryBlocksThePadAndTurningUiControlOffEmptiesTheEventMask) {
    const Ref<Engine::UICamera> camera = Engine::UICamera::ForLayer(9);
    camera->SetEventMask(1 << 9);
    m_Manager->OnEnterScene();
    EXPECT_TRUE(m_Manager->UnableTouchpad());
    // The camera's mask is emptied, so it delivers no events to any layer. Switching control back
    // on must restore the mask it had, here 1 << 9, rather than some fixed value.
    m_Manager->SetUIControlEnable(false);
    EXPECT_EQ(camera->EventMask(), 0);
    EXPECT_TRUE(m_Manager->UnableUIControl());
    m_Manager->SetUIControlEnable(true);
    EXPECT_EQ(camera->EventMask(), 1 << 9);
}

}  // namespace
}  // namespace Korvex::Testing
