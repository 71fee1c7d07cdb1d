/*
 * Exercises the batting order popup and the order confirmation popup against a deck built from ten
 * made-up cards. The fixture gives the cards and the deck to the manager first and opens the popup
 * afterwards, so its rows show the deck's batting slots. The tests tap, hold and drag rows through
 * their handlers or through simulated pointer input, and run frames so that swaps and holds can
 * finish. A swap changes the rows at once but reaches the deck when the execute button is pushed,
 * so rows and deck are checked separately.
 */
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupLineup.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupOrderConfirm.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/WidgetBoxes.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using Baseball::Position;

/// Nine batters at catcher to designated hitter, batting in that order, and one farm card.
class LineupPopupTest : public UiTest {
protected:
    LineupPopupTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<ResourceManager>();
        system->AddComponent<GlobalDataManager>();
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        m_Manager = system->AddComponent<DugoutManager>();
        CardList cards;
        // Card i gets id 100 + i and level 10 + i, so an id names its card in the checks: 104 is
        // the fifth batter and 109 the farm card.
        for (int i = 0; i < 10; ++i) {
            auto card = std::make_shared<UserCharaDataModel>();
            card->id = 100 + static_cast<uint64_t>(i);
            card->level = 10 + i;
            card->c = std::make_shared<CharaModel>();
            card->c->id = 5000 + i;
            card->c->profileId = 5000 + static_cast<uint32_t>(i);
            card->c->name = "打者" + std::to_string(i + 1);
            card->c->rarity = 2;
            card->p = std::make_shared<UserCharaParamModel>();
            card->p->soul = 100 + i;
            // Each card is ranked at positions 2 to 10, so none lacks a rank at the place a test
            // moves it to.
            for (int value = 2; value <= 10; ++value) {
                card->p->fielders.push_back({.position = static_cast<Position>(value), .rank = Baseball::Rank::C});
            }
            // Card 0 stands at position 2 in batting slot 1, and card 8 at position 10 in slot 9.
            // Card 9 gets no deck record, which is what keeps it on the farm.
            if (i < 9) {
                card->d.push_back(
                    {.deck = Baseball::Deck::Default1, .position = static_cast<Position>(i + 2), .lineup = i + 1});
            }
            cards.push_back(card);
        }
        m_Manager->SetUserCharas(cards);
        // The popup is handed no deck here, so the manager's current deck has to be set before the
        // popup is set up and shown.
        BuildDeck(cards);
        m_Popup = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIDugoutPopupLineup"), m_Root)
                      ->GetComponent<UIDugoutPopupLineup>();
        m_Popup->Setup();
        m_Popup->Show();
        RunSeconds(1);
    }

    // Builds a new deck from the cards' own deck records and makes it the current one. A card
    // without records adds nothing. Because the records are read here, a test that alters one has
    // to call this again and then reopen the popup.
    void BuildDeck(const CardList& cards) {
        m_Deck = std::make_shared<DugoutDeck>();
        for (const CardPtr& card : cards) {
            for (const UserCharaDeckModel& record : card->d) m_Deck->RegisterUserChara(*card, record, false);
        }
        m_Deck->Reset();
        m_Manager->SetCurrentDeck(m_Deck);
    }

    // Slots count from zero, while the batting numbers on the badges count from one. The items are
    // read anew on each call, so after a swap the same slot returns a different row.
    Ref<UIDugoutPopupLineupItem> Row(int slot) const { return m_Popup->Items()[static_cast<size_t>(slot)]; }

    Ref<DugoutManager> m_Manager;
    std::shared_ptr<DugoutDeck> m_Deck;
    Ref<UIDugoutPopupLineup> m_Popup;
};

TEST_F(LineupPopupTest, TwoTapsSwapTheRowsAndDecideWritesTheOrder) {
    ASSERT_TRUE(Row(0) && Row(4));
    EXPECT_EQ(Row(0)->model()->id, 100U);
    Row(0)->OnPushSelected();
    EXPECT_TRUE(Row(0)->selected());
    Row(0)->OnPushSelected();
    EXPECT_FALSE(Row(0)->selected()) << "a second tap on the selected row deselects it";
    // Both rows are kept by reference, because Row(0) and Row(4) return each other's object once
    // the swap is done.
    const Ref<UIDugoutPopupLineupItem> first = Row(0);
    const Ref<UIDugoutPopupLineupItem> fifth = Row(4);
    first->OnPushSelected();
    fifth->OnPushSelected();
    EXPECT_TRUE(m_Popup->IsSwapping());
    // The swap takes time to play; 1.2 seconds is long enough for it to end and for the items to
    // be exchanged.
    RunSeconds(1.2f);
    EXPECT_FALSE(m_Popup->IsSwapping());
    EXPECT_EQ(Row(0), fifth);
    EXPECT_EQ(Row(4), first);
    EXPECT_EQ(fifth->number(), 1) << "the badges read each other's former numbers";
    EXPECT_EQ(first->number(), 5);
    EXPECT_EQ(m_Deck->Lineup()[0], 100U) << "a swap changes only the popup";

    m_Popup->OnPushExecuteButton(nullptr);
    // The fifth batter, 100 + 4 = 104, now leads off, and 100 has taken his slot at index 4.
    EXPECT_EQ(m_Deck->Lineup()[0], 104U);
    EXPECT_EQ(m_Deck->Lineup()[4], 100U);
    EXPECT_TRUE(m_Deck->IsModified());
}

TEST_F(LineupPopupTest, APersonsTwoTapsSwapTheRowsAndTheHintSaysWhatTheNextTapDoes) {
    // The label is looked up and read on each call, so the result is the text at that moment.
    const auto hint = [this] { return m_Popup->Object().Find("Root/Hint")->GetComponent<Engine::Label>()->Text(); };
    // As a person taps with a mouse: pressed for a few frames, moved a little or, the second time, past a drag's start,
    // and the second tap a second after the first.
    const auto tap = [](const Ref<UIDugoutPopupLineupItem>& row, float slip) {
        const std::optional<Vector2> at = Engine::Pointer::ScreenPointOf(Ref<SceneObject>(row->Object()));
        // A failed assertion leaves just this lambda, and the test body would carry on with its
        // next line.
        ASSERT_TRUE(at);
        Engine::Input::Press(*at);
        RunFrames(3);
        // The slip is measured from the pressed point: 3 moves the pointer by (3, -1.5) and 24 by
        // (24, -12). The release uses the same point, so lifting adds no movement.
        Engine::Input::Move(*at + Vector2(slip, -slip / 2));
        RunFrames(1);
        Engine::Input::Release(*at + Vector2(slip, -slip / 2));
        RunFrames(1);
    };
    EXPECT_EQ(m_Popup->Object().Find("Root/SoulHeader")->GetComponent<Engine::Label>()->Text(), "守備位置のソウル");
    EXPECT_EQ(hint(), "入れ替える2人を順にタップ（長押しで詳細）");
    const Ref<UIDugoutPopupLineupItem> first = Row(0);
    const Ref<UIDugoutPopupLineupItem> fifth = Row(4);
    tap(first, 3);
    EXPECT_TRUE(first->selected());
    EXPECT_EQ(hint(), "入れ替える相手をタップ（同じ選手で取り消し）");
    RunSeconds(1);
    tap(fifth, 24);
    RunSeconds(1.2f);
    EXPECT_EQ(Row(0), fifth);
    EXPECT_EQ(Row(4), first);
    EXPECT_EQ(hint(), "入れ替える2人を順にタップ（長押しで詳細）");
    EXPECT_EQ(m_Manager->CurrentUserChara(), nullptr) << "no tap was taken for a hold";
}

TEST_F(LineupPopupTest, HoldingARowOpensItsPlayerAndADragCancelsOnlyThatHold) {
    // Presses a row for 0.6 seconds and returns the id of the manager's current card, or 0 when
    // there is none. The row is left pressed, so the caller has to lift it. The current card
    // outlives the hold, so a hold that opened nothing would return the id from the one before.
    const auto held = [this](int slot) {
        Row(slot)->OnPress(true);
        RunSeconds(0.6f);
        const CardPtr shown = m_Manager->CurrentUserChara();
        return shown ? shown->id : 0;
    };
    EXPECT_EQ(held(1), 101U);
    Row(1)->OnPress(false);

    // The finger drags the row before the hold is over, and is lifted: nothing opens, and the next hold counts again.
    Row(3)->OnPress(true);
    RunSeconds(0.2f);
    Row(3)->OnDragStart();
    Row(3)->OnDragEnd();
    Row(3)->OnPress(false);
    // Together with the 0.2 seconds before the drag this makes 0.8, longer than the 0.6 that opens
    // a player, so a hold still counting would have replaced 101 with 103.
    RunSeconds(0.6f);
    EXPECT_EQ(m_Manager->CurrentUserChara()->id, 101U) << "the drag cancelled the hold";
    EXPECT_EQ(held(3), 103U) << "a hold after a drag, with no tap between";
    Row(3)->OnPress(false);

    // A finger lifted before the hold is over opens nothing later.
    Row(5)->OnPress(true);
    RunSeconds(0.2f);
    Row(5)->OnPress(false);
    RunSeconds(0.6f);
    // The card of the last completed hold is still current; had row 5 opened, the id would be 105.
    EXPECT_EQ(m_Manager->CurrentUserChara()->id, 103U);
}

TEST_F(LineupPopupTest, AnEmptySlotShowsNobodyAndCannotBeDecided) {
    // The third batter stands at first base without a batting slot: the third slot is empty.
    CardList cards;
    // The list has to come out in the order of the ids, since index 2 is taken for the third
    // batter, id 102.
    for (const auto& [id, card] : m_Manager->UserCharaMap()) cards.push_back(card);
    // The pointer is shared with the manager, so its own card loses the batting slot too. The
    // record itself stays, and with it the place at first base.
    cards[2]->d.front().lineup.reset();
    BuildDeck(cards);
    // Reopening makes the popup read the new deck; its rows still hold the players of the first
    // one.
    m_Popup->Hide();
    m_Popup->Show();
    RunSeconds(1);
    EXPECT_FALSE(Row(2)->model()) << "the row does not keep the player it showed before";
    // The order is copied, not referenced, so a change made by the execute button would show in
    // the comparison.
    const auto before = m_Deck->Lineup();
    // A hold on a row without a player has to pass harmlessly before the decision is tried.
    Row(2)->OnPress(true);
    RunSeconds(0.6f);
    m_Popup->OnPushExecuteButton(nullptr);
    EXPECT_EQ(m_Deck->Lineup(), before) << "nine batters are needed";
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

TEST_F(LineupPopupTest, TheOrderConfirmationHighlightsWhoMovedOnEitherSide) {
    const CardPtr third = m_Manager->UserCharaMap().at(102);
    const CardPtr farm = m_Manager->UserCharaMap().at(109);
    // The farm card 109 takes the place of 102 before the popup is created, so the current order
    // and the original one differ in the third slot alone.
    ASSERT_TRUE(m_Deck->Exchange(*third, *farm));
    const Ref<UIDugoutPopupOrderConfirm> popup =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIDugoutPopupOrderConfirm"), m_Root)
            ->GetComponent<UIDugoutPopupOrderConfirm>();
    popup->Setup();
    popup->Show();
    RunSeconds(0.5f);
    // Collects one mark for each line of the given list. Comparing whole vectors catches a missing
    // mark, a mark on the wrong line and a wrong number of lines alike.
    const auto changed = [&popup](int list) {
        std::vector<bool> marks;
        for (const Ref<DugoutOrderConfirmPlayer>& line : popup->Lines(list)) marks.push_back(line->IsChanged());
        return marks;
    };
    const std::vector<bool> thirdOnly{false, false, true, false, false, false, false, false, false};
    EXPECT_FALSE(popup->IsShowOriginDeck());
    ASSERT_EQ(popup->Lines(0).size(), 9U);
    EXPECT_EQ(changed(0), thirdOnly) << "the farm player in the third slot";
    // The same list index is read again after the change of tab, now with the lines of the
    // original order.
    popup->ChangeTab(UIDugoutPopupOrderConfirm::TabType::Before);
    EXPECT_TRUE(popup->IsShowOriginDeck());
    EXPECT_EQ(changed(0), thirdOnly) << "the old batter in the third slot";
    // A gain is red with a written plus sign, a loss is blue with the minus of the number itself,
    // and no difference gives no text at all, not even brackets.
    EXPECT_EQ(UIDugoutPopupOrderConfirm::SoulDiffText(12), "[ff3333](+12)[-]");
    EXPECT_EQ(UIDugoutPopupOrderConfirm::SoulDiffText(-5), "[2299ff](-5)[-]");
    EXPECT_EQ(UIDugoutPopupOrderConfirm::SoulDiffText(0), "");
}

// Abilities and records of three digits stand on one line, clear of the rank beside them and of the next caption: a
// value of 100 broke into "10" over "0".
TEST_F(LineupPopupTest, ThreeDigitValuesStandOnOneLineClearOfTheirNeighbours) {
    const CardPtr card = Row(0)->model();
    ASSERT_TRUE(card);
    card->p->meet = card->p->power = card->p->running = card->p->throwing = card->p->defense = 100;
    card->rr = std::make_shared<UserCharaRecentRecordModel>();
    card->rr->hits = card->rr->homeRuns = card->rr->rbi = card->rr->steal = 100;
    // The values were changed on the card behind the row's back, so the row is given the same card
    // again to print them.
    Row(0)->SetData(card, false);
    RunSeconds(1);
    const Ref<SceneObject> row = Row(0)->Object();
    // Checks each named item of one group: its text, its single line, its distance from its
    // neighbours and the plate's right edge. The group has to be the one on display, which is why
    // the records are checked after the row has changed its page.
    const auto check = [&](const std::vector<std::string>& items, const std::string& group) {
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string item = group + "/" + items[i];
            const Ref<Engine::Label> value = row->Find(item + "/Value")->GetComponent<Engine::Label>();
            ASSERT_TRUE(value);
            EXPECT_EQ(value->Text(), "100");
            EXPECT_EQ(value->LineCount(), 1) << item;
            const Engine::Rect box = ::Testing::WidgetBox(row, item + "/Value");
            EXPECT_TRUE(::Testing::AreApart(box, ::Testing::WidgetBox(row, item + "/Caption"))) << item;
            // Rank letters stand beside the parameters; the records have none to look up.
            if (group == "Params")
                EXPECT_TRUE(::Testing::AreApart(box, ::Testing::WidgetBox(row, item + "/Rank"))) << item;
            // The last item of a group has no following caption to compare with.
            if (i + 1 < items.size()) {
                const Engine::Rect next = ::Testing::WidgetBox(row, group + "/" + items[i + 1] + "/Caption");
                EXPECT_TRUE(::Testing::AreApart(box, next))
                    << item << " " << ::Testing::Describe(box) << " " << ::Testing::Describe(next);
            }
            EXPECT_LE(box.XMax(), ::Testing::WidgetBox(row, "Plate").XMax()) << item;
        }
    };
    check({"Meet", "Power", "Running", "Throwing", "Defense"}, "Params");
    Row(0)->ChangeInfo();
    RunSeconds(1);
    check({"Hits", "HomeRuns", "Rbi", "Steal"}, "Records");
}

}  // namespace
}  // namespace Korvex::Testing
