#include "src/match/input/UIBattingButtons.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Testing::SetDeclaredField;
using UIBattingButtonsTest = Testing::BattingTest;

template <class T>
Ref<T> MakeToggle(const std::string& name, Ref<SceneObject>& on, Ref<SceneObject>& off) {
    const Ref<SceneObject> root = SceneObject::Create(name);
    on = SceneObject::Create("On", root);
    off = SceneObject::Create("Off", root);
    const Ref<T> panel = root->AddComponent<T>();
    SetDeclaredField(*panel, "m_ManualRoot", root);
    SetDeclaredField(*panel, "m_ButtonOn", on);
    SetDeclaredField(*panel, "m_ButtonOff", off);
    return panel;
}

TEST_F(UIBattingButtonsTest, TheBuntButtonFlipsBuntModeAndShowsItsFace) {
    Ref<SceneObject> on, off;
    const Ref<UIInGameBuntButton> bunt = MakeToggle<UIInGameBuntButton>("UIButtonBunt", on, off);
    bunt->Show();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    bunt->OnPushBunt();
    EXPECT_TRUE(Settings().BuntMode);
    EXPECT_FALSE(Settings().PreBuntMode);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());

    bunt->OnPushBunt();
    EXPECT_FALSE(Settings().BuntMode);
    EXPECT_TRUE(Settings().PreBuntMode);
    EXPECT_TRUE(off->ActiveSelf());
}

TEST_F(UIBattingButtonsTest, TheFullSwingButtonMarksTheChangeAndFollowsAFlagSetElsewhere) {
    Ref<SceneObject> on, off;
    const Ref<UIInGameFullSwingButton> full = MakeToggle<UIInGameFullSwingButton>("UIButtonFullSwing", on, off);
    full->Show();
    full->OnPushButton();
    EXPECT_TRUE(Settings().PowerfulMode);
    EXPECT_TRUE(Settings().ChangePowerful);
    EXPECT_TRUE(on->ActiveSelf());

    Settings().PowerfulMode = false;  // the computer or the opponent turns it off
    RunFrames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
}

}  // namespace
}  // namespace Korvex
