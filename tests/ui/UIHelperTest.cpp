/*
 * Pins down the lookup tables and small conversions of the interface helpers, then how they dress
 * real buttons, labels and icons. The first test calls pure functions and needs no scene. The
 * others run in the engine fixture, build sprites and buttons on fresh objects, and read back
 * sprite names, colours and click counts. Some effects arrive with a delay: a synced label follows
 * its button's sprite only once a frame has run.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/CardRecords.h"
#include "src/ui/widgets/helpers/UIButtonColorSync.h"
#include "src/ui/widgets/helpers/UIHelper.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Baseball::Rank;
using Baseball::Team;

TEST(UIHelperTest, NamesAndTables) {
    // Values that stand for no single club with a logo give an empty name rather than an error, so
    // callers have to expect an empty string.
    EXPECT_EQ(UIHelper::CommonTeamIconString(Team::NONE), "");
    EXPECT_EQ(UIHelper::CommonTeamIconString(Team::DUMMY), "");
    EXPECT_EQ(UIHelper::CommonTeamIconString(Team::MUNICIPAL), "");
    EXPECT_EQ(UIHelper::CommonTeamIconString(Team::SECOND_LEAGUE), "common_logo_primary_Second_league");
    EXPECT_EQ(UIHelper::CommonTeamIconString(Team::FOXES), "common_logo_primary_Foxes");
    EXPECT_EQ(UIHelper::GetRankColor(Rank::DISABLE), Color::White);
    // S and SS share one colour, so a change to either entry of the table has to be made to both.
    EXPECT_EQ(UIHelper::GetRankColor(Rank::S), UIHelper::GetRankColor(Rank::SS));
    EXPECT_EQ(UIHelper::GetMedalIconName(false), "tour_mission_medal_gray");
    // Spaces, line breaks and tabs go, also between letters. The ball, U+26BE, stays, while the
    // face, U+1F600, lies beyond the 16-bit range and is dropped. Input made of nothing but blanks
    // ends up empty.
    EXPECT_EQ(UIHelper::ConvertInputString("山田 太郎\n\t⚾😀x"), "山田太郎⚾x");
    EXPECT_EQ(UIHelper::ConvertInputString(" \n "), "");
    EXPECT_FLOAT_EQ(UIHelper::ConvertBallSpeedGaugeRate(90), 0);
    // The gauge is linear from 90 to 180: 135 is 45 above the start, and 45 / 90 gives 0.5.
    EXPECT_FLOAT_EQ(UIHelper::ConvertBallSpeedGaugeRate(135), 0.5F);
    EXPECT_FLOAT_EQ(UIHelper::ConvertBallSpeedGaugeRate(180), 1);
    // 8 is cast to the enum to stand for an unknown kind: its name is empty, but its colour falls
    // back to the one for Stamina, so a colour comes back in either case.
    EXPECT_EQ(UIHelper::GetPlayerParamIconName(static_cast<UIHelper::PlayerParamType>(8)), "");
    EXPECT_EQ(UIHelper::GetPlayerParamIconColor(static_cast<UIHelper::PlayerParamType>(8)),
              UIHelper::GetPlayerParamIconColor(UIHelper::PlayerParamType::Stamina));
    CharaModel card;
    card.teamId = Team::COMETS;
    card.rarity = 3;
    // The name holds the club in two digits and then the rarity. At rarity 1 the club is left out,
    // so common cards of different clubs share one picture.
    EXPECT_EQ(UIHelper::ThumbBackString(card), "common_thumb_05_3");
    card.rarity = 1;
    EXPECT_EQ(UIHelper::ThumbBackString(card), "common_thumb_1");
    EXPECT_EQ(UIHelper::HeaderTeamLogoString(Team::FOXES), "header_logo_1");
}

class ButtonLookTest : public Testing::EngineTest {};

TEST_F(ButtonLookTest, TheButtonsLookAndItsTintReachTheChildren) {
    AllowError("no atlas has the sprite");  // only the names matter here
    const Ref<SceneObject> object = SceneObject::Create("Button");
    const Ref<Engine::Sprite> sprite = object->AddComponent<Engine::Sprite>();
    const Ref<Engine::Button> button = object->AddComponent<Engine::Button>();
    // The button tints its own object, the one that holds the sprite, so the label below it gets
    // the tint only through the sync component.
    button->SetTintTarget(object);
    const Ref<SceneObject> text = SceneObject::Create("Label");
    text->SetParent(object, Engine::Keep::LocalValues);
    const Ref<Engine::Label> label = text->AddComponent<Engine::Label>();

    UIHelper::SetButtonColor(sprite, label, UIHelper::ButtonColor::Bold, UIHelper::ButtonSize::Small);
    EXPECT_EQ(sprite->SpriteName(), "common_button_S_orange_");
    // The enum's Learge gives an M sprite, so the letter in the name does not follow the enum's
    // wording.
    UIHelper::SetButtonColor(sprite, label, UIHelper::ButtonColor::Normal, UIHelper::ButtonSize::Learge);
    EXPECT_EQ(sprite->SpriteName(), "common_button_M_blue");
    // With a null sprite the call still sets the label's effect and adds the sync component to the
    // button's object.
    UIHelper::SetButtonColorSync(button, nullptr, label, UIHelper::ButtonColor::Close, UIHelper::ButtonSize::Middle);
    EXPECT_EQ(sprite->SpriteName(), "common_button_M_blue");  // no sprite given: unchanged
    EXPECT_EQ(label->Effect(), Engine::TextEffect::Shadow);
    EXPECT_EQ(label->EffectColor(), Color(Color32(102, 0, 0, 255)));
    ASSERT_TRUE(object->GetComponent<UIButtonColorSync>());

    sprite->SetColor(Color(0.5F, 0.5F, 0.5F, 1));  // as the button tints it when pressed
    // The copy is made during a frame, so the label's colour can be read only after one has run.
    // The second round shows that releasing the tint is followed too.
    RunFrames(1);
    EXPECT_EQ(label->GetColor(), Color(0.5F, 0.5F, 0.5F, 1));
    sprite->SetColor(Color::White);
    RunFrames(1);
    EXPECT_EQ(label->GetColor(), Color::White);
}

TEST_F(ButtonLookTest, ARankIconTakesItsRanksSpriteAndADisabledRankShowsG) {
    AllowError("no atlas has the sprite");  // only the names matter here
    const Ref<Engine::Sprite> sprite = SceneObject::Create("Rank")->AddComponent<Engine::Sprite>();
    UIHelper::SetRankIcon(sprite, Rank::S);
    EXPECT_EQ(sprite->SpriteName(), "common_icon_capability_S");
    UIHelper::SetRankIcon(sprite, Rank::DISABLE);
    EXPECT_EQ(sprite->SpriteName(), "common_icon_capability_G");
    // Passes if the call returns: a null sprite must be ignored.
    UIHelper::SetRankIcon(nullptr, Rank::A);  // no sprite, nothing to do
}

TEST_F(ButtonLookTest, AOneTimeButtonAnswersOnce) {
    const Ref<SceneObject> object = SceneObject::Create("Once");
    object->AddComponent<Engine::Sprite>();
    const Ref<Engine::Button> button = object->AddComponent<Engine::Button>();
    object->AddComponent<UIButtonDisable>();
    int clicks = 0;
    button->Clicked.Add(button, [&clicks] { ++clicks; });
    // One press has to do two things: reach the listener and leave the button unable to take
    // another.
    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());
}

}  // namespace
}  // namespace Korvex
