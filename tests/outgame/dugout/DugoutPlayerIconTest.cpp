/*
 * Checks how one player tile picks its colour, when its button can be pressed and what it shows
 * for a card the user does not own. The fixture instantiates a single tile through the dugout UI,
 * and the tests set it up with a card and then switch marks on it. Marks add up on the tile until
 * they are cleared or a new card is set, so the order of the calls in a test is part of what it
 * proves.
 */
#include <gtest/gtest.h>

#include "engine/widgets/controls/Button.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/common/cards/UIOPlayerParamIcon.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutPlayerIcon.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/platform/PackedBundles.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using ColorMode = UIOPlayerParamIcon::ColorMode;

CardPtr Player(uint64_t id, int rarity, bool locked, bool leader) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->level = 1;
    card->lock = locked;
    card->leader = leader;
    card->c = std::make_shared<CharaModel>();
    // The offset keeps the character id apart from the card id: card 7 has character 10007.
    card->c->id = 10000 + id;
    card->c->rarity = rarity;
    card->c->teamId = Baseball::Team::FOXES;
    card->c->category = CharaModel::CharaCategory::PLAYER;
    card->p = std::make_shared<UserCharaParamModel>();
    return card;
}

/// One tile from its template, as the registry's pool makes it.
class DugoutPlayerIconTest : public Testing::UiTest {
protected:
    DugoutPlayerIconTest() {
        m_Ui = SceneObject::Create("Dugout")->AddComponent<DugoutUI>();
        m_Icon = m_Ui->InstantiatePlayerIcon(m_Root);
    }

    ColorMode Colour() const { return m_Icon->PlayerIcon()->CurrentColorMode(); }
    // A tile without a button also gives false, so a true result proves both that the button
    // exists and that it is enabled.
    bool ButtonOn() const {
        const Ref<DugoutButton> button = m_Icon->Object().GetComponentInChildren<DugoutButton>();
        return button && button->Button()->Interactable();
    }

    ::Testing::PackedBundles m_Bundles;
    // The bundles above are a member, so they are built before the constructor body instantiates
    // the tile and are destroyed after both references.
    Ref<DugoutUI> m_Ui;
    Ref<DugoutPlayerIcon> m_Icon;
};

// No mark is cleared on the way up, so each new colour shows that its rule outranks those before
// it. From the strongest: filtered, disabled, chosen, in use, not suited, locked.
TEST_F(DugoutPlayerIconTest, TheFirstRuleThatAppliesColoursTheTile) {
    ASSERT_TRUE(m_Icon);
    m_Icon->SetupIcon(nullptr, Player(1, 2, true, true), Baseball::Position::NONE, false, false,
                      DugoutPlayerIcon::Mode::Default);
    ASSERT_TRUE(m_Icon->HasValidPlayerIcon());
    EXPECT_EQ(Colour(), ColorMode::Normal) << "lock and leader marks not asked for";
    // This setter is followed by an explicit DrawIcon, whereas the colour checks after the later
    // setters need none.
    m_Icon->ShowIconLock(true);
    m_Icon->DrawIcon();
    EXPECT_EQ(Colour(), ColorMode::MoreDark);
    m_Icon->SetIconNotSuit(true);
    EXPECT_EQ(Colour(), ColorMode::Gray);
    m_Icon->SetIconUseSelect(true);
    EXPECT_EQ(Colour(), ColorMode::Dark);
    m_Icon->SetIconSelected(1);
    EXPECT_EQ(Colour(), ColorMode::Normal) << "a chosen tile is drawn plainly";
    m_Icon->SetIconDisabled(true);
    EXPECT_EQ(Colour(), ColorMode::Restricted);
    EXPECT_FALSE(ButtonOn());
    m_Icon->SetIconFiltered(true);
    EXPECT_EQ(Colour(), ColorMode::VeryDark) << "the filter wins";
    EXPECT_FALSE(ButtonOn());
    // Both marks block the button, so it comes back only after both are cleared.
    m_Icon->SetIconDisabled(false);
    m_Icon->SetIconFiltered(false);
    EXPECT_TRUE(ButtonOn());

    // A new player starts afresh but keeps the marks that the slot gives again.
    m_Icon->SetupIcon(nullptr, Player(2, 2, true, false), Baseball::Position::NONE, false, false,
                      DugoutPlayerIcon::Mode::Default);
    EXPECT_EQ(m_Icon->SelectNumber(), 0);
    // Gray and Dark outrank the lock colour, so seeing MoreDark also proves that the not-suited
    // and in-use marks are gone.
    EXPECT_EQ(Colour(), ColorMode::MoreDark) << "the lock mark is still asked for";
}

TEST_F(DugoutPlayerIconTest, ACardNotGotShowsItsBookNumberInItsRaritysLetters) {
    ASSERT_TRUE(m_Icon);
    // One tile serves both passes, so the second must also hide the plain digits that the first
    // one showed. Rarity 2 uses the plain set and rarity 3 the gold one.
    for (const auto& [rarity, gold] : {std::pair{2, false}, std::pair{3, true}}) {
        m_Icon->SetupIcon(nullptr, Player(7, rarity, false, false), Baseball::Position::NONE, false, false,
                          DugoutPlayerIcon::Mode::Default);
        m_Icon->SetIconNoOwn(true);
        const Ref<SceneObject> noOwn = m_Icon->Object().Find("NoOwn");
        ASSERT_TRUE(noOwn);
        EXPECT_TRUE(noOwn->ActiveSelf());
        const Ref<PsdLayerSpriteFont> digits =
            noOwn->Find(gold ? "GoldDigits" : "NormalDigits")->GetComponent<PsdLayerSpriteFont>();
        EXPECT_TRUE(digits->Object().ActiveSelf()) << rarity;
        EXPECT_EQ(digits->text, "007");
        EXPECT_FALSE(noOwn->Find(gold ? "NormalDigits" : "GoldDigits")->ActiveSelf());
        m_Icon->SetIconNoOwn(false);
        EXPECT_FALSE(noOwn->ActiveSelf());
    }
}

}  // namespace
}  // namespace Korvex
