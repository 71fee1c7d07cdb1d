/*
 * Checks the bench lists and the small calculations behind them. Digit splitting, sprite names and
 * cursor wrapping are called as static functions, while the rows and panels are driven through
 * their handlers and judged by the state or callback that results. The row comes from its prefab
 * because its digit sprites are examined; the shift and single-change panels are bare components
 * that must work with their widgets absent. Card ids follow from the decks given to SetupMatch, so
 * changing those numbers changes the expected ids.
 */
#include <array>

#include "engine/assets/Resources.h"
#include "engine/widgets/Sprite.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/bench/UIChangePlayerSingle.h"
#include "src/match/hud/bench/UIDugoutPopupLineupPlayerIcon.h"
#include "src/match/hud/bench/UIHelperOrderFullItem.h"
#include "src/match/hud/bench/UIInGameOrder.h"
#include "src/match/hud/bench/UIOOrderFullItem.h"
#include "src/match/hud/bench/UIShift.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

TEST(OrderRowTest, TheSoulIsSplitIntoClampedDigits) {
    using Digits = std::array<int, 4>;
    EXPECT_EQ(UIHelperOrderFullItem::SoulDigits(7), (Digits{0, 0, 0, 7}));
    EXPECT_EQ(UIHelperOrderFullItem::SoulDigits(1050), (Digits{1, 0, 5, 0}));
    // A zero between two digits keeps its place: 305 gives 0 thousands, 3 hundreds, 0 tens and 5
    // ones.
    EXPECT_EQ(UIHelperOrderFullItem::SoulDigits(305), (Digits{0, 3, 0, 5}));
    // Above 9999 the thousands place stays at 9 and the last three digits show.
    EXPECT_EQ(UIHelperOrderFullItem::SoulDigits(12345), (Digits{9, 3, 4, 5}));
}

/// A row made from its template, with the away deck's cards.
class OrderRowTemplateTest : public TeamTest {
protected:
    OrderRowTemplateTest() {
        SetupMatch(MakeDeck(1), MakeDeck(100));
        m_Row = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIInGameOrderFullItem"))
                    ->GetComponent<UIOOrderFullItem>();
    }

    // D0 is the thousands place and D3 the ones, the same order in which SoulDigits returns them.
    Ref<Engine::Sprite> Digit(int i) const {
        return m_Row->Object().Find("Soul/D" + std::to_string(i))->GetComponent<Engine::Sprite>();
    }

    Ref<UIOOrderFullItem> m_Row;
};

TEST_F(OrderRowTemplateTest, ShownDigitsAreCentredAndLeadingZerosHidden) {
    ASSERT_TRUE(m_Row);
    const CardPtr card = m_Data->GetPlayerData(1)->Data();
    card->p->soul = 7;
    m_Row->SetData(card, 0);
    EXPECT_FALSE(Digit(0)->Object().ActiveSelf());
    EXPECT_FALSE(Digit(2)->Object().ActiveSelf());
    EXPECT_TRUE(Digit(3)->Object().ActiveSelf());
    EXPECT_EQ(Digit(3)->SpriteName(), "common_num_soul_7");
    EXPECT_FLOAT_EQ(Digit(3)->Object().LocalPosition().x, 0.0F);

    card->p->soul = 1050;
    m_Row->SetData(card, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Digit(i)->Object().ActiveSelf());
    // Only leading zeros are hidden; the hundreds zero of 1050 is drawn like the other digits.
    EXPECT_EQ(Digit(1)->SpriteName(), "common_num_soul_0");
    // Centred means that the outer digits mirror each other around x = 0, for instance at -30 and
    // 30. The next check rules out digits piled on one spot, which would also add up to 0.
    EXPECT_FLOAT_EQ(Digit(0)->Object().LocalPosition().x + Digit(3)->Object().LocalPosition().x, 0.0F);
    EXPECT_LT(Digit(0)->Object().LocalPosition().x, Digit(1)->Object().LocalPosition().x);
}

TEST_F(OrderRowTemplateTest, APressReportsTheRowUnlessItsIndexIsNegative) {
    ASSERT_TRUE(m_Row);
    // The value -100 stands for no call. It differs from the -1 given to SetData below, so a
    // callback that passed on the negative index would still be noticed.
    int reported = -100;
    m_Row->SetOnPushCallback([&reported](int index) { reported = index; });
    m_Row->SetData(m_Data->GetPlayerData(2)->Data(), 3);
    m_Row->OnPushButton();
    EXPECT_EQ(reported, 3);
    reported = -100;
    m_Row->SetData(m_Data->GetPlayerData(2)->Data(), -1);
    m_Row->OnPushButton();
    EXPECT_EQ(reported, -100);
}

TEST(LineupIconTest, TheClubSymbolIsNamedAfterTheCapitalisedMember) {
    EXPECT_EQ(UIDugoutPopupLineupPlayerIcon::LogoSpriteName(Baseball::Team::FOXES), "common_logo_Icon_symbol_Foxes");
    // Only the first letter of the whole name stays upper case; the one after the underscore is
    // lowered too.
    EXPECT_EQ(UIDugoutPopupLineupPlayerIcon::LogoSpriteName(Baseball::Team::FIRST_LEAGUE),
              "common_logo_Icon_symbol_First_league");
}

TEST(InGameOrderTest, TheCursorWrapsOverTheMembers) {
    struct Case {
        int cursor;
        bool up;
        int expected;
    };
    // Fifteen members take cursors 0 to 14, and up means towards 0. From -3 a step up gives -4,
    // which must land on the last member, 14; a plain modulo would give 11.
    for (const Case& c :
         {Case{0, true, 14}, Case{-3, true, 14}, Case{5, true, 4}, Case{14, false, 0}, Case{5, false, 6}}) {
        EXPECT_EQ(UIInGameOrder::WrapCursor(c.cursor, c.up, 15), c.expected);
    }
}

/// A match manager with its settings, for the shift panel.
class ShiftTest : public ::Testing::EngineTest {
protected:
    ShiftTest() {
        m_Manager = SceneObject::Create("Managers")->AddComponent<InGameManager>();
        m_Panel = SceneObject::Create("Shift")->AddComponent<UIShift>();
    }

    Ref<InGameManager> m_Manager;
    Ref<UIShift> m_Panel;
};

TEST_F(ShiftTest, SevenTouchesGoRoundEveryShiftOnceEvenWithoutANameLabel) {
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    ASSERT_TRUE(settings);
    // The expected list is counted from Normal, so the start is set here and does not depend on
    // the default.
    settings->defenseShift = ShiftType::Normal;
    std::vector<ShiftType> seen;
    for (int touch = 0; touch < 7; ++touch) {
        m_Panel->OnTouchDown();
        // Recorded after the touch, so the six other shifts come first and the seventh touch
        // closes the round at Normal.
        seen.push_back(settings->defenseShift);
    }
    EXPECT_EQ(seen, (std::vector<ShiftType>{ShiftType::WatchOutForBunt, ShiftType::Bunt, ShiftType::Middle,
                                            ShiftType::DrawnIn, ShiftType::DoublePlay, ShiftType::DrawnInOutfield,
                                            ShiftType::Normal}));
}

/// The single-change panel over the away team, with no template: its rows are absent.
class ChangeSingleTest : public TeamTest {
protected:
    ChangeSingleTest() {
        SetupMatch(MakeDeck(1), MakeDeck(100));
        m_Panel = SceneObject::Create("Single")->AddComponent<UIChangePlayerSingle>();
        m_Team = m_Data->GetTeamInfo(HomeAway::AWAY);
    }

    Ref<UIChangePlayerSingle> m_Panel;
    std::shared_ptr<TeamInfo> m_Team;
};

TEST_F(ChangeSingleTest, ThePitchingStaffIsListedRelieversFirstAndDecidingWithoutAChoiceLeavesItEmpty) {
    int decided = -1;
    // One callback serves both outcomes, true for decide and false for cancel; a `decided` still
    // at -1 means it was not called.
    m_Panel->PlayPicherSelect(m_Team, [&decided](bool ok) { decided = ok ? 1 : 0; });
    ASSERT_EQ(m_Panel->Candidates().size(), 6U);
    EXPECT_EQ(m_Panel->Candidates().front()->Id(), 21U);
    EXPECT_EQ(m_Panel->Candidates().back()->Id(), 26U);
    m_Panel->OnPushDecide();
    // Deciding reports true even with nothing chosen, so a caller has to check CurrentSelection
    // for null before using the card.
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(m_Panel->CurrentSelection(), nullptr);

    // The argument is a position in the candidate list, counted from 0: with ids 21 to 26,
    // position 2 is card 23.
    m_Panel->OnSelectItem(2);
    EXPECT_EQ(m_Panel->CurrentSelection()->Id(), 23U);
    m_Panel->OnSelectItem(9);  // beyond the list: nothing changes
    EXPECT_EQ(m_Panel->CurrentSelection()->Id(), 23U);
    // The callback is still held after the earlier decision, so cancelling reaches it again, and
    // the chosen card 23 is dropped.
    m_Panel->OnPushCancel();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(m_Panel->CurrentSelection(), nullptr);
}

}  // namespace
}  // namespace Korvex::Testing
