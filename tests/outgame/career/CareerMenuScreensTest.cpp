/*
 * Builds the career menu's screens from their templates, fills the state holder with user data and
 * checks what the screens show and call back. A screen test sets up m_Global first (deck, chosen
 * player, tickets or saved career), then makes the panel, plays or shows it, and calls the
 * handlers a press would reach. Results are read through paths in the scene tree, so the tests
 * depend on the object names in the templates. Whether a new career or a saved one is offered
 * follows from the career slot in the state holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/menu/UICareerMenuDialog.h"
#include "src/outgame/career/menu/UICareerMenuDialogDelete.h"
#include "src/outgame/career/menu/UICareerMenuNewGame.h"
#include "src/outgame/career/menu/UICareerMenuNewGameConfirm.h"
#include "src/outgame/career/menu/UICareerMenuPlayerSelect.h"
#include "src/outgame/career/menu/UICareerMenuSlotItem.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Baseball::Position;
using Engine::SceneObject;

// Gives the card one deck entry with the position and, where passed, the lineup number; bench
// players and pitchers go without one. The name is built from the id, so card 9 is 選手9, which the
// delete dialog's test reads back.
CardPtr Card(uint64_t id, Position position, std::optional<int> lineup = std::nullopt) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->level = 12;
    card->maxLevel = 40;
    card->c = std::make_shared<CharaModel>();
    card->c->name = "選手" + std::to_string(id);
    card->c->rarity = 2;
    card->p = std::make_shared<UserCharaParamModel>();
    card->d.push_back({.position = position, .lineup = lineup});
    return card;
}

TEST(CareerPlayerSelectTest, EachRoleListsItsDeckMembersInTheirOrder) {
    // The cards stand in another order than the expected lists, so a listing that merely filtered
    // them would fail: the starters come in as 4 (STARTER_3), 5 (STARTER_1) and must leave as 5,
    // 4.
    const CardList deck{Card(1, Position::CATCHER, 4), Card(2, Position::SHORT, 1),  Card(3, Position::BENCH_FIELDER_2),
                        Card(4, Position::STARTER_3),  Card(5, Position::STARTER_1), Card(6, Position::CLOSER),
                        Card(7, Position::RELIEVER_2), Card(8, Position::DH)};
    using Type = Career::CareerPositionType;
    using Role = Career::CareerPosition;
    // The first row spells out std::tuple and so fixes the element type for the brace lists after
    // it. In that row the DH, card 8, has no lineup number and comes ahead of card 2 (lineup 1)
    // and card 1 (lineup 4). A role that does not fit the type, such as a batter asked for as
    // Starter, gives an empty list.
    for (const auto& [type, role, ids] : {std::tuple{Type::Batter, Role::Batter, std::vector<uint64_t>{8, 2, 1}},
                                          {Type::Batter, Role::PinchHitter, {3}},
                                          {Type::Batter, Role::Starter, {}},
                                          {Type::Pitcher, Role::Starter, {5, 4}},
                                          {Type::Pitcher, Role::Relief, {7, 6}},
                                          {Type::Pitcher, Role::Batter, {}}}) {
        std::vector<uint64_t> listed;
        for (const CardPtr& card : UICareerMenuPlayerSelect::Candidates(deck, type, role)) listed.push_back(card->id);
        EXPECT_EQ(listed, ids) << EnumName(type) << " " << EnumName(role);
    }
}

/// The menu's screens from their templates, with the user's data in the state holder.
class CareerMenuScreensTest : public Testing::EngineTest {
protected:
    // With play counts of zero and no career saved, a test starts with just Easy open; one that
    // needs more changes the user or the slot before it calls Make.
    void SetUp() override {
        SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        m_Global = SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
        auto user = std::make_shared<UserModel>();
        user->careerPlayCountList = {0, 0, 0};
        m_Global->SetUser(user);
    }
    // Returns null when the template does not load, which is why callers use ASSERT_TRUE first.
    // Setup has run when the panel comes back, but showing or playing it is left to the test.
    template <class T>
    Ref<T> Make(const char* name) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(std::string("Prefabs/UI/") + name);
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        if (panel) panel->Setup();
        return panel;
    }
    static std::string Text(const Component& owner, const char* path) {
        const Ref<SceneObject> found = owner.Object().Find(path);
        const Ref<Engine::Label> label = found ? found->GetComponent<Engine::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static bool Active(const Component& owner, const char* path) { return owner.Object().Find(path)->ActiveSelf(); }
    static bool Enabled(const Component& owner, const char* path) {
        return owner.Object().Find(path)->GetComponent<Engine::Button>()->Interactable();
    }
    // Stores the career of a second baseman, so the batter's fields are the ones to read. The
    // schedule id is left to the caller because the screen depends on it: with 1, the first day,
    // the continue page hides the condition.
    void SaveCareer(int scheduleId) {
        auto career = std::make_shared<UserCareerModel>();
        career->userChara = Card(9, Position::SECOND, 2);
        career->mode = Career::Difficulty::Normal;
        career->condition = Career::Condition::Good;
        career->scheduleId = scheduleId;
        career->position = Position::SECOND;
        career->result = std::make_shared<CharaResultModel>();
        career->result->atBats = 10;
        career->result->hits = 4;
        career->result->homeRuns = 1;
        career->result->rbi = 3;
        m_Global->CreateCareerSlotSaveDataList(career);
    }

    Ref<GlobalDataManager> m_Global;
};

// A count above zero at one level opens the next: the first entry opens Normal, the second Hard.
// With {1, 0, 0} Hard stays locked although Normal is open.
TEST_F(CareerMenuScreensTest, NormalAndHardOpenOnlyAfterACareerOnTheLevelBelow) {
    for (const auto& [counts, normal, hard] : {std::tuple{std::vector<int>{0, 0, 0}, false, false},
                                               {std::vector<int>{1, 0, 0}, true, false},
                                               {std::vector<int>{2, 1, 0}, true, true}}) {
        // The counts go in before Make, because the locks are checked with no Play in between and
        // so must be settled once the screen is set up. Each row therefore makes a screen of its
        // own.
        m_Global->User()->careerPlayCountList = counts;
        const Ref<UICareerMenuNewGame> screen = Make<UICareerMenuNewGame>("UICareerMenuNewGame");
        ASSERT_TRUE(screen);
        EXPECT_TRUE(Enabled(*screen, "Root/Group/New/Difficulty/Easy"));
        EXPECT_EQ(Enabled(*screen, "Root/Group/New/Difficulty/Normal"), normal);
        EXPECT_EQ(Active(*screen, "Root/Group/New/Difficulty/Normal/Lock"), !normal);
        EXPECT_EQ(Enabled(*screen, "Root/Group/New/Difficulty/Hard"), hard);
        EXPECT_EQ(Active(*screen, "Root/Group/New/Difficulty/Hard/Lock"), !hard);
        Destroy(screen->Object());
        RunFrames(1);
    }
}

TEST_F(CareerMenuScreensTest, ANewCareerShowsTheTicketsAndAsksBeforeSpendingOne) {
    m_Global->SetMyDeck({Card(5, Position::CENTER, 1)});
    m_Global->CHParam()->SelectedPlayerId = 5;
    // Pairs of item id and count. The 2 of item 101 shows at Easy and the 1 of item 103 at Hard;
    // the 0 of item 102 comes back from CurrentTicketNum once Normal is selected.
    m_Global->SetUserItems({{101, 2}, {102, 0}, {103, 1}});
    const Ref<UICareerMenuNewGame> screen = Make<UICareerMenuNewGame>("UICareerMenuNewGame");
    ASSERT_TRUE(screen);
    int selected = 0;
    screen->Play([&selected] { ++selected; }, {});
    EXPECT_EQ(screen->CurrentMode(), UICareerMenuNewGame::Mode::NewGame);
    EXPECT_TRUE(Active(*screen, "Root/Group/New"));
    EXPECT_FALSE(Active(*screen, "Root/Group/Continue"));
    EXPECT_EQ(Text(*screen, "Root/Group/New/Difficulty/Easy/Tickets"), "2");
    EXPECT_EQ(Text(*screen, "Root/Group/New/Difficulty/Hard/Tickets"), "1");
    EXPECT_EQ(screen->CurrentTicketNum(), 2);
    EXPECT_TRUE(Active(*screen, "Root/Group/New/Difficulty/Easy/Select"));

    // The handler gets the pushed object and finds the level from it. Normal is still locked here,
    // the play counts being zero, but the call goes past the button, so the selection changes all
    // the same.
    screen->OnPushDifficulty(screen->Object().Find("Root/Group/New/Difficulty/Normal"));
    EXPECT_EQ(m_Global->CHParam()->SelectedDifficulty, Career::Difficulty::Normal);
    EXPECT_FALSE(Active(*screen, "Root/Group/New/Difficulty/Easy/Select"));
    EXPECT_EQ(screen->CurrentTicketNum(), 0);

    // With a ticket the confirmation asks, and its yes goes on to the career.
    screen->OnPushDifficulty(screen->Object().Find("Root/Group/New/Difficulty/Easy"));
    screen->OnPushComplete();
    const Ref<UICareerMenuNewGameConfirm> confirm = screen->UIConfirm();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->IsShow());
    EXPECT_EQ(Text(*confirm, "Root/Description"), "イージーチケット1枚を使用して\nキャリアハイイージーを始めますか？");
    EXPECT_EQ(Text(*confirm, "Root/Ticket/Count"), "2");
    // Opening the confirmation must not start the career: the callback given to Play waits for the
    // yes and then runs within OnClickYes, with no frame needed.
    EXPECT_EQ(selected, 0);
    confirm->OnClickYes();
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(Active(*screen, "Root/Group"));
}

TEST_F(CareerMenuScreensTest, TheConfirmationsTeamSoulIsTheSoulOfTheDeckAsTheDugoutShowsIt) {
    // The career's list of candidates holds every card the user owns; the farm's cards stand in no deck place and add
    // nothing to the team, as the dugout's total does not count them either.
    CardPtr center = Card(5, Position::CENTER, 1);
    CardPtr starter = Card(6, Position::STARTER_1);
    CardPtr farm = Card(7, Position::NONE);
    // Card adds a deck entry to whatever it makes, even for Position::NONE, so it has to be
    // removed for this card to stand outside the deck.
    farm->d.clear();
    center->p->soul = 300;
    starter->p->soul = 250;
    farm->p->soul = 400;
    m_Global->SetMyDeck({center, starter, farm});
    m_Global->CHParam()->SelectedPlayerId = 5;
    m_Global->SetUserItems({{101, 2}, {102, 0}, {103, 0}});
    const Ref<UICareerMenuNewGame> screen = Make<UICareerMenuNewGame>("UICareerMenuNewGame");
    ASSERT_TRUE(screen);
    screen->Play([] {}, {});
    screen->OnPushComplete();
    const Ref<UICareerMenuNewGameConfirm> confirm = screen->UIConfirm();
    ASSERT_TRUE(confirm);
    // 300 + 250 = 550; a sum over the whole list would take in the farm card's 400 and show 950.
    EXPECT_EQ(Text(*confirm, "Root/Soul/Value"), "550");
}

TEST_F(CareerMenuScreensTest, TheCardShowsItsBackWhileItsFaceIsTurnedAway) {
    m_Global->SetMyDeck({Card(5, Position::CENTER, 1)});
    m_Global->CHParam()->SelectedPlayerId = 5;
    const Ref<UICareerMenuNewGame> screen = Make<UICareerMenuNewGame>("UICareerMenuNewGame");
    ASSERT_TRUE(screen);
    screen->Play({}, {});
    RunFrames(2);
    EXPECT_TRUE(Active(*screen, "Root/Card/Face"));
    EXPECT_FALSE(Active(*screen, "Root/Card/Back"));
    // The fly-off turns the card one and a half times: it comes to rest with its back to the user.
    screen->PlayGoToNext({});
    // sawFaceAfterBack asks for the face in a step after the back was first seen. This tells one
    // and a half turns (face, back, face, back) from a plain half turn, which would also end on
    // the back.
    bool sawBack = false;
    bool sawFaceAfterBack = false;
    for (int step = 0; step < 50; ++step) {  // a second, the turn taking 0.8 s
        RunSeconds(0.02F);
        EXPECT_NE(Active(*screen, "Root/Card/Face"), Active(*screen, "Root/Card/Back")) << "one side at a time";
        sawFaceAfterBack = sawFaceAfterBack || (sawBack && Active(*screen, "Root/Card/Face"));
        sawBack = sawBack || Active(*screen, "Root/Card/Back");
    }
    EXPECT_TRUE(sawFaceAfterBack) << "the face comes round again in the turn";
    EXPECT_TRUE(Active(*screen, "Root/Card/Back"));
    EXPECT_FALSE(Active(*screen, "Root/Card/Face"));
}

// The user is given no tickets, and the saved level is Normal, which his zero play counts would
// lock for a new career. Mode and level come from the slot, and one OnPushComplete reaches the
// callback with no confirmation in between.
TEST_F(CareerMenuScreensTest, ContinuingASavedCareerNeverAsksForATicket) {
    SaveCareer(1);
    const Ref<UICareerMenuNewGame> screen = Make<UICareerMenuNewGame>("UICareerMenuNewGame");
    ASSERT_TRUE(screen);
    int selected = 0;
    screen->Play([&selected] { ++selected; }, {});
    EXPECT_EQ(screen->CurrentMode(), UICareerMenuNewGame::Mode::Continue);
    EXPECT_TRUE(Active(*screen, "Root/Group/Continue"));
    EXPECT_EQ(screen->SelectedDifficulty(), Career::Difficulty::Normal);
    EXPECT_FALSE(Active(*screen, "Root/Group/Continue/Condition"));  // still on the first day
    EXPECT_EQ(Text(*screen, "Root/Group/Continue/Batter/Stat1/Value"), "1");
    EXPECT_EQ(Text(*screen, "Root/Group/Continue/Batter/Stat2/Value"), "3");
    screen->OnPushComplete();
    EXPECT_EQ(selected, 1);
}

TEST_F(CareerMenuScreensTest, TheDeleteConfirmationShowsTheSavedCareerAndTakesOneAnswer) {
    SaveCareer(3);
    const Ref<UICareerMenuDialogDelete> dialog = Make<UICareerMenuDialogDelete>("UICareerMenuDialogDelete");
    ASSERT_TRUE(dialog);
    dialog->Set(m_Global->CareerSlotSaveData());
    EXPECT_EQ(Text(*dialog, "Root/Name"), "選手9");
    EXPECT_EQ(Text(*dialog, "Root/Level/Value"), "12");
    EXPECT_EQ(Text(*dialog, "Root/Stats/Stat1/Value"), "1");
    EXPECT_EQ(dialog->Object().Find("Root/Condition")->GetComponent<Engine::Sprite>()->SpriteName(), "condition_4");
    int ok = 0;
    dialog->SetOnOk([&ok] { ++ok; });
    dialog->Show();
    // Both calls go to the handler itself, past the button, so the dialog has to drop the second
    // on its own; disabling the button would not be enough. Otherwise a double press would run the
    // OK action twice.
    dialog->OnClick_OK();
    dialog->OnClick_OK();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(Enabled(*dialog, "Root/Ok"));
    // Showing the dialog again rearms it with the action already set, so the count goes from 1 to
    // 2.
    dialog->Show();
    dialog->OnClick_OK();
    EXPECT_EQ(ok, 2);
}

// The wrapper is given no career. Its values become dashes and not zeros, which would look like a
// career without a hit, while the pitcher's title still needs a text and takes the starter's.
TEST_F(CareerMenuScreensTest, AnEmptySlotShowsTheEmptyTextAndTheStartersTitle) {
    const Ref<UICareerMenuSlotItem> slot =
        UICareerMenuSlotItem::InstantiateUICareerMenuSlotItem(SceneObject::Create("Slots"));
    ASSERT_TRUE(slot);
    slot->Set(std::make_shared<Career::SaveDataWrapper>());
    EXPECT_FALSE(Active(*slot, "Thumbnail"));
    EXPECT_TRUE(Active(*slot, "Empty"));
    EXPECT_EQ(Text(*slot, "Level"), "---");
    EXPECT_EQ(Text(*slot, "Batter/Avg/Value"), "---");
    EXPECT_EQ(Text(*slot, "Pitcher/Win/Title"), "勝敗");
}

TEST_F(CareerMenuScreensTest, TheMenuDialogsClosedActionRunsOnce) {
    const Ref<UICareerMenuDialog> dialog = Make<UICareerMenuDialog>("UICareerMenuDialog");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Enabled(*dialog, "Root/Option"));
    int closed = 0;
    dialog->SetOnClosed([&closed] { ++closed; });
    dialog->Show();
    // The waits let a show or hide come to its end before the next call, so the second Hide meets
    // a dialog that is already closed and must not run the action again.
    RunSeconds(0.5F);
    dialog->Hide();
    RunSeconds(0.5F);
    dialog->Hide();
    RunSeconds(0.5F);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Korvex
