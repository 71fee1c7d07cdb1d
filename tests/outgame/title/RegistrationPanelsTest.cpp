/*
 * Drives the registration panels and the password check the way a player's input would, without a
 * rendered screen in the checks. The two panel tests instantiate a prefab, run its Setup, call
 * Open and then act on the controls found by path under the panel's object. What they assert is
 * the state that comes back: the cleaned text, whether the decide button can be pressed, and the
 * teams handed to the callback. The password test needs no scene, as it calls a static function
 * with pairs of strings.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/outgame/title/register/UIRegisterPanels.h"
#include "src/outgame/title/transfer/UIAdvRegDialog.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class RegistrationPanelsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    }

    template <class T>
    Ref<T> Panel(const char* name) {
        // A prefab that does not load as a copy, or one without a T component, ends as a null
        // result and Setup is not called. That is why callers assert the returned panel before
        // they use it.
        const Ref<SceneObject> copy = Instantiate(Engine::Resources::Load<SceneObject>(name));
        const Ref<T> panel = copy ? copy->GetComponent<T>() : nullptr;
        if (panel) panel->Setup();
        return panel;
    }
};

TEST_F(RegistrationPanelsTest, TheNameIsCleanedAsItIsTypedAndDecidesOnlyWithinItsLengthsAndTheTerms) {
    const Ref<UIRegisterEntryName> entry = Panel<UIRegisterEntryName>("Prefabs/UI/UIRegisterEntryName");
    ASSERT_TRUE(entry);
    entry->Open(Baseball::Team::FOXES, {}, {}, {});
    const Ref<Engine::TextInput> input = entry->NameInput();
    const Ref<Engine::Toggle> terms = entry->Object().Find("Root/Terms/Check")->GetComponent<Engine::Toggle>();
    const Ref<Engine::Button> decide = entry->Object().Find("Root/Decide")->GetComponent<Engine::Button>();
    struct Case {
        const char* typed;
        const char* kept;
        bool valid;
    };
    const Case cases[] = {
        {"山", "山", false},                                               // one unit is too short
        {"山田", "山田", true},                                            // two are enough
        {"山　田 太\u200B郎", "山田太郎", true},                           // spaces and invisible characters go at once
        {"絵文字😀", "絵文字", true},                                      // so does a pictograph
        {"十二文字ちょうどの名前です", "十二文字ちょうどの名前で", true},  // the input holds twelve units at most
        {"\u3000\u3000", "", false},                                       // spaces alone leave nothing
    };
    // The terms are accepted before the loop, so within it the name alone decides whether the
    // button is enabled.
    terms->SetOn(true);
    for (const Case& c : cases) {
        input->SetValue(c.typed);
        EXPECT_EQ(input->GetValue(), c.kept) << c.typed;
        EXPECT_EQ(entry->IsValidButton(), c.valid) << c.typed;
        EXPECT_EQ(decide->Interactable(), c.valid) << c.typed;
    }
    // The last case left the field empty, which disables the button by itself. A valid name has to
    // be back in place for the next check to depend on the terms.
    input->SetValue("山田");
    terms->SetOn(false);
    EXPECT_FALSE(decide->Interactable()) << "the terms are not accepted";
}

TEST_F(RegistrationPanelsTest, ATeamIsDecidedOnceHoweverOftenTheListOpens) {
    const Ref<UIRegisterSelectTeam> list = Panel<UIRegisterSelectTeam>("Prefabs/UI/UIRegisterSelectTeam");
    ASSERT_TRUE(list);
    std::vector<Baseball::Team> decided;
    const auto onDecide = [&](Baseball::Team team) { decided.push_back(team); };
    list->Open(onDecide);
    // The same callback is given to both calls, so a handler left over from the first would show
    // up as a second entry in the list of decided teams.
    list->Open(onDecide);  // as after a cancelled confirmation
    RunSeconds(0.6F);      // past the moment after opening in which a tap is still the one that opened it
    list->Object().Find("Root/Teams/Team1")->GetComponent<Engine::Button>()->Clicked.Raise();
    // Comparing whole vectors checks the number of calls as well as the team.
    EXPECT_EQ(decided, std::vector<Baseball::Team>{Baseball::Team::DOLPHINS}) << "the second button is the list's 12";
    EXPECT_FALSE(list->IsShow());
}

TEST(TransferPasswordTest, ALengthFaultComesBeforeAMismatch) {
    struct Case {
        const char* password;
        const char* confirm;
        // 0 accepts the pair, 1 reports a length and 2 a mismatch. The length is judged first, so
        // "short" and "other" give 1 although they also differ.
        int result;
    };
    const Case cases[] = {
        {"password", "password", 0},   {"passwor", "passwor", 1},  // seven characters
        {"short", "other", 1},                                     // both short and different: the length is told
        {"password", "passwor", 1},                                // one of the two short
        {"password1", "password2", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIAdvRegSettingInputPasswordDialog::checkPassword(c.password, c.confirm), c.result) << c.password;
    }
}

}  // namespace
}  // namespace Korvex
