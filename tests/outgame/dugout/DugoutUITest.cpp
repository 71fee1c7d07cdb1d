/*
 * Hands a button straight to the DugoutUI registry and counts the calls that reach the panel
 * through the method name stored in that button. The fixture wires the registry, one panel and one
 * button, and shows the panel. The tests then change one condition at a time: the enable state, a
 * running request, the panel's visibility and the flag for another user's order. The count is
 * never set back within a test, so each expectation depends on the presses before it.
 */
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"
#include "tests/ui/UiKit.h"

namespace Korvex {

/// A dugout screen that counts the presses its buttons hand it.
class ProbeDugoutPanel final : public Testing::Rooted<DugoutPanel> {
public:
    void Pressed(Ref<DugoutButton> /*button*/) { ++presses; }

    int presses = 0;

    REFLECT(ProbeDugoutPanel, DugoutPanel, Pressed)
};

REGISTER(ProbeDugoutPanel)

namespace Testing {
namespace {

/// The registry with one screen and one button of the Method kind on it.
class DugoutUITest : public UiTest {
protected:
    DugoutUITest() {
        m_Registry = SceneObject::Create("Registry", m_Root)->AddComponent<DugoutUI>();
        const Ref<SceneObject> screen = SceneObject::Create("Screen", m_Root);
        const Ref<SceneObject> root = SceneObject::Create("Root", screen);
        const Ref<SceneObject> buttonObject = SceneObject::Create("Button", root);
        buttonObject->AddComponent<Engine::Widget>()->SetSize(200, 100);
        buttonObject->AddComponent<Engine::Button>();
        // The object stays inactive until the kind and the method name are written, so it is
        // activated with both already in place.
        buttonObject->SetActive(false);
        m_Button = buttonObject->AddComponent<DugoutButton>();
        SetField(*m_Button, "m_ButtonType", DugoutButton::DugoutButtonType::Method);
        // This string has to match the method listed in the probe's REFLECT line; the compiler
        // does not tie the two together.
        SetField(*m_Button, "m_MethodName", std::string("Pressed"));
        buttonObject->SetActive(true);
        m_Panel = screen->AddComponent<ProbeDugoutPanel>();
        m_Panel->SetManualRoot(root);
        m_Panel->Setup();
        m_Panel->Show();
        RunFrames(2);
        m_Button->Refresh();
    }

    Ref<DugoutUI> m_Registry;
    Ref<ProbeDugoutPanel> m_Panel;
    Ref<DugoutButton> m_Button;
};

TEST_F(DugoutUITest, ThePressGateFollowsTheStateTheRequestsAndTheScreen) {
    m_Registry->OnPushButton(m_Button);
    EXPECT_EQ(m_Panel->presses, 0) << "the gate is closed until a state opens it";

    m_Registry->SetEnableState(true);
    m_Registry->OnPushButton(m_Button);
    EXPECT_EQ(m_Panel->presses, 1);

    ASSERT_TRUE(m_Registry->StartConnecting());
    m_Registry->OnPushButton(m_Button);
    EXPECT_EQ(m_Panel->presses, 1) << "nothing reacts while a request runs";
    m_Registry->EndConnecting();

    // The request has ended and the state is still enabled, so the hidden panel alone can hold
    // this press back.
    m_Panel->Hide();
    m_Registry->OnPushButton(m_Button);
    EXPECT_EQ(m_Panel->presses, 1) << "a hidden screen's buttons do nothing";
    m_Panel->Show();

    m_Registry->SetEnableState(false);
    // With the panel shown again and the state disabled, this flag alone lets the press through
    // and takes the count from 1 to 2.
    m_Registry->SetEnableOtherOrderUI(true);
    m_Registry->OnPushButton(m_Button);
    EXPECT_EQ(m_Panel->presses, 2) << "another user's order view takes short presses with the gate closed";
    EXPECT_FALSE(m_Registry->OnLongPushButton(m_Button)) << "but no long ones";
}

TEST_F(DugoutUITest, OneGatedRequestRunsAtATime) {
    EXPECT_TRUE(m_Registry->StartConnecting());
    // The error has to be announced before the call that raises it.
    ExpectError("[Dugout:c]Multiple request");
    EXPECT_FALSE(m_Registry->StartConnecting());
    // One end is enough after a refused start: the refusal does not count as a second running
    // request.
    m_Registry->EndConnecting();
    EXPECT_TRUE(m_Registry->StartConnecting());
}

}  // namespace
}  // namespace Testing
}  // namespace Korvex
