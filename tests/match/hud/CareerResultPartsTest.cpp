/*
 * Checks three small parts of the career result screens: the shorthand for a batting result, the
 * sliding information view and the panel that holds the result effect. The shorthand comes from
 * static functions and needs no scene; the other two run as components on objects built by hand,
 * with game time moved on by the test.
 */
#include "engine/scene/SceneObject.h"
#include "src/match/hud/parts/UOBCharacterInformationView.h"
#include "src/match/hud/parts/UOBScoreIcon.h"
#include "src/match/hud/results/UIInGameCareerResult.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

// Each of the three functions gives its own piece, possibly empty, and the pieces are joined in
// the order A, B, C. Right, Fly and Nothing give "右" + "飛" + "". A sacrifice bunt adds no text,
// and values outside the enums, such as 12 or -1, give an empty piece too.
TEST(ScoreIconTest, TheShorthandJoinsPositionBallAndResult) {
    using A = TodayScoreTypeA;
    using B = TodayScoreTypeB;
    using C = TodayScoreTypeC;
    const struct {
        A a;
        B b;
        C c;
        const char* text;
    } cases[] = {
        {A::Right, B::Fly, C::Nothing, "右飛"},         {A::Center, B::Nothing, C::Hit, "中安打"},
        {A::Nothing, B::SacrificeBunt, C::Nothing, ""}, {A::Short, B::DoublePlay, C::Nothing, "遊併殺"},
        {A::Left, B::Nothing, C::TwoBase, "左2"},       {A::Catcher, B::FallFly, C::Nothing, "捕邪飛"},
        {A::Third, B::FallLiner, C::Nothing, "三邪直"}, {A::Nothing, B::Nothing, C::Deadball, "四球"},
        {A::Right, B::Nothing, C::HR, "右本"},          {static_cast<A>(12), static_cast<B>(-1), static_cast<C>(6), ""},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(UOBScoreIcon::GetNameTypeA(item.a) + UOBScoreIcon::GetNameTypeB(item.b) +
                      UOBScoreIcon::GetNameTypeC(item.c),
                  item.text);
    }
}

using CareerResultPartsTest = ::Testing::EngineTest;

// Show waits two seconds and then slides the view towards kLeaveX. At 1.9 s it still stands at 1,
// at 1.9 + 0.7 = 2.6 s it is on its way, and 3.6 s after the second Show it has arrived.
TEST_F(CareerResultPartsTest, EveryShowOfTheInformationViewSlidesAgainFromWhereItStood) {
    const Ref<SceneObject> view = SceneObject::Create("View");
    view->SetPosition({1, 2, 0});
    const Ref<UOBCharacterInformationView> info = view->AddComponent<UOBCharacterInformationView>();
    info->Show();
    RunSeconds(1.9F);
    EXPECT_FLOAT_EQ(view->LocalPosition().x, 1);  // it waits two seconds first
    RunSeconds(0.7F);
    const float halfway = view->LocalPosition().x;
    EXPECT_LT(halfway, 1);
    EXPECT_GT(halfway, UOBCharacterInformationView::kLeaveX);
    // Called in the middle of a slide: the view must jump back to its first place and wait again,
    // not take the halfway point as its new start.
    info->Show();
    EXPECT_FLOAT_EQ(view->Position().x, 1);
    RunSeconds(2.6F);
    // The same 2.6 s lead to nearly the same place; the tolerance of 1 leaves room for how the
    // frames fall.
    EXPECT_NEAR(view->LocalPosition().x, halfway, 1.0F);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(view->LocalPosition().x, UOBCharacterInformationView::kLeaveX);
}

TEST_F(CareerResultPartsTest, TheResultEffectKeepsItsOwnLocalPlaceUnderTheEffectRoot) {
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<SceneObject> root = SceneObject::Create("Effect", panel);
    root->SetLocalPosition({0, 300, 0});
    const Ref<UIInGameCareerResult> result = panel->AddComponent<UIInGameCareerResult>();
    // The panel is built in code and not from a template, so its reference to the root is filled
    // in by hand before SetEffect uses it.
    Testing::SetField(*result, "m_EffectRoot", root);
    const Ref<SceneObject> effect = SceneObject::Create("ef-60202");
    effect->SetLocalPosition({0, -20, 0});
    result->SetEffect(effect);
    EXPECT_EQ(effect->Parent(), root);
    // The local offset is kept, not the place in the world, which would have made it -20 - 300 =
    // -320 under the root.
    EXPECT_FLOAT_EQ(effect->LocalPosition().y, -20);
    bool pushed = false;
    result->Play(Career::Condition::Good, [&pushed] { pushed = true; });
    EXPECT_EQ(result->Condition(), Career::Condition::Good);
    result->OnPushNext();
    EXPECT_TRUE(pushed);
}

}  // namespace
}  // namespace Korvex
