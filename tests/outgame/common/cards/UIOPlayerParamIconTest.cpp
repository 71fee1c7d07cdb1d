#include "engine/widgets/Builder.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "src/outgame/common/cards/UIOPlayerParamIcon.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using Page = UIOPlayerParamIcon::Page;
using Mode = UIOPlayerParamIcon::ColorMode;

using UIOPlayerParamIconTest = UiTest;

TEST_F(UIOPlayerParamIconTest, ThePageNumberPutsTheCardsOwnKindOfFiguresFirst) {
    struct Case {
        int page;
        bool fielder;
        bool pitcher;
        Page expected;
    };
    const Case cases[] = {
        {1, false, true, Page::PitcherParam},    {5, false, true, Page::PitcherParam},
        {5, true, false, Page::BattingParam},    {1, true, true, Page::BattingParam},
        {2, true, false, Page::FielderPosition}, {6, false, true, Page::PitcherBreaking},
        {3, false, true, Page::PitcherRecode},   {7, true, false, Page::FielderRecode},
        {0, true, true, Page::Normal},           {4, true, true, Page::Normal},
        {8, true, true, Page::Normal},           {12, true, true, Page::Normal},
        {9, false, true, Page::PitcherParam},    {-1, true, true, Page::PitcherRecode},
        {-3, true, false, Page::FielderRecode},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIOPlayerParamIcon::ResolvePage(c.page, c.fielder, c.pitcher), c.expected) << c.page;
    }
}

TEST_F(UIOPlayerParamIconTest, ATintRecoloursOnlyTheWidgetsOfThePreviousTintAndKeepsTheirAlpha) {
    const Ref<SceneObject> object = SceneObject::Create("Icon", m_Root);
    const Ref<Engine::Widget> plain = Engine::AddChild<Engine::Widget>(object, "Plain");
    const Ref<Engine::Widget> faint = Engine::AddChild<Engine::Widget>(object, "Faint");
    faint->SetColor(Color(1, 1, 1, 0.5f));
    const Ref<Engine::Widget> red = Engine::AddChild<Engine::Widget>(object, "Red");
    red->SetColor(Color(1, 0, 0, 1));
    const Ref<Engine::Sprite> restrict = Engine::AddChild<Engine::Sprite>(object, "Restrict");
    const Ref<UIOPlayerParamIcon> icon = object->AddComponent<UIOPlayerParamIcon>();
    SetField(*icon, "m_RestrictSprite", restrict);

    icon->SetMode(Mode::Dark);
    EXPECT_EQ(plain->GetColor(), UIOPlayerParamIcon::DarkColor);
    EXPECT_EQ(faint->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(red->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(restrict->Alpha(), 0);

    icon->SetMode(Mode::Checked);  // also dark: nothing changes
    EXPECT_EQ(plain->GetColor(), UIOPlayerParamIcon::DarkColor);

    icon->SetMode(Mode::Restricted);
    EXPECT_EQ(restrict->Alpha(), 1);
    EXPECT_EQ(restrict->GetColor(), Color(1, 1, 1, 1)) << "the restriction mark is never tinted";

    icon->SetMode(Mode::Gray);
    EXPECT_EQ(plain->GetColor(), UIOPlayerParamIcon::GrayColor);
    EXPECT_EQ(faint->GetColor(), Color(0.6f, 0.6f, 0.6f, 0.5f));
    EXPECT_EQ(restrict->Alpha(), 0);
}

}  // namespace
}  // namespace Korvex::Testing
