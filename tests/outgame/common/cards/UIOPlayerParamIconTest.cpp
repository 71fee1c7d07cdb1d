/*
 * Pins down which figures a player's thumbnail shows for a page number, how its widgets are
 * tinted, and what the pitching record prints. The first two tests work on the static page choice
 * and on a bare icon with a few widgets. ParamIconPages then builds an icon by hand, with rank and
 * label pools and a layout written in through reflection, so no template is loaded. There a card
 * goes in through UpdateIcon, a page through SetPage, and the outcome is read back from the frame
 * and the labels.
 */
#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/common/cards/UIOPlayerParamIcon.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using Page = UIOPlayerParamIcon::Page;
using Mode = UIOPlayerParamIcon::ColorMode;

using UIOPlayerParamIconTest = UiTest;

// The pages repeat in fours: 5 and 9 give what 1 gives, and 0, 4, 8 and 12 are Normal. Within a
// page the card's aptitudes choose the figures, so page 2 is FielderPosition for a fielder while
// page 6 is PitcherBreaking for a pitcher. A card with both aptitudes gets BattingParam on page 1.
// Negative numbers stay Normal instead of wrapping: -7 is not taken as page 1, although -7 + 8 =
// 1.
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
        {9, false, true, Page::PitcherParam},    {-1, true, true, Page::Normal},
        {-3, true, false, Page::Normal},         {-7, false, true, Page::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIOPlayerParamIcon::ResolvePage(c.page, c.fielder, c.pitcher), c.expected) << c.page;
    }
}

// A widget follows a tint when its RGB equals that of the tint before, which is white at the
// start. Plain and Faint therefore go from white to dark and from dark to gray, while Red matches
// neither and keeps its own colour.
TEST_F(UIOPlayerParamIconTest, ATintRecoloursOnlyTheWidgetsOfThePreviousTintAndKeepsTheirAlpha) {
    const Ref<SceneObject> object = SceneObject::Create("Icon", m_Root);
    const Ref<Engine::Widget> plain = Engine::AddChild<Engine::Widget>(object, "Plain");
    const Ref<Engine::Widget> faint = Engine::AddChild<Engine::Widget>(object, "Faint");
    // Half alpha shows that the comparison and the recolouring leave alpha alone: (1, 1, 1, 0.5)
    // turns into (0.5, 0.5, 0.5, 0.5) and later into (0.6, 0.6, 0.6, 0.5).
    faint->SetColor(Color(1, 1, 1, 0.5f));
    const Ref<Engine::Widget> red = Engine::AddChild<Engine::Widget>(object, "Red");
    red->SetColor(Color(1, 0, 0, 1));
    const Ref<Engine::Sprite> restrict = Engine::AddChild<Engine::Sprite>(object, "Restrict");
    const Ref<UIOPlayerParamIcon> icon = object->AddComponent<UIOPlayerParamIcon>();
    // The mark is a child widget like the others, so the icon has to know it by this field to
    // leave it out of the tinting and to switch it by alpha.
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

    // Gray after Restricted has to find the widgets of the former tint again and also hide the
    // mark, which is shown by alpha 1 and hidden by alpha 0.
    icon->SetMode(Mode::Gray);
    EXPECT_EQ(plain->GetColor(), UIOPlayerParamIcon::GrayColor);
    EXPECT_EQ(faint->GetColor(), Color(0.6f, 0.6f, 0.6f, 0.5f));
    EXPECT_EQ(restrict->Alpha(), 0);
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

// Writes a field of an asset by its reflected name. T has to be the field's own type, as the
// address is used as a T*. The failed assertion returns from this helper alone, so a caller goes
// on with the field unset; a constructor could not hold the ASSERT itself, because that macro
// needs a function returning void.
template <class T>
void SetAssetField(Engine::Asset& asset, std::string_view field, T value) {
    T* address = asset.Reflect().FindField(field).template As<T>();
    ASSERT_NE(address, nullptr) << field;
    *address = std::move(value);
}

/// An icon with its pools and a layout, showing a pitcher who has no fielding aptitude.
class ParamIconPages : public UIOPlayerParamIconTest {
protected:
    // The pools are filled with five sprites and five labels before they are handed over, and the
    // labels are kept in m_Labels as well, so that a test can read what the icon wrote into them.
    ParamIconPages() {
        const Ref<SceneObject> object = SceneObject::Create("Icon", m_Root);
        std::vector<Ref<Engine::Sprite>> ranks;
        std::vector<Ref<Engine::Label>> labels;
        for (int i = 0; i < 5; ++i) {
            ranks.push_back(Engine::AddChild<Engine::Sprite>(object, Format("Rank{0}", i)));
            labels.push_back(Engine::AddChild<Engine::Label>(object, Format("Label{0}", i)));
        }
        m_Frame = Engine::AddChild<Engine::Sprite>(object, "Frame");
        m_Labels = labels;
        auto locator = std::make_shared<UIOPlayerParamIconLocator>();
        // Five default label settings match the five labels of the pool. The positions and sizes
        // in them are of no interest here; the entries just have to exist for the record page to
        // be laid out.
        SetAssetField(*locator, "m_PitcherRecodeLabelSetting", std::vector<UIOPlayerParamIconLocator::LabelSetting>(5));
        SetAssetField(*locator, "m_PitcherParamRankLocator", std::vector<Vector3>(4));
        m_Icon = object->AddComponent<UIOPlayerParamIcon>();
        SetField(*m_Icon, "m_ParamRankPool", ranks);
        SetField(*m_Icon, "m_ParamLabelPool", labels);
        SetField(*m_Icon, "m_ParamFrameSprite", m_Frame);
        SetField(*m_Icon, "m_ParamWidgetLocator", locator);
    }

    // The card has a pitching aptitude and an empty fielders list, which makes page 3 resolve to
    // PitcherRecode. The four wins are fixed, so the first label reads "4" whatever outs and runs
    // are passed.
    static CardPtr Pitcher(int outs, int earnedRuns) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->id = 7;
        card->c = std::make_shared<CharaModel>();
        card->p = std::make_shared<UserCharaParamModel>();
        card->p->pitchers = {{.pitcher = Baseball::Pitcher::STARTER, .rank = Baseball::Rank::B}};
        card->rr = std::make_shared<UserCharaRecentRecordModel>();
        card->rr->outCount = outs;
        card->rr->earnedRun = earnedRuns;
        card->rr->win = 4;
        return card;
    }

    Ref<UIOPlayerParamIcon> m_Icon;
    Ref<Engine::Sprite> m_Frame;
    std::vector<Ref<Engine::Label>> m_Labels;
};

TEST_F(ParamIconPages, ThePitchingRecordShowsAnEraWithoutOutsAsTheRunsAllow) {
    // The frames' atlas comes with the icons' templates, which this test does without.
    ExpectError("no atlas has the sprite common_thumb_parambase_p03");
    // Both errors are announced before the calls that raise them. The sprite names are still set
    // on the frame, which is why the test can compare them without an atlas.
    ExpectError("no atlas has the sprite common_player_icon_frame");
    // An earned run average divides by the innings pitched, which are zero without outs. Two runs
    // with no outs show the ceiling "99.99", while no runs and no outs show "-".
    m_Icon->UpdateIcon(Pitcher(0, 2), false);
    m_Icon->SetPage(3);
    EXPECT_EQ(m_Icon->ResolvedPage(), UIOPlayerParamIcon::Page::PitcherRecode);
    EXPECT_EQ(m_Frame->SpriteName(), "common_thumb_parambase_p03");
    EXPECT_EQ(m_Frame->Width(), 130);
    EXPECT_EQ(m_Labels[0]->Text(), "4");
    EXPECT_EQ(m_Labels[1]->Text(), "99.99");

    // The page is not set again: a new card redraws the page already chosen.
    m_Icon->UpdateIcon(Pitcher(0, 0), false);
    EXPECT_EQ(m_Labels[1]->Text(), "-");

    // Page 8 is a multiple of four and so the plain icon, which brings back the normal frame
    // sprite and its size of 124 by 144 in place of the record's width of 130.
    m_Icon->SetPage(8);
    EXPECT_EQ(m_Icon->ResolvedPage(), UIOPlayerParamIcon::Page::Normal);
    EXPECT_EQ(m_Frame->SpriteName(), "common_player_icon_frame");
    EXPECT_EQ(m_Frame->Width(), 124);
    EXPECT_EQ(m_Frame->Height(), 144);
}

}  // namespace
}  // namespace Korvex::Testing
