/*
 * Tests which player cards the dugout's icon manager filters out, how cards are ordered and which
 * of them may be exchanged. Cards are built in memory from a small shape struct, and a fixture
 * puts the managers on one scene object and the UI on another. The filter and order tests first
 * hand a choice of lists, sort and direction to the icon manager; the filter call and the static
 * card comparison are not passed that choice, so the latest one decides their result. The exchange
 * tests add a deck with four members and four cards outside it, then judge pairs of cards.
 */
#include <gtest/gtest.h>

#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Baseball::Pitcher;
using Baseball::Position;
using Baseball::Rank;
using Baseball::Team;
using Mode = DugoutUI::OrderMode;
using SortMode = DugoutSort::SortMode;

// The defaults give a rarity 2 player of FOXES with no aptitude at all, so a test states only what
// matters to it. Callers use designated initializers, which must follow the declaration order;
// moving a field can stop them from compiling.
struct CardShape {
    uint64_t id = 0;
    // Zero takes the card's own id, so cards with distinct ids are distinct characters unless a
    // test says otherwise.
    uint64_t charaId = 0;
    int rarity = 2;
    Team team = Team::FOXES;
    int level = 1;
    Position main = Position::FIRST;
    std::vector<UserCharaParamModel::UserCharaFielder> fielders;
    std::vector<UserCharaParamModel::UserCharaPitcher> pitchers;
    // Zero takes the character id. Cards that share this value count as the same person, whatever
    // their ids are.
    uint32_t profile = 0;
    bool material = false;
    int soul = 300;
};

// Expands a shape into the linked records that the rules read: the card itself, its character in c
// and its figures in p. Each call makes new records, so a test can change one card without
// touching another. Nothing is put into the deck list d here; a test that needs an entry adds it
// afterwards.
CardPtr Card(const CardShape& shape) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = shape.id;
    card->level = shape.level;
    card->c = std::make_shared<CharaModel>();
    card->c->id = shape.charaId != 0 ? shape.charaId : shape.id;
    // The fallback reads the character id, which must therefore be set first: id 15 with charaId 9
    // gives profile 9. The cast keeps the low 32 bits, which is enough for the small ids used
    // here.
    card->c->profileId = shape.profile != 0 ? shape.profile : static_cast<uint32_t>(card->c->id);
    card->c->rarity = shape.rarity;
    card->c->teamId = shape.team;
    card->c->mainPosition = shape.main;
    card->c->category = shape.material ? CharaModel::CharaCategory::EVOLVE_MATERIAL : CharaModel::CharaCategory::PLAYER;
    card->p = std::make_shared<UserCharaParamModel>();
    card->p->fielders = shape.fielders;
    card->p->pitchers = shape.pitchers;
    card->p->soul = shape.soul;
    return card;
}

UserCharaParamModel::UserCharaFielder Field(Position position, Rank rank) {
    UserCharaParamModel::UserCharaFielder fielder;
    fielder.position = position;
    fielder.rank = rank;
    return fielder;
}

UserCharaParamModel::UserCharaPitcher Pitch(Pitcher pitcher, Rank rank) {
    UserCharaParamModel::UserCharaPitcher entry;
    entry.pitcher = pitcher;
    entry.rank = rank;
    return entry;
}

// Allocates a new list on each call. The icon manager tells choices apart by the list pointers, so
// two calls with equal values make two different choices.
template <class T>
DugoutIconManager::List<T> Of(std::vector<T> values) {
    return std::make_shared<const std::vector<T>>(std::move(values));
}

class DugoutIconManagerTest : public Testing::EngineTest {
protected:
    // The local data manager holds the stored choices that the icon manager writes and later reads
    // back, and the dugout manager supplies the user's cards, the selected card and the current
    // deck.
    DugoutIconManagerTest() {
        const Ref<SceneObject> object = SceneObject::Create("Dugout");
        m_Local = object->AddComponent<LocalDataManager>();
        object->AddComponent<GlobalDataManager>();
        m_Manager = object->AddComponent<DugoutManager>();
        m_Icons = object->AddComponent<DugoutIconManager>();
        m_Ui = SceneObject::Create("DugoutUI")->AddComponent<DugoutUI>();
    }

    /// Sets the filter, the sort and the direction as a popup would.
    void Choose(std::vector<Team> teams, std::vector<Position> fielders, std::vector<Pitcher> pitchers,
                std::vector<int> rarities, SortMode sort = SortMode::Default, bool asc = false,
                const char* param = "") {
        // Every list is wrapped afresh, so a call through here is a new choice even when it
        // repeats the previous values.
        m_Icons->UpdateSort(Of(std::move(teams)), Of(std::move(fielders)), Of(std::move(pitchers)),
                            Of(std::move(rarities)), std::make_shared<const DugoutSort>(sort, param, "ORDER_SORT_X"),
                            asc);
    }

    // Takes the lists from the save data's own initial values, so the tests follow the real
    // defaults and not a copy of them.
    void ChooseAll(SortMode sort = SortMode::Default, bool asc = false, const char* param = "") {
        SaveDataDugoutSort defaults;
        defaults.InitDugoutSort();
        Choose(defaults.Teams(), defaults.Positions(), defaults.Pitchers(), defaults.Rarities(), sort, asc, param);
    }

    /// The ids of the players in the collection's order.
    std::vector<uint64_t> Ordered(std::vector<CardPtr> cards, Mode mode) const {
        // ComparePlayers answers by sign, and a negative result puts the first card ahead. The
        // sort is stable, so cards that compare equal keep their input order; the tests therefore
        // pass input that is not yet in the expected order, and a rule that does not act shows up.
        std::ranges::stable_sort(cards, [mode](const CardPtr& a, const CardPtr& b) {
            return DugoutCollection::ComparePlayers(*a, *b, mode) < 0;
        });
        std::vector<uint64_t> ids;
        for (const CardPtr& card : cards) ids.push_back(card->id);
        return ids;
    }

    Ref<LocalDataManager> m_Local;
    Ref<DugoutManager> m_Manager;
    Ref<DugoutIconManager> m_Icons;
    Ref<DugoutUI> m_Ui;
};

// An aptitude counts from rank F upwards, while G is treated as having none. Positions and roles
// are alternatives: a card stays if it fits one chosen position or one chosen role. Team and
// rarity are further conditions that the card has to meet as well.
TEST_F(DugoutIconManagerTest, TheFilterKeepsPlayersByTeamPositionRoleAndRarity) {
    struct Case {
        const char* what;
        std::vector<Position> fielders;
        std::vector<Pitcher> pitchers;
        CardShape card;
        bool filtered;
    };
    // A reliever and a closer stand in for each other, but a starter does not pass as a reliever.
    // In the last row the player fields only at FIRST, so SHORT fails, yet his STARTER aptitude of
    // rank E is enough to keep him.
    const std::vector<Case> cases = {
        {"a catcher above G", {Position::CATCHER}, {}, {.fielders = {Field(Position::CATCHER, Rank::F)}}, false},
        {"a catcher of G only", {Position::CATCHER}, {}, {.fielders = {Field(Position::CATCHER, Rank::G)}}, true},
        {"a pitcher without the catcher's aptitude",
         {Position::CATCHER},
         {},
         {.pitchers = {Pitch(Pitcher::STARTER, Rank::A)}},
         true},
        {"a reliever of F counts for the closer's role",
         {},
         {Pitcher::CLOSER},
         {.pitchers = {Pitch(Pitcher::RELIEVER, Rank::F)}},
         false},
        {"a reliever of G", {}, {Pitcher::CLOSER}, {.pitchers = {Pitch(Pitcher::RELIEVER, Rank::G)}}, true},
        {"a closer counts as a reliever",
         {},
         {Pitcher::RELIEVER},
         {.pitchers = {Pitch(Pitcher::CLOSER, Rank::F)}},
         false},
        {"a starter is no reliever", {}, {Pitcher::RELIEVER}, {.pitchers = {Pitch(Pitcher::STARTER, Rank::S)}}, true},
        {"a fielder fails over to his pitching",
         {Position::SHORT},
         {Pitcher::STARTER},
         {.fielders = {Field(Position::FIRST, Rank::A)}, .pitchers = {Pitch(Pitcher::STARTER, Rank::E)}},
         false},
    };
    for (const Case& row : cases) {
        // Empty team and rarity lists restrict nothing, which leaves the row's positions and roles
        // to decide.
        Choose({}, row.fielders, row.pitchers, {});
        EXPECT_EQ(m_Icons->IsFilteredIcon(Card(row.card)), row.filtered) << row.what;
    }

    ChooseAll();
    EXPECT_TRUE(m_Icons->IsFilteredIcon(Card({.fielders = {Field(Position::FIRST, Rank::G)}})))
        << "the defaults hide a player who fields nowhere above G";
    EXPECT_FALSE(m_Icons->IsFilteredIcon(Card({.pitchers = {Pitch(Pitcher::CLOSER, Rank::F)}})));
    EXPECT_FALSE(m_Icons->IsFilteredIcon(Card({.team = Team::DUMMY, .fielders = {Field(Position::LEFT, Rank::C)}})));
    Choose({Team::DUMMY}, {Position::LEFT}, {}, {3});
    EXPECT_TRUE(m_Icons->IsFilteredIcon(Card({.fielders = {Field(Position::LEFT, Rank::C)}}))) << "another team";
    // This card and the next differ only in rarity, 2 against 3, and the list holds just 3, so
    // rarity alone decides between them.
    EXPECT_TRUE(m_Icons->IsFilteredIcon(
        Card({.rarity = 2, .team = Team::DUMMY, .fielders = {Field(Position::LEFT, Rank::C)}})));
    EXPECT_FALSE(m_Icons->IsFilteredIcon(
        Card({.rarity = 3, .team = Team::DUMMY, .fielders = {Field(Position::LEFT, Rank::C)}})));
    EXPECT_FALSE(m_Icons->IsFilteredIcon(CardPtr())) << "no player is never filtered";
}

TEST_F(DugoutIconManagerTest, TheOrderPutsFilteredPlayersLastAndReversesOnlyTheSort) {
    const auto fields = std::vector{Field(Position::FIRST, Rank::C)};
    const CardPtr rare = Card({.id = 10, .charaId = 5, .rarity = 4, .fielders = fields});
    const CardPtr equalA = Card({.id = 20, .charaId = 7, .rarity = 3, .fielders = fields});
    const CardPtr equalB = Card({.id = 30, .charaId = 7, .rarity = 3, .fielders = fields});
    const CardPtr higherChara = Card({.id = 15, .charaId = 9, .rarity = 3, .fielders = fields});
    // It has the same top rarity as card 10, so only the team filter can send it to the end.
    const CardPtr hidden = Card({.id = 40, .rarity = 4, .team = Team::OWLS, .fielders = fields});
    const std::vector cards{equalA, hidden, rare, equalB, higherChara};

    ChooseAll(SortMode::Rarity);
    Choose({Team::FOXES}, {Position::FIRST}, {}, {1, 2, 3, 4}, SortMode::Rarity);
    // Card 10 leads with rarity 4. The others have rarity 3, where character 9 (card 15) precedes
    // character 7, and within character 7 card 30 precedes card 20. Card 40 plays for OWLS, which
    // the team list leaves out, so it comes last.
    EXPECT_EQ(Ordered(cards, Mode::Order), (std::vector<uint64_t>{10, 15, 30, 20, 40}));
    Choose({Team::FOXES}, {Position::FIRST}, {}, {1, 2, 3, 4}, SortMode::Rarity, true);
    EXPECT_EQ(Ordered(cards, Mode::Order), (std::vector<uint64_t>{20, 30, 15, 10, 40}))
        << "ascending reverses the sort and its tie-breaks, never the filter";

    // With every list empty nothing is filtered, so card 40 takes part again and leads by its id.
    Choose({}, {}, {}, {}, SortMode::Default);
    EXPECT_EQ(Ordered(cards, Mode::Order), (std::vector<uint64_t>{40, 30, 20, 15, 10})) << "newest first";
    // Cards 15 and 20 carry characters 9 and 7, so 15 before 20 shows that this order goes by card
    // id and not by character id.
    EXPECT_EQ(Ordered(cards, Mode::Directory), (std::vector<uint64_t>{10, 15, 20, 30, 40})) << "the book from 1";
    // The directory starts from the lowest id, and the flag reverses that order: 40 now comes
    // first.
    Choose({}, {}, {}, {}, SortMode::Default, true);
    EXPECT_EQ(Ordered(cards, Mode::Directory), (std::vector<uint64_t>{40, 30, 20, 15, 10}));

    // The param names the figure to compare. With Soul in descending order 500 stands before 100,
    // although card 2 would lead by id.
    Choose({}, {}, {}, {}, SortMode::Param, false, "Soul");
    const CardPtr strong = Card({.id = 1, .soul = 500});
    const CardPtr weak = Card({.id = 2, .soul = 100});
    EXPECT_EQ(Ordered({weak, strong}, Mode::Order), (std::vector<uint64_t>{1, 2}));
    // A name that matches no figure leaves the cards equal in the sort, and the tie-break then
    // puts the higher id first.
    Choose({}, {}, {}, {}, SortMode::Param, false, "NoSuchFigure");
    EXPECT_EQ(Ordered({strong, weak}, Mode::Order), (std::vector<uint64_t>{2, 1})) << "equal: by id";
}

TEST_F(DugoutIconManagerTest, MaterialsGoLastExceptInTheMaterialListWhereTheSamePlayerLeads) {
    // Profile 77 ties this card to the next one while their ids and characters differ, so the
    // match has to go by profile.
    const CardPtr target = Card({.id = 100, .rarity = 3, .profile = 77});
    const CardPtr same = Card({.id = 1, .rarity = 3, .profile = 77});
    const CardPtr material = Card({.id = 2, .material = true});
    const CardPtr other = Card({.id = 3});
    m_Manager->SetUserCharas({target, same, material, other});
    // The same-player rule of the material list is measured against this selected card.
    m_Manager->SelectUserChara(100);
    Choose({}, {}, {}, {});
    // By id alone the order would be 3, 2, 1; the material rule moves card 2 to the end.
    EXPECT_EQ(Ordered({same, material, other}, Mode::Order), (std::vector<uint64_t>{3, 1, 2}));
    // Card 1 leads as the same person as card 100, and material 2 is no longer pushed behind card
    // 3.
    EXPECT_EQ(Ordered({other, material, same}, Mode::PowerUpSelect), (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(DugoutIconManagerTest, AChoiceIsStoredWhenItsListsAreNewEvenWithTheSameContent) {
    ChooseAll(SortMode::Level, true);
    EXPECT_EQ(m_Local->GetDugoutSort().SortInfo().Sort(), SortMode::Level);
    EXPECT_TRUE(m_Local->GetDugoutSort().IsAsc());
    // This is a shared pointer, so the checks below compare the identity of the list and not its
    // content. Holding it also keeps the old list alive, so a newly allocated one cannot land at
    // the same address and look unchanged.
    const auto teams = m_Icons->FilterTeamList();
    m_Icons->UpdateSort(teams, m_Icons->FilterFielderList(), m_Icons->FilterPitcherList(), m_Icons->FilterRarityList(),
                        m_Icons->CurrentSort(), true);
    EXPECT_EQ(m_Icons->FilterTeamList(), teams) << "the very same choice changes nothing";
    ChooseAll(SortMode::Level, true);
    EXPECT_NE(m_Icons->FilterTeamList(), teams) << "equal content in new lists is a new choice";

    // The book's choice keeps the team filter and is stored apart.
    m_Icons->UpdateSort(Of(std::vector{Position::CATCHER}), Of(std::vector<Pitcher>{}), Of(std::vector{4}),
                        std::make_shared<const DugoutSort>(SortMode::Rarity, "", "ORDER_SORT_RARITY"), false);
    // That overload takes no team list, so the 13 default teams from the last ChooseAll stay in
    // force and go into the book's record too.
    EXPECT_EQ(m_Icons->FilterTeamList()->size(), 13U);
    EXPECT_EQ(m_Local->DictionarySort().Positions(), (std::vector{Position::CATCHER}));
    EXPECT_EQ(m_Local->DictionarySort().Teams().size(), 13U);
    EXPECT_EQ(m_Local->GetDugoutSort().SortInfo().Sort(), SortMode::Level);

    // A new scene takes the stored choice.
    m_Icons->Setup(true);
    // The argument of Setup picks the record: true loads the book's choice, false the other one,
    // whose sort and direction come back together.
    EXPECT_EQ(m_Icons->CurrentSort()->Sort(), SortMode::Rarity);
    m_Icons->Setup(false);
    EXPECT_EQ(m_Icons->CurrentSort()->Sort(), SortMode::Level);
    EXPECT_TRUE(m_Icons->SortAsc());
}

// Adds a current deck with a catcher, a starter, a leader at first base and a designated hitter.
// The cards named as farm are known to the manager but hold no place in that deck.
class DugoutExchangeRulesTest : public DugoutIconManagerTest {
protected:
    DugoutExchangeRulesTest() {
        m_Deck = std::make_shared<DugoutDeck>(Baseball::Deck::Default1);
        m_Manager->SetCurrentDeck(m_Deck);
        const auto field = [](Position p) { return std::vector{Field(p, Rank::C)}; };
        m_Catcher = Card({.id = 1, .main = Position::CATCHER, .fielders = field(Position::CATCHER)});
        m_Starter = Card({.id = 2, .main = Position::STARTER, .pitchers = {Pitch(Pitcher::STARTER, Rank::C)}});
        m_Leader = Card({.id = 3, .main = Position::FIRST, .fielders = field(Position::FIRST)});
        // The leader mark is part of the card's own entry for one deck, so it is written on the
        // card before the manager receives it.
        m_Leader->d.push_back({.deck = Baseball::Deck::Default1, .position = Position::FIRST, .leader = true});
        m_FarmReliever = Card({.id = 4, .main = Position::RELIEVER, .pitchers = {Pitch(Pitcher::RELIEVER, Rank::C)}});
        m_FarmStarter = Card({.id = 5, .main = Position::STARTER, .pitchers = {Pitch(Pitcher::STARTER, Rank::B)}});
        m_FarmFirst = Card({.id = 6, .main = Position::FIRST, .fielders = field(Position::FIRST)});
        // Its character id is 7, but it takes profile 1 from the catcher, which makes the two the
        // same person. The catcher therefore has to be built first.
        m_FarmCatcherTwin = Card({.id = 7,
                                  .main = Position::CATCHER,
                                  .fielders = field(Position::CATCHER),
                                  .profile = static_cast<uint32_t>(m_Catcher->c->profileId)});
        m_Dh = Card({.id = 8, .main = Position::DH, .fielders = field(Position::LEFT)});
        m_Manager->SetUserCharas(
            {m_Catcher, m_Starter, m_Leader, m_FarmReliever, m_FarmStarter, m_FarmFirst, m_FarmCatcherTwin, m_Dh});
        // The starter's main position is the general STARTER while his place is STARTER_1, so the
        // exchange rules have to relate the two.
        for (const auto& [card, position] :
             {std::pair{m_Catcher, Position::CATCHER}, std::pair{m_Starter, Position::STARTER_1},
              std::pair{m_Leader, Position::FIRST}, std::pair{m_Dh, Position::DH}}) {
            m_Deck->RegisterUserChara(*card, {.deck = Baseball::Deck::Default1, .position = position}, false);
        }
        m_Deck->Reset();
    }

    std::shared_ptr<DugoutDeck> m_Deck;
    CardPtr m_Catcher, m_Starter, m_Leader, m_FarmReliever, m_FarmStarter, m_FarmFirst, m_FarmCatcherTwin, m_Dh;
};

// The first card is the one already chosen, and the candidate is the tile being judged. The
// incoming card must suit the place it would take, the leader may not change places with the farm,
// and no person may stand in the deck twice.
TEST_F(DugoutExchangeRulesTest, AFirstChoiceDisablesTheSlotsItMayNotBeExchangedWith) {
    struct Case {
        const char* what;
        CardPtr candidate;
        CardPtr first;
        bool disabled;
    };
    // Card 7 is the same person as catcher 1. Swapped with the designated hitter it would put him
    // in the deck twice, so that is disabled; swapped with card 1 it leaves him there once, so
    // that is allowed. The hitter's place accepts a card that only fields FIRST, while the
    // catcher's place rejects the same card for lack of aptitude.
    const std::vector<Case> cases = {
        {"no first choice", m_Catcher, nullptr, false},
        {"two farm players", m_FarmFirst, m_FarmReliever, true},
        {"the leader with the farm", m_FarmFirst, m_Leader, true},
        {"the farm with the leader", m_Leader, m_FarmFirst, true},
        {"a reliever into the starter's slot", m_Starter, m_FarmReliever, true},
        {"a starter for the starter's slot", m_Starter, m_FarmStarter, false},
        {"a catcher at first", m_Leader, m_Catcher, true},
        {"the same person into the deck twice", m_FarmCatcherTwin, m_Dh, true},
        {"a farm player for the designated hitter", m_FarmFirst, m_Dh, false},
        {"the same person for himself", m_Catcher, m_FarmCatcherTwin, false},
        {"another for the place of the same person", m_Dh, m_FarmCatcherTwin, true},
        {"a first baseman for the catcher", m_Catcher, m_FarmFirst, true},
    };
    for (const Case& row : cases) EXPECT_EQ(m_Icons->IsDisableIcon(row.candidate, row.first), row.disabled) << row.what;
}

}  // namespace
}  // namespace Korvex
