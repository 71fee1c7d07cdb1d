/*
 * Presses the captain, favourite and sell controls of the card detail view and checks when the
 * view is busy and when a card may be sold. The fixture builds a dugout with an empty deck in the
 * order mode, then the view with its own message box and sell button, and sets the view up on the
 * second of three cards. Tests change that same card object, the deck or the mode, and have the
 * view work out its state again.
 */
#include "engine/widgets/controls/Button.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

// The character's id is the card's id plus 10000, so card 2 holds character 10002 and the two ids
// cannot be mixed up unnoticed.
CardPtr MakeCard(uint64_t id) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->c = std::make_shared<CharaModel>();
    card->c->id = 10000 + id;
    card->c->name = "選手";
    card->c->teamId = Baseball::Team::FOXES;
    card->c->season = 2601;
    card->p = std::make_shared<UserCharaParamModel>();
    return card;
}

/// A detail view opened from the dugout's own list, with a message box of its own and a dugout around it.
class UICharaDetailTest : public UiTest {
protected:
    UICharaDetailTest() {
        const Ref<SceneObject> dugout = SceneObject::Create("Dugout", m_Root);
        m_Manager = dugout->AddComponent<DugoutManager>();
        m_Manager->SetCurrentDeck(std::make_shared<DugoutDeck>());
        m_DugoutUI = dugout->AddComponent<DugoutUI>();
        m_DugoutUI->SetCurrentOrderMode(DugoutUI::OrderMode::Order);

        const Ref<SceneObject> view = SceneObject::Create("UICharaDetail", m_Root);
        m_Detail = view->AddComponent<UICharaDetail>();
        m_Dialog = Instantiate(MakeDialogTemplate("UIDialog", 100), view)->GetComponent<UIDialog>();
        SetField(*m_Detail, "m_dialog", m_Dialog);
        const Ref<SceneObject> sell = SceneObject::Create("Sell", view);
        sell->AddComponent<Engine::Widget>()->SetSize(100, 100);
        m_Sell = sell->AddComponent<Engine::Button>();
        // The box and the button are put into the view's fields before Setup runs.
        SetField(*m_Detail, "m_SellButton", m_Sell);

        m_List = std::make_shared<CardList>(CardList{MakeCard(1), MakeCard(2), MakeCard(3)});
        auto setting = std::make_shared<UICharaDetail::Setting>();
        setting->isFromDugout = true;
        // The view gets the same card pointers that m_List holds, so a change made through the
        // list is a change to the card on show.
        m_Detail->Setup((*m_List)[1], setting, {}, m_List, {});
        RunFrames(2);
    }

    void AnswerYes() {
        // The box needs time to open before it can be answered and time to close before the view's
        // state is checked.
        RunSeconds(0.5f);
        ASSERT_TRUE(m_Dialog->IsShow());
        m_Dialog->OnButtonYes();
        RunSeconds(0.5f);
    }

    Ref<DugoutManager> m_Manager;
    Ref<DugoutUI> m_DugoutUI;
    Ref<UICharaDetail> m_Detail;
    Ref<UIDialog> m_Dialog;
    Ref<Engine::Button> m_Sell;
    std::shared_ptr<CardList> m_List;
};

TEST_F(UICharaDetailTest, AnActionThatTheDugoutDoesNotSendLeavesTheViewFree) {
    m_Manager->SetScreenConnecting(true);  // the dugout waits for an answer of its own
    m_Detail->OnClickCaptain();
    // The view is busy from the click on, while the question is still open, and not just after the
    // answer.
    EXPECT_TRUE(m_Detail->IsDisableTransition());
    AnswerYes();
    EXPECT_FALSE(m_Detail->IsDisableTransition()) << "no callback will come, so the view must not stay busy";
    EXPECT_FALSE((*m_List)[1]->leader);

    m_Detail->OnClickFavorite();
    AnswerYes();
    EXPECT_FALSE(m_Detail->IsDisableTransition());
    EXPECT_FALSE((*m_List)[1]->lock);
}

TEST_F(UICharaDetailTest, TheCaptainAsksNothingOfTheServerWhenTheCardIsCaptainAlready) {
    (*m_List)[1]->leader = true;
    m_Detail->OnClickCaptain();
    RunSeconds(0.5f);
    ASSERT_TRUE(m_Dialog->IsShow());
    // The box is answered with OK and not with Yes: it is a notice, and no request follows it.
    m_Dialog->OnButtonOK();
    RunSeconds(0.5f);
    EXPECT_FALSE(m_Detail->IsDisableTransition());
    EXPECT_FALSE(m_Manager->IsConnecting());
}

TEST_F(UICharaDetailTest, ALockedCaptainOrPlacedCardCannotBeSold) {
    EXPECT_TRUE(m_Sell->Interactable()) << "a free card in the order mode may be sold";
    const CardPtr card = (*m_List)[1];

    card->lock = true;
    // The lock is set on the card directly; this call makes the view judge the sell button anew.
    // The steps below use it in the same way after each change.
    m_Detail->SetFavoriteCard(card);
    EXPECT_FALSE(m_Sell->Interactable());
    card->lock = false;
    m_Detail->SetFavoriteCard(card);
    EXPECT_TRUE(m_Sell->Interactable());

    UserCharaDeckModel place;
    place.position = Baseball::Position::SHORT;
    // A copy goes into the deck, so clearing its parameters leaves the card on show as it was.
    UserCharaDataModel placed = *card;
    placed.p = nullptr;  // no soul to count without the master tables
    m_Manager->CurrentDeck()->RegisterUserChara(placed, place, false);
    m_Manager->CurrentDeck()->Reset();
    m_Detail->SetFavoriteCard(card);
    EXPECT_FALSE(m_Sell->Interactable()) << "a card in the deck";
    // The empty deck takes away the reason just tested. Each step leaves a single reason against
    // selling, so a refusal can be traced to it.
    m_Manager->SetCurrentDeck(std::make_shared<DugoutDeck>());

    // Unlike the lock above, the captain's mark is set by the view itself.
    m_Detail->SetCaptainCard(card);
    EXPECT_FALSE(m_Sell->Interactable());
    EXPECT_TRUE(card->leader);
    EXPECT_FALSE((*m_List)[0]->leader);
    m_Detail->SetFavoriteCard(card);
    EXPECT_FALSE(m_Sell->Interactable()) << "the captain";

    // The card is free again here, neither captain, locked nor placed, so the refusal below comes
    // from the mode alone.
    card->leader = false;
    m_DugoutUI->SetCurrentOrderMode(DugoutUI::OrderMode::Directory);
    m_Detail->SetFavoriteCard(card);
    EXPECT_FALSE(m_Sell->Interactable()) << "only the order mode sells";
}

}  // namespace
}  // namespace Korvex::Testing
