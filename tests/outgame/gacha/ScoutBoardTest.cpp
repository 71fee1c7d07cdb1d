/*
 * Runs the widgets of the scouting screens over hand-made user data and reads the result off their
 * labels, sprites and active flags. The fixture sets up the state holder and a UI root; a test
 * then fills in packs and scout men with SetPacks, makes a widget from its template and calls its
 * Setup or Open. The widgets take much of what they show from that shared state, so the data has
 * to be in place before the widget is set up. Tests of the board also need its bundles and a few
 * frames for the layout coroutine.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/outgame/gacha/packs/UICardPackItem.h"
#include "src/outgame/gacha/packs/UICardPackNegotiationItem.h"
#include "src/outgame/gacha/packs/UICardPackScoutAddDialog.h"
#include "src/outgame/gacha/packs/UICardPackScoutDetail.h"
#include "src/outgame/gacha/packs/UICardPackScoutMan.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

/// The pack slots, scout men, board and dialogs of the scouting screens, made from their templates over a state
/// holder filled as a pack info answer fills it.
class ScoutBoardTest : public Testing::EngineTest {
protected:
    // The state holder and the local storage are made before any widget, in place of the ones a
    // running game would have. The user may hold three packs, so three packs leave no free slot.
    // Pack kind 101 opens at 30 points and kind 103 at 120.
    ScoutBoardTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        m_Data = system->AddComponent<GlobalDataManager>();
        system->AddComponent<LocalDataManager>();
        m_Data->Masters().cardPacks = {{.id = 101, .name = "ブロンズパック", .rarity = 1, .openPoint = 30},
                                       {.id = 103, .name = "ゴールドパック", .rarity = 3, .openPoint = 120}};
        auto user = std::make_shared<UserModel>();
        user->packMaxNum = 3;
        user->gold = 100;
        m_Data->SetUser(user);
        m_Root = SceneObject::Create("UIRoot");
    }

    // Unless told otherwise, a pack is of kind 101 with 10 of its 30 points still missing.
    static UserCardPackModel Pack(uint64_t id, int displayOrder, int restPoint = 10, uint32_t kind = 101) {
        return {.id = id, .packId = kind, .displayOrder = displayOrder, .restPoint = restPoint};
    }
    // The order number 0 marks the unlimited scout man and the ids follow from it, 100 for him and
    // 102 for number 2. A limit of -1 means endless uses, 0 means used up. A pack id of 0 means
    // that he is free.
    static UserPackOpenerModel Opener(int orderNumber, int limitCount, uint64_t pack = 0) {
        return {.id = static_cast<uint64_t>(100 + orderNumber),
                .orderNumber = orderNumber,
                .limitCount = limitCount,
                .userCardPackId = pack,
                .limitAt = 2'000'000'000};
    }
    // Replaces the packs and the scout men together, as a new answer would, so a test may call it
    // again to change the state under a living widget. Hiring costs 10 gold, which the price
    // checks rely on.
    void SetPacks(std::vector<UserCardPackModel> packs, std::vector<UserPackOpenerModel> openers) {
        m_Data->SetUserCardPackData(UserCardPackInfo{
            .userPackOpeners = std::move(openers), .userCardPacks = std::move(packs), .openerGold = 10});
    }

    // Makes a widget under the fixture's UI root. A missing template is recorded here without
    // ending the test, so callers assert on the result before they use it.
    template <class T>
    Ref<T> Make(const char* name) {
        const Ref<T> made = ResourceManager::I()->Instantiate<T>(IO::Category::UI, name, m_Root);
        EXPECT_TRUE(made) << name;
        return made;
    }

    /// A board laid out for the user's packs, as a caller runs it, to its end.
    Ref<UICardPackSpGet> LaidOutBoard() {
        // Does the whole opening in the order the board needs: bundles loaded, board opened, then
        // the layout coroutine run. SetPacks has to be called before this, because the slots are
        // laid out from the user's packs.
        const Ref<UICardPackSpGet> board =
            ResourceManager::I()->Instantiate<UICardPackSpGet>(UICardPackSpGet::kTemplate, m_Root);
        EXPECT_TRUE(board);
        if (!board) return nullptr;
        // Loaded before the board opens, since its effects, sounds and pack pictures come from
        // these bundles.
        EXPECT_TRUE(m_Packed.Load({"Effects/ef-PvpResult", "Effects/ef-Scout", "Audio/Gacha", "Audio/InGame",
                                   "UI/CardPack/101", "UI/CardPack/103"}));
        board->CloseOkButton();
        board->Open({}, 0, {});
        // The coroutine reports its end through the callback, which writes to this local variable.
        // The five frames give it time to finish, and the check below makes sure that it did
        // before the method returns.
        bool done = false;
        board->StartRoutine(board->InitCardItemPosition([&done] { done = true; }));
        RunFrames(5);
        EXPECT_TRUE(done);
        return board;
    }

    // Gives null both for a missing path and for a missing component. Most checks use the result
    // directly, so the paths they name have to exist in the template.
    template <class T>
    static Ref<T> Part(const Ref<Component>& owner, std::string_view path) {
        const Ref<SceneObject> found = owner->Object().Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // A member and not a local of LaidOutBoard, so it lives as long as the test that uses the
    // board.
    Testing::PackedBundles m_Packed;
    Ref<GlobalDataManager> m_Data;
    Ref<SceneObject> m_Root;
};

TEST_F(ScoutBoardTest, APackItemShowsItsScoutManItsGaugeAndItsTimeLimit) {
    // Pack 1 is held by the unlimited scout man and pack 2 by a limited one. Pack 3 has nobody, as
    // the last scout man is used up.
    SetPacks({Pack(1, 0, 13), Pack(2, 1, 30), Pack(3, 2, 30)}, {Opener(0, -1, 1), Opener(1, 2, 2), Opener(2, 0)});
    const Ref<UICardPackItem> item = Make<UICardPackItem>(UICardPackItem::kTemplate);
    ASSERT_TRUE(item);
    // Reads the sprite's name anew at each call, so it follows the item through its repeated
    // setups.
    const auto sprite = [&](std::string_view path) { return Part<Engine::Sprite>(item, path)->SpriteName(); };

    struct Case {
        UserCardPackModel pack;
        UICardPackItem::State state;
        const char* card;
        const char* slot;
    };
    // The card shows who is scouting: the plain one for the unlimited man, "_02" for a limited
    // one. The waiting pack has no card to compare, hence the null. Its slot is orange too, so
    // that colour does not depend on a limited man being at work.
    const Case cases[] = {
        {Pack(1, 0, 13), UICardPackItem::State::ScoutSet, "cardpack_scout_scoutmanCard", "outgame_scout_autoBG_b"},
        {Pack(2, 1), UICardPackItem::State::ScoutSet, "cardpack_scout_scoutmanCard_02",
         "outgame_scout_autoBG_b_orange"},
        {Pack(3, 2), UICardPackItem::State::HasPack, nullptr, "outgame_scout_autoBG_b_orange"},
    };
    for (const Case& c : cases) {
        // The same item is used for all cases, so each setup has to overwrite what the one before
        // it left.
        item->Setup(c.pack);
        EXPECT_EQ(item->state(), c.state) << c.pack.id;
        if (c.card) EXPECT_EQ(sprite("ScoutCard"), c.card);
        EXPECT_EQ(sprite("Bg"), c.slot);
        // Enabling the button is not enough: it can be pressed only while a pack waits for a scout
        // man, and stays blocked once one has been set.
        item->SetButtonEnabled(true);
        EXPECT_EQ(Part<Engine::Button>(item, "Button")->Interactable(), c.state == UICardPackItem::State::HasPack);
    }

    // 12.7 points still missing of 30: 17 earned, the bar at 0.577.
    item->Setup(Pack(1, 0, 13));
    item->SetSpPoint(12.7f);
    // The label drops the fraction of the 17.3 points earned, while the bar keeps it.
    EXPECT_EQ(Part<Engine::Label>(item, "Sp/Gauge/Current")->Text(), "17");
    EXPECT_EQ(Part<Engine::Label>(item, "Sp/Gauge/Target")->Text(), "/30 sp");
    EXPECT_NEAR(Part<Engine::ProgressBar>(item, "Sp/Gauge")->GetValue(), 17.3f / 30, 1e-3f);

    // A waiting pack with a time limit shows the limit banner; emptied, the slot forgets it.
    UserCardPackModel limited = Pack(3, 2);
    limited.limitedAt = 2'000'000'000;
    item->Setup(limited);
    EXPECT_TRUE(item->IsBlackLimit());
    EXPECT_EQ(sprite("Sp/Banner"), UICardPackItem::DENKOU_DEFAULT_LIMIT);
    EXPECT_TRUE(item->Object().Find("Sp")->ActiveSelf());
    // A slot without a pack is set up with no value at all, and has to clear the banner and the
    // limit of the pack that was there before.
    item->Setup(std::nullopt);
    EXPECT_EQ(item->state(), UICardPackItem::State::Empty);
    EXPECT_FALSE(item->IsBlackLimit());
    EXPECT_FALSE(item->Object().Find("Sp")->ActiveSelf());
}

TEST_F(ScoutBoardTest, AScoutManIsEmptyWhenUsedUpAndWorksWhileHeHoldsAPack) {
    const Ref<UICardPackScoutMan> man = Make<UICardPackScoutMan>(UICardPackScoutMan::kTemplate);
    ASSERT_TRUE(man);
    man->Setup(Opener(3, 0), false);
    EXPECT_EQ(man->state(), UICardPackScoutMan::State::Empty);
    // The limit of -1 must not be taken for used up: he counts as working and his label shows the
    // sign for endless.
    man->Setup(Opener(0, -1, 5), false);
    EXPECT_EQ(man->state(), UICardPackScoutMan::State::IsScout);
    EXPECT_TRUE(man->Object().Find("Working")->ActiveSelf());
    EXPECT_EQ(Part<Engine::Label>(man, "Count")->Text(), "のこり ∞");
    // He holds pack 5 as well, but with the second argument true he is shown as ready to choose
    // and the working mark is hidden. The limited mark appears because his order number is not 0.
    man->Setup(Opener(2, 2, 5), true);
    EXPECT_EQ(man->state(), UICardPackScoutMan::State::Enabled);
    EXPECT_FALSE(man->Object().Find("Working")->ActiveSelf());
    EXPECT_TRUE(man->Object().Find("Limited")->ActiveSelf());
    EXPECT_EQ(Part<Engine::Label>(man, "Count")->Text(), "のこり2回");
}

TEST_F(ScoutBoardTest, TheBoardOrdersItsSlotsByPackAndTellsWhatItCanStillDo) {
    // Packs in the order of their ids whatever the list's order; the one without a scout man waits.
    SetPacks({Pack(7, 2, 30), Pack(3, 0, 0), Pack(5, 1, 20)}, {Opener(0, -1, 3), Opener(1, 2, 5), Opener(2, 0)});
    const Ref<UICardPackSpGet> board = LaidOutBoard();
    ASSERT_TRUE(board);
    const std::vector<UICardPackSpGet::PackPointItem>& slots = board->pointItems();
    ASSERT_EQ(slots.size(), 3U);
    std::vector<uint64_t> order;
    for (const UICardPackSpGet::PackPointItem& slot : slots) order.push_back(slot.packItem->userCardPackId());
    EXPECT_EQ(order, (std::vector<uint64_t>{3, 5, 7}));
    // Three packs fill the three slots that the user has.
    EXPECT_FALSE(board->HasFreeSlot());
    EXPECT_EQ(slots[2].packItem->state(), UICardPackItem::State::HasPack);
    EXPECT_FALSE(board->HasScoutableCardPack()) << "no free scout man for the waiting pack";

    // Add-scout buttons: the first waiting pack's is shown and pressable; a scouted slot's hidden.
    board->ShowAddScoutButton();
    EXPECT_FALSE(slots[0].addScoutButton->Object().ActiveSelf());
    EXPECT_TRUE(slots[2].addScoutButton->Object().ActiveSelf());
    EXPECT_TRUE(slots[2].addScoutButton->Interactable());

    // A scout man hired meanwhile makes the waiting pack scoutable.
    SetPacks({Pack(7, 2, 30), Pack(3, 0, 0), Pack(5, 1, 20)}, {Opener(0, -1, 3), Opener(1, 2, 5), Opener(2, 3)});
    EXPECT_TRUE(board->HasScoutableCardPack());
}

TEST_F(ScoutBoardTest, TheReservedPoolTakesTheArrangementForItsScoutMenUpToFive) {
    // The single free, unlimited scout man is already in the board's list when the six are added.
    SetPacks({}, {Opener(0, -1)});
    const Ref<UICardPackSpGet> board = LaidOutBoard();
    ASSERT_TRUE(board);
    std::vector<UserPackOpenerModel> six;
    for (int n = 1; n <= 6; ++n) six.push_back(Opener(n, 1));
    board->ForceAddFreeOpener(six);
    // Adding the same six again must change nothing, so the list stays at 1 + 6 = 7.
    board->ForceAddFreeOpener(six);
    EXPECT_EQ(board->freeOpeners().size(), 7U) << "the unlimited one and six, each once";
    // The one who was there from the start is not taken twice either.
    board->ForceAddFreeOpener({Opener(0, -1)});
    EXPECT_EQ(board->freeOpeners().size(), 7U);
    board->RefreshReservedOpener();
    const Ref<SceneObject> pool = board->Object().Find("Window/Pool");
    ASSERT_TRUE(pool);
    // There is one arrangement for each number of men, and Group0 is the one for a single man.
    // Seven are free but at most five are shown, so Group4 is used and the four smaller ones have
    // to be off.
    for (int g = 0; g < 4; ++g) EXPECT_FALSE(pool->Find(Format("Group{0}", g))->ActiveSelf()) << g;
    const Ref<SceneObject> five = pool->Find("Group4");
    ASSERT_TRUE(five && five->ActiveSelf());
    for (int k = 0; k < 5; ++k) {
        const Ref<SceneObject> place = five->Find(Format("Place{0}", k));
        // Exactly one child: an empty place would mean a man left out, a second child one that was
        // not removed.
        ASSERT_TRUE(place && place->ChildCount() == 1) << k;
        EXPECT_TRUE(place->Child(0)->ActiveSelf());
        // Each scout man and the count of his uses stand on the pool's backing.
        const Engine::Rect back = ::Testing::WidgetBox(pool, "Back");
        for (const char* part : {"Select", "Count"}) {
            const Engine::Rect box = ::Testing::WidgetBox(place->Child(0), part);
            // Touching the edge of the backing still counts as being on it.
            EXPECT_TRUE(box.XMin() >= back.XMin() && box.XMax() <= back.XMax() && box.YMin() >= back.YMin() &&
                        box.YMax() <= back.YMax())
                << k << " " << part << " " << ::Testing::Describe(box) << " off " << ::Testing::Describe(back);
        }
    }
}

TEST_F(ScoutBoardTest, TheScoutPlacesShowAScoutManAFreePlaceOrTheOfferOfASlot) {
    const Ref<UICardPackNegotiationItem> place = Make<UICardPackNegotiationItem>(UICardPackNegotiationItem::kTemplate);
    ASSERT_TRUE(place);
    const auto active = [&](std::string_view path) { return place->Object().Find(path)->ActiveSelf(); };
    // The unlimited scout man shows "∞" whatever uses he has.
    place->Setup(Opener(0, 3, 1), true, false, {}, {}, false);
    EXPECT_EQ(Part<Engine::Label>(place, "Place/Scout/CountRoot/Count")->Text(), "∞");
    EXPECT_FALSE(active("Place/Scout/Limit"));
    place->Setup(Opener(2, 3, 1), true, false, {}, {}, false);
    EXPECT_EQ(Part<Engine::Label>(place, "Place/Scout/CountRoot/Count")->Text(), "3回");
    EXPECT_TRUE(active("Place/Scout/Limit"));
    // A used-up limited one on an open place is a free place; only the next one can be pressed.
    place->Setup(Opener(2, 0), true, false, {}, {}, false);
    EXPECT_TRUE(active("Place/AddScout"));
    EXPECT_FALSE(Part<Engine::Widget>(place, "Place/AddScout/Button")->Touchable());
    place->Setup(Opener(2, 0), true, true, {}, {}, false);
    EXPECT_TRUE(Part<Engine::Widget>(place, "Place/AddScout/Button")->Touchable());
    // No scout man and a place that is not open give the offer of a slot. The last argument is the
    // tutorial, which blocks the button.
    place->Setup(std::nullopt, false, false, {}, {}, true);
    EXPECT_TRUE(active("Place/AddSlot"));
    EXPECT_FALSE(active("Place/AddScout"));
    EXPECT_FALSE(Part<Engine::Widget>(place, "Place/AddSlot/Button")->Touchable()) << "not in the tutorial";
}

TEST_F(ScoutBoardTest, TheBulkFormMasksWhatTheFreePlacesCannotTake) {
    SetPacks({}, {Opener(0, -1)});
    const Ref<UICardPackScoutAddDialog> dialog = Make<UICardPackScoutAddDialog>(UICardPackScoutAddDialog::kTemplate);
    ASSERT_TRUE(dialog);
    const auto masked = [&](std::string_view path) { return dialog->Object().Find(path)->ActiveSelf(); };
    // The numbers are the free places handed to the form. A mask lies over a choice that needs
    // more places than there are.
    struct Case {
        std::vector<int> numbers;
        bool tutorial;
        bool one;
        bool ten;
    };
    // No free place masks both choices, seven leave room for one man but not for ten, and ten
    // allow both. In the tutorial one man can be hired, at no cost.
    const Case cases[] = {{{}, false, true, true},
                          {{1, 2, 3, 4, 5, 6, 7}, false, false, true},
                          {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, false, false},
                          {{1}, true, false, true}};
    for (const Case& c : cases) {
        // The dialog is opened again for each case, so a mask set by the case before has to be
        // taken off again. The third argument chooses the form for several men.
        dialog->Open(c.numbers, {}, true, c.tutorial, {}, 0);
        EXPECT_EQ(masked("Root/Multi/One/Mask"), c.one) << c.numbers.size();
        EXPECT_EQ(masked("Root/Multi/Ten/Mask"), c.ten) << c.numbers.size();
        // Ten men cost 10 x 10 gold. The tutorial changes the price of one man only.
        EXPECT_EQ(Part<Engine::Label>(dialog, "Root/Multi/Ten/Price")->Text(), "100") << "ten times the price";
        EXPECT_EQ(Part<Engine::Label>(dialog, "Root/Multi/One/Price")->Text(), c.tutorial ? "0" : "10");
    }
}

TEST_F(ScoutBoardTest, ConfirmingWithNoFreePlaceSaysSoAndLetsTheDialogBeClosed) {
    // The message checked below is a looked-up text, so the message manager has to exist before
    // the dialog asks for it.
    Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    SetPacks({}, {Opener(0, -1)});
    const Ref<UICardPackScoutAddDialog> dialog = Make<UICardPackScoutAddDialog>(UICardPackScoutAddDialog::kTemplate);
    ASSERT_TRUE(dialog);
    // An empty list of free places makes the hiring fail, and false in third place chooses the
    // form for a single man.
    dialog->Open({}, {}, false, false, {}, 0);
    dialog->AddScoutManSingle();
    const Ref<Engine::Button> close = Part<Engine::Button>(dialog, "Root/Close");
    const Ref<Engine::Button> ok = Part<Engine::Button>(dialog, "Root/Single/Ok");
    ASSERT_TRUE(close && ok);
    EXPECT_FALSE(close->Interactable()) << "the purchase holds the close button";
    // Answers the question with yes. Without a free place this leads to a message instead of a
    // purchase, and two frames are enough for it to appear.
    dialog->DialogResult(true);
    RunFrames(2);
    const Ref<UIDialog> message = dialog->dialog();
    ASSERT_TRUE(message && message->BodyLabel());
    EXPECT_EQ(message->BodyLabel()->Text(), "これ以上スカウトマンを雇うことはできません。");
    message->Close(UIDialog::Result::Yes);
    // The message needs some frames to close before the dialog gives its buttons back. Both are
    // checked, as a button left blocked would trap the player in the dialog.
    RunFrames(30);
    EXPECT_TRUE(close->Interactable());
    EXPECT_TRUE(ok->Interactable());
}

TEST_F(ScoutBoardTest, TheListOfLimitedScoutMenPagesByTen) {
    struct Case {
        int men;
        int pages;
        int secondPageRows;
    };
    // An empty list still counts as one page, and exactly ten men do not open a second. The
    // eleventh makes the second page, with one row.
    for (const Case c : {Case{0, 1, 0}, Case{10, 1, 0}, Case{11, 2, 1}}) {
        // The unlimited man is always among the data but must not appear: with no limited men the
        // list has no rows.
        std::vector<UserPackOpenerModel> openers{Opener(0, -1)};
        for (int n = 1; n <= c.men; ++n) openers.push_back(Opener(n, 3));
        SetPacks({}, openers);
        const Ref<UICardPackScoutDetail> list = Make<UICardPackScoutDetail>(UICardPackScoutDetail::kTemplate);
        ASSERT_TRUE(list);
        list->Setup();
        list->SetData(0);
        list->Show();
        const Ref<SceneObject> rows = list->Object().Find("Root/List");
        // The first page takes at most ten rows, so eleven men give ten here and leave one for the
        // next page.
        EXPECT_EQ(rows->ChildCount(), std::min(c.men, 10)) << c.men;
        EXPECT_EQ(Part<Engine::Label>(list, "Root/Pages/Max")->Text(), Format("{0}", c.pages));
        EXPECT_FALSE(list->Object().Find("Root/Pages/Left")->ActiveSelf());
        EXPECT_EQ(list->Object().Find("Root/Pages/Right")->ActiveSelf(), c.pages > 1);
        if (c.pages > 1) {
            list->OnClickRight();
            // A frame is run after the page is turned, before the new rows are counted.
            RunFrames(1);
            EXPECT_EQ(rows->ChildCount(), c.secondPageRows);
            EXPECT_TRUE(list->Object().Find("Root/Pages/Left")->ActiveSelf());
        }
        // Removed at once, so that the next case does not start with this list still under the
        // root.
        Engine::DestroyImmediate(list->Object());
    }
}

TEST_F(ScoutBoardTest, ACarouselPlayerKeepsHisClubLogoClearOfHisTexts) {
    const Ref<UICardPackDropInfo> info = Make<UICardPackDropInfo>("UICardPackDropInfo");
    ASSERT_TRUE(info);
    const Ref<SceneObject> root(info->Object());
    // Boxes of the widgets are compared, so an overlap is found without drawing anything.
    const Rect logo = Testing::WidgetBox(root, "Logo");
    // Each text is checked on its own, and a failure prints both boxes to show which one the logo
    // covers and by how much.
    for (const char* text : {"Name", "Position", "Season", "SoulCaption", "Soul"}) {
        const Rect other = Testing::WidgetBox(root, text);
        EXPECT_TRUE(Testing::AreApart(logo, other))
            << "the logo " << Testing::Describe(logo) << " covers " << text << " " << Testing::Describe(other);
    }
}

}  // namespace
}  // namespace Korvex
