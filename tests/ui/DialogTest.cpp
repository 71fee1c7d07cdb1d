/*
 * Checks when dialogs open, answer and close, and what they do to the screen beneath them. Most
 * tests open a dialog with a callback from Note, press its buttons by calling the handlers, and
 * let time pass, because opening and closing are animated and the answer follows the closing. The
 * answers collect in m_Answers as text, so one comparison covers their number, order and value.
 * The last test builds an older kind of popup by hand and keeps its answers in a list of its own.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "src/ui/dialogs/PopupBase.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using Result = UIDialog::Result;
using testing::ElementsAre;

class DialogTest : public UiTest {
protected:
    // Returns the copy under m_Root, not the template it was made from, so each call gives a
    // dialog of its own.
    Ref<UIDialog> MakeDialog(int depth = 100) {
        const Ref<SceneObject> copy = Instantiate(MakeDialogTemplate("UIDialog", depth), m_Root);
        return copy->GetComponent<UIDialog>();
    }

    /// An answer as "<tag> Yes" or "<tag> No".
    UIDialog::ResultCallback Note(std::string tag) {
        // The tag is copied into the callback, which may run long after Note has returned.
        return [this, tag](Result result) { m_Answers.push_back(tag + " " + std::string(EnumName(result))); };
    }

    std::vector<std::string> m_Answers;
};

TEST_F(DialogTest, ADoubleTapOnOkAnswersOnceAndTheFirstAnswerStands) {
    const Ref<UIDialog> dialog = MakeDialog();
    dialog->Open("", "Delete the deck?", UIDialog::Type::YesNo, Note("delete"));
    // Lets the opening play to its end before a button is pressed.
    RunSeconds(0.5f);
    ASSERT_TRUE(dialog->IsShow());

    // The three presses come without a frame between them. The first one settles the answer, and
    // the other Yes and the No are ignored.
    dialog->OnButtonYes();
    dialog->OnButtonYes();
    dialog->OnButtonNo();
    RunSeconds(0.5f);
    EXPECT_THAT(m_Answers, ElementsAre("delete Yes"));
    EXPECT_FALSE(dialog->IsShow());
}

TEST_F(DialogTest, ABoxThatStaysOpenReportsEveryPress) {
    const Ref<UIDialog> dialog = MakeDialog();
    // The last argument keeps the box open after a press, so each press reports at once instead of
    // on closing. An OK press counts as Yes.
    dialog->Open("Volume", "", UIDialog::Type::Ok, Note("ok"), true);
    RunSeconds(0.5f);
    dialog->OnButtonOK();
    dialog->OnButtonOK();
    RunSeconds(0.5f);
    EXPECT_THAT(m_Answers, ElementsAre("ok Yes", "ok Yes"));
    EXPECT_TRUE(dialog->IsShow());

    // Closed by the caller, it reports what the last press stored.
    dialog->Close();
    RunSeconds(0.5f);
    EXPECT_THAT(m_Answers, ElementsAre("ok Yes", "ok Yes", "ok Yes"));
}

TEST_F(DialogTest, ASecondOpeningWaitsForTheFirstToCloseAndKeepsItsOwnTextAndCallback) {
    const Ref<UIDialog> dialog = MakeDialog();
    dialog->Open("First", "one", UIDialog::Type::Ok, Note("first"));
    // The first box is still up, so this call must wait with its title, text, type and callback
    // and not overwrite what is shown.
    dialog->Open("Second", "two", UIDialog::Type::YesNo, Note("second"));
    RunSeconds(0.5f);
    EXPECT_EQ(dialog->TitleLabel()->Text(), "First");

    dialog->OnButtonOK();
    RunSeconds(0.5f);
    EXPECT_THAT(m_Answers, ElementsAre("first Yes"));
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->TitleLabel()->Text(), "Second");
    EXPECT_EQ(dialog->BodyLabel()->Text(), "two");

    // Nobody has pressed a button on the second box, so closing it answers No.
    dialog->Close();
    RunSeconds(0.5f);
    EXPECT_THAT(m_Answers, ElementsAre("first Yes", "second No"));
    EXPECT_FALSE(dialog->IsShow());
}

TEST_F(DialogTest, TheAnswerComesOnlyAfterOutHasPlayed) {
    const Ref<UIDialog> dialog = MakeDialog();
    dialog->Open("", "Saved.", UIDialog::Type::Ok, Note("saved"));
    RunSeconds(0.5f);
    dialog->OnButtonOK();
    // 0.05 seconds end within the closing animation, and the 0.2 that follow go past it. Until
    // then the dialog still counts as shown.
    RunSeconds(0.05f);
    EXPECT_TRUE(m_Answers.empty());
    EXPECT_TRUE(dialog->IsShow());
    RunSeconds(0.2f);
    EXPECT_THAT(m_Answers, ElementsAre("saved Yes"));
}

/// Counts the clicks on the button that lies under the dialog.
class ClickCounter final : public Component, public Engine::PointerTarget {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;

    REFLECT(ClickCounter, Component)
};

REGISTER(ClickCounter)

TEST_F(DialogTest, AClickUnderAnOpenDialogReachesNothing) {
    const Ref<Engine::Panel> screen = Engine::AddChild<Engine::Panel>(m_Root, "Screen");
    const Ref<Engine::Widget> under = Engine::AddChild<Engine::Widget>(screen->Object(), "Buy");
    under->SetSize(300, 100);
    const Ref<ClickCounter> counter = under->Object().AddComponent<ClickCounter>();
    // Press and release hit the same spot, in the middle of the button. The frames after them let
    // the click be delivered.
    const auto tap = [] {
        Engine::Input::Press(Pixel({0, 0}));
        Engine::Input::Release(Pixel({0, 0}));
        RunFrames(3);
    };
    // Proves that the tap can hit the button. Otherwise the check under the dialog would also pass
    // for a button that was out of reach.
    tap();
    ASSERT_EQ(counter->clicks, 1);

    const Ref<UIDialog> dialog = MakeDialog();
    dialog->Open("", "Connecting", UIDialog::Type::Ok, Note("ok"));
    RunSeconds(0.5f);
    tap();
    EXPECT_EQ(counter->clicks, 1);

    dialog->OnButtonOK();
    RunSeconds(0.5f);
    tap();
    EXPECT_EQ(counter->clicks, 2);
}

TEST_F(DialogTest, AWhiteMessageDarkensTheWindowUnlessItColoursEveryLetterItself) {
    const Ref<SceneObject> top = Instantiate(MakeDialogTemplate("UIDialog", 100), m_Root);
    const Ref<ProbeDialog> dialog = top->GetComponent<ProbeDialog>();
    const Ref<Engine::Sprite> plate = Engine::AddChild<Engine::Sprite>(top->Find("Root"), "Bg");
    const Color light(0.9f, 0.9f, 0.95f, 1.0f);
    plate->SetColor(light);
    dialog->SetBackground(plate);
    // The plate has no atlas here, so the window's frame pictures are not found; only its colour matters.
    ExpectError("no atlas has the sprite");

    struct Case {
        const char* message;
        bool keepsPlate;
    };
    // The first message is coloured from its first letter to its last, since the inner [-] falls
    // back to the outer colour, so the plate may stay light. The second has no colour codes and
    // the third colours only the 8000, which leaves white letters that need a dark plate.
    for (const Case& c :
         {Case{"[001f79]1人の選手を\n[f20739]8000ゴールド[-]で売却しました。[-]", true},
          Case{"通信エラーが発生しました。", false}, Case{"[f20739]8000[-]ゴールドで売却しました。", false}}) {
        // Asked for again before each opening. The plate has its light colour back after each
        // closing, so the cases do not affect one another.
        dialog->SetTemporaryLabelWhiteColor();
        dialog->Open("確認", c.message, UIDialog::Type::Ok, Note("ok"));
        RunSeconds(0.5f);
        EXPECT_EQ(plate->GetColor() == light, c.keepsPlate) << c.message;
        dialog->OnButtonOK();
        RunSeconds(0.5f);
        EXPECT_TRUE(plate->GetColor() == light) << "after " << c.message;
    }
}

// Lets a test set the inherited m_anchor, the object that carries the animations.
class ProbeOldDialog final : public Rooted<UIDialogOld> {
public:
    void SetAnchor(Ref<SceneObject> anchor) { m_anchor = anchor; }

    REFLECT(ProbeOldDialog, UIDialogOld)
};

REGISTER(ProbeOldDialog)

TEST_F(DialogTest, AnOldPopupOpenedWhileShownClosesFirstAndOpensAfterwardsBeforeTheAnswer) {
    // The template stays inert while it is put together; the popup under test is the copy that
    // Instantiate makes.
    const Ref<SceneObject> top = SceneObject::CreateInert("Popup");
    top->AddComponent<Engine::Panel>();
    const Ref<SceneObject> root = SceneObject::Create("Root", top);
    const Ref<SceneObject> anchor = SceneObject::Create("Anchor", root);
    // With 0.1 seconds each, a closing and the opening after it fit into the 0.3 seconds that the
    // test waits.
    AddAnimation(anchor, "Open", 0.1f);
    AddAnimation(anchor, "Close", 0.1f);
    const Ref<ProbeOldDialog> probe = top->AddComponent<ProbeOldDialog>();
    probe->SetManualRoot(root);
    probe->SetAnchor(anchor);
    const Ref<UIDialogOld> dialog = Instantiate(top, m_Root)->GetComponent<UIDialogOld>();

    std::vector<std::string> heard;
    dialog->Open("", "first", UIDialogOld::Type::Ok,
                 [&heard](UIDialogOld::Result result) { heard.push_back("first " + std::string(EnumName(result))); });
    RunSeconds(0.3f);
    // The dialog is captured by reference so that the callback can note whether it is shown at the
    // moment of the answer.
    dialog->Open("", "second", UIDialogOld::Type::YesNo, [&heard, &dialog](UIDialogOld::Result result) {
        heard.push_back("second " + std::string(EnumName(result)) + (dialog->IsShow() ? " shown" : " hidden"));
    });
    EXPECT_TRUE(dialog->IsShow());
    RunSeconds(0.3f);
    // The reopening came before the first box's answer, so that box reports while the second is up.
    EXPECT_THAT(heard, ElementsAre("first No"));
    EXPECT_TRUE(dialog->IsShow());

    PopupBase::ClosePopupAll();
    RunSeconds(0.3f);
    // No reopening is waiting this time, so the answer finds the popup hidden.
    EXPECT_THAT(heard, ElementsAre("first No", "second No hidden"));
    EXPECT_FALSE(dialog->IsShow());
}

}  // namespace
}  // namespace Korvex::Testing
