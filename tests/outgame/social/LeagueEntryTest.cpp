/*
 * Checks how the league entry picks a ground, changes its stage and fills its screen for trial and
 * region leagues. The fixture loads small master tables into GlobalDataManager, and SetUser then
 * decides the league by mode and region. UIHomeLeague3DObjects writes its choice to the selected
 * stadium in that shared data, while UIHomeLeague reads the user, the region records, the players
 * to beat and HomeManager's weekly ranking. User and records have to be in place before the stage
 * is initialized or the screen opened. A second group of tests covers the scaling of a single
 * league card.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/social/league/UIHomeLeague.h"
#include "src/outgame/social/league/UIHomeLeague3DObjects.h"
#include "src/ui/overlays/UIHomeLeagueCard.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// A user of the trial league or of a region league, a few grounds, one club and two regions: the practice region,
/// which has no club, and Tokyo North, the club's.
class LeagueEntryTest : public ::Testing::EngineTest {
protected:
    LeagueEntryTest() {
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<LocalDataManager>();
        m_Data = system->AddComponent<GlobalDataManager>();
        m_Home = system->AddComponent<HomeManager>();
        // Ground 104 is left out on purpose of this table, although Tokyo North names it below: a
        // region match can therefore find its ground through the club alone.
        for (const int id : {5, 101, 102, 103, 105}) {
            m_Data->Masters().stadiums.push_back({.id = id, .name = "球場" + std::to_string(id)});
        }
        m_Data->Masters().teams.push_back({.id = Baseball::Team::COMETS, .name = "江戸コメッツ", .stadiumId = 5});
        // Ground 101 is the region's own, the one the trial league falls back to after its first
        // three wins.
        m_Data->Masters().regions.push_back({.id = RegionId::Tutorial, .stadiumId = 101});
        // The region names ground 104 and its club names ground 5, so the expected 5 shows which
        // of the two is used.
        m_Data->Masters().regions.push_back({.id = RegionId::TokyoNorth,
                                             .groupId = GroupId::KANTO,
                                             .teamId = Baseball::Team::COMETS,
                                             .stadiumId = 104});
    }

    // Installs a completely new user, so nothing carries over from an earlier case in the same
    // test. The rating is the same in both leagues, which lets the tests tell a hidden rating from
    // one that was not set.
    void SetUser(LeagueMode mode, RegionId region) {
        auto user = std::make_shared<UserModel>();
        user->teamId = Baseball::Team::COMETS;
        user->pvp = std::make_shared<UserPvpStatusModel>();
        user->pvp->leagueMode = mode;
        user->pvp->regionId = region;
        user->pvp->ratingPoint = 1520;
        m_Data->SetUser(user);
    }

    // Returns null when the prefab or its component cannot be had, and callers assert on the
    // result. A fatal assertion cannot stand here, since the function returns a value. Setup comes
    // before Hide, so each test opens a prepared screen that is not yet showing.
    Ref<UIHomeLeague> MakeScreen() {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIHomeLeague");
        const Ref<SceneObject> created = source ? Instantiate(source, SceneObject::Create("Screens")) : nullptr;
        const Ref<UIHomeLeague> screen = created ? created->GetComponent<UIHomeLeague>() : nullptr;
        if (screen) {
            screen->Setup();
            screen->Hide();
        }
        return screen;
    }
    // Follows the path without null checks, so a path that is not in the prefab crashes the test
    // instead of failing it.
    static std::string TextAt(const Ref<UIHomeLeague>& screen, const char* path) {
        return screen->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
    // Reads the object's own active flag, so a shown object below a hidden parent still counts as
    // shown.
    static bool ShownAt(const Ref<UIHomeLeague>& screen, const char* path) {
        return screen->Object().Find(path)->ActiveSelf();
    }

    Ref<GlobalDataManager> m_Data;
    Ref<HomeManager> m_Home;
};

TEST_F(LeagueEntryTest, TheTrialLeaguePlaysItsFirstThreeMatchesAtItsOwnGroundsThenAtTheRegions) {
    struct Case {
        std::optional<uint32_t> wins;  // none: no record of the region yet
        int stadium;
    };
    // The wins pick the ground: none or no record gives 102, one gives 105, two give 103, and from
    // the third on it is the region's own 101. The order does not follow the ids, so a rule that
    // merely adds the wins to an id would fail.
    for (const Case& c : {Case{std::nullopt, 102}, Case{0, 102}, Case{1, 105}, Case{2, 103}, Case{3, 101}}) {
        // The mode is GROUP, yet the stage reports trial mode below: with this mode, the tutorial
        // region is enough to make it a trial.
        SetUser(LeagueMode::GROUP, RegionId::Tutorial);
        // Starts each case with no region records, so the case without a value really has none.
        m_Data->SetupUserRegions({});
        if (c.wins) m_Data->SetupUserRegion({.regionId = RegionId::Tutorial, .totalWin = *c.wins});
        const Ref<UIHomeLeague3DObjects> stage = SceneObject::Create("Stage")->AddComponent<UIHomeLeague3DObjects>();
        stage->Initialize(RegionId::Tutorial);
        // A fatal check, because the next line reads through the selected stadium.
        ASSERT_TRUE(m_Data->SelectStadium()) << c.stadium;
        EXPECT_EQ(m_Data->SelectStadium()->id, c.stadium) << (c.wins ? static_cast<int>(*c.wins) : -1);
        EXPECT_TRUE(stage->IsTrialMode());
        // Initialize picks the ground but does not open the stage: it stays closed and inactive
        // until a look is requested.
        EXPECT_EQ(stage->GetState(), UIHomeLeague3DObjects::State::Close);
        EXPECT_FALSE(stage->Object().ActiveSelf());
    }
    // A region league plays at the region's club's ground.
    SetUser(LeagueMode::REGION, RegionId::TokyoNorth);
    const Ref<UIHomeLeague3DObjects> stage = SceneObject::Create("Stage")->AddComponent<UIHomeLeague3DObjects>();
    stage->Initialize(RegionId::TokyoNorth);
    ASSERT_TRUE(m_Data->SelectStadium());
    EXPECT_EQ(m_Data->SelectStadium()->id, 5);
    EXPECT_TRUE(stage->IsLeagueMode());
    EXPECT_EQ(stage->GetVisualMode(), UIHomeLeague3DObjects::VisualMode::REGION);
}

TEST_F(LeagueEntryTest, EachLookRecordsItsStateAndTheRunningRoomLookKeepsIt) {
    SetUser(LeagueMode::REGION, RegionId::TokyoNorth);
    const Ref<UIHomeLeague3DObjects> stage = SceneObject::Create("Stage")->AddComponent<UIHomeLeague3DObjects>();
    stage->Initialize(RegionId::TokyoNorth);
    stage->RequestChangeStateLeagueMain();
    EXPECT_TRUE(stage->Object().ActiveSelf());
    EXPECT_EQ(stage->GetState(), UIHomeLeague3DObjects::State::LeagueMain);
    stage->RequestChangeStateLeaguePrevMatching();
    EXPECT_EQ(stage->GetState(), UIHomeLeague3DObjects::State::PrevMatching);
    // A running room changes the look without recording a state of its own, so the state requested
    // before it still stands. Code that reads GetState cannot tell the two looks apart.
    stage->RequestChangeStatePvpExistRunningRoom();
    EXPECT_EQ(stage->GetState(), UIHomeLeague3DObjects::State::PrevMatching);
    stage->RequestChangeStateClose();
    EXPECT_EQ(stage->GetState(), UIHomeLeague3DObjects::State::Close);
    EXPECT_FALSE(stage->Object().ActiveSelf());
}

TEST_F(LeagueEntryTest, TheTrialLeagueShowsItsInningsWithoutARecordAndNoRating) {
    SetUser(LeagueMode::GROUP, RegionId::Tutorial);
    const Ref<UIHomeLeague> screen = MakeScreen();
    ASSERT_TRUE(screen);
    screen->Open({});
    RunFrames(2);
    // No record of the region counts as no win.
    EXPECT_EQ(TextAt(screen, "Root/Inning/Value"), "１イニング");
    EXPECT_EQ(TextAt(screen, "Root/Status/Rating/Value"), "-");
    EXPECT_FALSE(ShownAt(screen, "Root/Stadium"));
    EXPECT_FALSE(ShownAt(screen, "Root/Getters"));
    // The innings shown are the wins plus one: no record gave 1 and one win gives 2. The screen is
    // opened again because it takes the value up on opening.
    m_Data->SetupUserRegion({.regionId = RegionId::Tutorial, .totalWin = 1});
    screen->Open({});
    RunFrames(2);
    EXPECT_EQ(TextAt(screen, "Root/Inning/Value"), "２イニング");
}

TEST_F(LeagueEntryTest, ARegionLeagueListsAsManyPlayersToBeatAsItHasItemsAndTheWeekAtMostThree) {
    SetUser(LeagueMode::REGION, RegionId::TokyoNorth);
    m_Data->SetupUserRegion({.regionId = RegionId::TokyoNorth, .totalWin = 9, .winStreak = 2, .bestWinStreak = 4});
    std::vector<std::shared_ptr<TargetUserModel>> targets;
    // Seven players are more than the list is expected to show, so the surplus has to be dropped
    // without an error.
    for (int i = 0; i < 7; ++i) {
        auto target = std::make_shared<TargetUserModel>();
        target->name = "相手" + std::to_string(i);
        target->teamId = Baseball::Team::COMETS;
        targets.push_back(target);
    }
    m_Data->SetTargetUserModels(targets);
    const Ref<UIHomeLeague> screen = MakeScreen();
    ASSERT_TRUE(screen);
    screen->Open({});
    RunFrames(2);
    EXPECT_EQ(TextAt(screen, "Root/Status/Rating/Value"), "1520");
    EXPECT_EQ(TextAt(screen, "Root/Status/Wins/Best/Value"), "4");
    EXPECT_EQ(TextAt(screen, "Root/Status/Wins/Current/Value"), "2");
    EXPECT_EQ(TextAt(screen, "Root/Stadium/Name"), "球場5");
    EXPECT_TRUE(ShownAt(screen, "Root/Getters"));
    EXPECT_TRUE(ShownAt(screen, "Root/Getters/Item5"));
    // Items count from 1 and the names from 0, so the fifth item holds 相手4.
    EXPECT_EQ(TextAt(screen, "Root/Getters/Item5/Name"), "相手4");
    EXPECT_FALSE(ShownAt(screen, "Root/Getters/Empty"));

    // A running weekly ranking takes the list's place, with at most its first three.
    m_Home->SetWeeklyRankingInfo(std::make_shared<WeeklyRankingInfoModel>());
    std::vector<WeeklyRankingUserInfoModel> week;
    // Five entries with 50 down to 46 points: the rows count from 1, so Row1 shows 50 and Row3
    // holds 週2, while the last two entries find no place.
    for (int i = 0; i < 5; ++i) week.push_back({.name = "週" + std::to_string(i), .rankingPoint = 50u - i});
    m_Home->SetRankingUserInfoList(week, nullptr);
    screen->Open({});
    RunFrames(2);
    EXPECT_FALSE(ShownAt(screen, "Root/Getters"));
    EXPECT_TRUE(ShownAt(screen, "Root/Weekly"));
    EXPECT_TRUE(ShownAt(screen, "Root/Weekly/Row3"));
    EXPECT_EQ(TextAt(screen, "Root/Weekly/Row3/Name"), "週2");
    EXPECT_EQ(TextAt(screen, "Root/Weekly/Row1/Count"), "50");
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using LeagueCardTest = ::Testing::EngineTest;

TEST_F(LeagueCardTest, ACardShrinksAndSinksWithItsDistanceFromTheMiddleAndHidesItsLabelsOffTips) {
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIHomeLeagueCard");
    ASSERT_TRUE(source);
    const Ref<SceneObject> created = Instantiate(source, SceneObject::Create("Carousel"));
    const Ref<UIHomeLeagueCard> card = created->GetComponent<UIHomeLeagueCard>();
    ASSERT_TRUE(card);
    const Ref<SceneObject> face = created->Find("Root/Face");
    const Ref<SceneObject> root = created->Find("Root");
    struct Case {
        float x, scale, height;
    };
    // Both values fall in a straight line with the distance, whatever its sign. Each 200 units
    // take 0.2 off the scale and 80 off the height: at -400 that makes 0.6 - 0.4 = 0.2 and 80 -
    // 160 = -80.
    for (const Case& c : {Case{0, 0.6F, 80}, Case{200, 0.4F, 0}, Case{-400, 0.2F, -80}}) {
        // The position has to be set before SetTipsPos, which works from where the card stands at
        // that moment.
        created->SetLocalPosition({c.x, 0, 0});
        card->SetTipsPos(0, 200);
        EXPECT_NEAR(face->LocalScale().x, c.scale, 1e-5) << c.x;
        EXPECT_NEAR(root->LocalPosition().y, c.height, 1e-4) << c.x;
    }
    // The last case left the card's root at -80, so the 0 expected next proves that turning the
    // tips off resets the height.
    card->SetTips(false);
    EXPECT_NEAR(root->LocalPosition().y, 0, 1e-5);
    EXPECT_FALSE(created->Find("Root/Soul")->ActiveSelf());
    EXPECT_FALSE(created->Find("Root/Text")->ActiveSelf());
}

}  // namespace
}  // namespace Korvex
