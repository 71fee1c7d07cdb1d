/*
 * Checks the figures and rows of the box score, the innings text of the overview and the result
 * banner. The box score tests build a score book, decks and stat lines by hand, then either ask
 * GetParams for the cells of one page or call Play and read the rows it has put under the main
 * page. GetParams works on a stat line and a player: the line gives the counts of this match,
 * while the player brings the recent record, which enters the averages only. The banner tests need
 * the packed effects loaded before the panel plays a result.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/UIInGameResultDetail.h"
#include "src/match/hud/UIInGameResultMainItem.h"
#include "src/match/hud/UIInGameResultRows.h"
#include "src/match/hud/UIMatchResult.h"
#include "src/match/hud/UIOInGameResultOverview.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/platform/PackedBundles.h"

namespace Korvex::Testing {
namespace {

using Strings = std::vector<std::string>;

/// The box score from its template, over a real score book: the figures its record pages write for one line.
class UIInGameResultTest : public RulesFixture {
protected:
    // The asserts stop the setup before a missing template or component is used.
    void SetUp() override {
        RulesFixture::SetUp();
        SceneObject::Create("System")->AddComponent<ResourceManager>();  // the rows come from their templates
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIInGameResultDetail");
        ASSERT_TRUE(source);
        m_Detail = Instantiate(source)->GetComponent<UIInGameResultDetail>();
        ASSERT_TRUE(m_Detail);
        m_Detail->Setup();
    }

    /// The match player of a card with, when given, its recent record.
    static std::shared_ptr<PlayerInfo> Player(std::shared_ptr<UserCharaRecentRecordModel> recent, int pitches = 0) {
        // The same pitcher's card serves the batting cases, since the type of the stat line passed
        // to GetParams picks the kind of page, not the card's position.
        const CardPtr card = MakeCard(7, Baseball::Position::STARTER_1);
        // A null record is stored as it is and stands for a player without a recent record.
        card->rr = std::move(recent);
        auto player = std::make_shared<PlayerInfo>(card);
        // The pitch count is kept in the player's stats and not in the PitcherStats line, so the
        // page has to fetch it from the player.
        player->Stats()->SetPitchingCount(pitches);
        return player;
    }

    Ref<UIInGameResultDetail> m_Detail;
};

TEST_F(UIInGameResultTest, ABattersPagesShowTheMatchsCountsAndAnAverageOverTheRecentRecordToo) {
    struct Case {
        const char* what;
        FielderStats line;
        std::shared_ptr<UserCharaRecentRecordModel> recent;
        // An empty list means that the page is not checked for that case; a page that is checked
        // has five cells, with empty strings for those it does not use.
        Strings pages[3];
    };
    FielderStats busy;
    busy.AtBats = 4;
    busy.Hits = 2;
    busy.Rbi = 3;
    busy.HomeRuns = 1;
    busy.Runs = 1;
    busy.FourBall = 1;
    busy.SacrificeBunt = 1;
    busy.Steal = 2;
    busy.StrikeOut = 1;
    busy.DoublePlay = 1;
    busy.Error = 2;
    FielderStats perfect;
    perfect.AtBats = 3;
    perfect.Hits = 3;
    auto recent = std::make_shared<UserCharaRecentRecordModel>();
    recent->hits = 10;
    recent->atBats = 30;
    // The average adds the recent record to the match: (2 + 10) / (4 + 30) = 0.3529, shown as .353
    // without the leading zero. The cells beside it stay at the match's own 4 and 2. A full
    // average reads 1.00, which keeps to four characters, and no at-bats give .000 instead of a
    // division by zero.
    const Case cases[] = {
        {"12 hits in 34 at-bats with the recent record",
         busy,
         recent,
         {{".353", "4", "2", "3", "1"}, {"1", "1", "1", "2", "1"}, {"1", "2", "", "", ""}}},
        {"the match alone without a recent record", busy, nullptr, {{".500", "4", "2", "3", "1"}, {}, {}}},
        {"no at-bat and no recent record", FielderStats{}, nullptr, {{".000", "0", "0", "0", "0"}, {}, {}}},
        {"every at-bat a hit", perfect, nullptr, {{"1.00", "3", "3", "0", "0"}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<PlayerInfo> player = Player(c.recent);
        for (int page = 0; page < 3; ++page) {
            if (c.pages[page].empty()) continue;
            EXPECT_EQ(m_Detail->GetParams(page, c.line, player), c.pages[page]) << "page " << page;
        }
    }
}

TEST_F(UIInGameResultTest, APitchersPagesShowInningsInThirdsAndAnEraWithItsFormsForNoOuts) {
    struct Case {
        const char* what;
        int outs;
        int er;
        std::shared_ptr<UserCharaRecentRecordModel> recent;
        std::string era;
        std::string innings;
    };
    auto recent = std::make_shared<UserCharaRecentRecordModel>();
    recent->outCount = 20;
    recent->earnedRun = 2;
    // The average is earned runs times 27 outs, which is nine innings of three, divided by the
    // outs. With the recent record that is (1 + 2) * 27 / (7 + 20) = 3.00, and for the match alone
    // 1 * 27 / 7 = 3.86. Without an out there is nothing to divide by, so earned runs give 99.99
    // and a clean sheet gives a dash. The innings come from the match only: 7 outs are 2 1/3 in
    // both cases.
    const Case cases[] = {
        {"3 earned runs over 27 outs with the recent record", 7, 1, recent, "3.00", "2 1/3"},
        {"one earned run in 2 1/3 innings", 7, 1, nullptr, "3.86", "2 1/3"},
        {"earned runs without an out", 0, 2, nullptr, "99.99", "0"},
        {"neither an out nor an earned run", 0, 0, nullptr, "-", "0"},
        {"one out", 1, 0, nullptr, "0.00", "1/3"},
        {"5 earned runs in 5 innings", 15, 5, nullptr, "9.00", "5"},
        {"a whole inning", 3, 0, nullptr, "0.00", "1"},
    };
    // The average is over the match's length in innings.
    InGameManager::GameSettings()->SetFixInning(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PitcherStats line;
        line.OutCount = c.outs;
        line.Er = c.er;
        // These counts differ from each other within a page, so two cells that changed places
        // would show up.
        line.CompetitionBatter = 11;
        line.StrikeOut = 4;
        line.HitsAllowed = 3;
        line.HomerunAllowed = 1;
        line.FourballAllowed = 2;
        line.RunsAllowed = 5;
        const std::shared_ptr<PlayerInfo> player = Player(c.recent, 38);
        EXPECT_EQ(m_Detail->GetParams(0, line, player), (Strings{c.era, c.innings, "11", "38", "4"}));
        // The last cell is the match's own earned runs, without the recent record's 2, and stands
        // apart from the 5 runs allowed before it.
        EXPECT_EQ(m_Detail->GetParams(1, line, player), (Strings{"3", "1", "2", "5", std::to_string(c.er)}));
    }
}

TEST_F(UIInGameResultTest, ANameRowShowsTheFieldingPositionInBracketsForAStarterAndAPitcherAsThePitcher) {
    using Baseball::Position;
    // The position and change marks are texts of the message table, so it has to be loaded before
    // a row is filled.
    Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    struct Case {
        const char* what;
        Position position;
        std::optional<OrderChangeType> change;
        const char* label;
    };
    // No change means a starter, whose position stands in brackets. For a player who came in, a
    // pinch hitter shows the change and not his position, while a defensive change shows the new
    // position. Rotation, relief and closer slots all come out as the one mark for a pitcher.
    const Case cases[] = {
        {"a starting fielder", Position::CATCHER, std::nullopt, "(捕)"},
        {"the designated hitter", Position::DH, std::nullopt, "(指)"},
        {"the starting pitcher, from his rotation slot", Position::STARTER_1, std::nullopt, "(投)"},
        {"a reliever who came in", Position::RELIEVER_2, OrderChangeType::Pitcher, "投"},
        {"the closer", Position::CLOSER, OrderChangeType::Pitcher, "投"},
        {"a pinch hitter", Position::CENTER, OrderChangeType::PinchHitter, "代打"},
        {"a fielder who came in", Position::SHORT, OrderChangeType::Defense, "遊"},
    };
    for (const Case& c : cases) {
        // Each case adds one more row under the same parent, so the label is read through the
        // returned row and not by a path from the panel.
        const Ref<UIInGameResultNameItem> row = UIItemBase::InstantiateItem<UIInGameResultNameItem>(
            m_Detail->Object().Find("Root/Main/Rows"), "UIInGameResultNameItem");
        ASSERT_TRUE(row);
        row->SetData("name", c.position, false, c.change);
        EXPECT_EQ(row->Object().Find("Position")->GetComponent<Engine::Label>()->Text(), c.label) << c.what;
    }
}

TEST_F(UIInGameResultTest, TheWindowGrowsWithItsRowsAndTheDragAreaFollowsThem) {
    m_Detail->AdjustWindow(9);
    const Ref<SceneObject> window = m_Detail->Object().Find("Root/Detail");
    EXPECT_EQ(window->GetComponent<Engine::Sprite>()->Height(), 781);
    // The drag area is a collider of its own, so it has to be resized together with the window's
    // sprite or the two would no longer match.
    const Ref<Engine::BoxCollider2D> drag =
        m_Detail->Object().Find("Root/Detail/Table/Drag")->GetComponent<Engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(drag->Size().y, 546);
    EXPECT_FLOAT_EQ(drag->Size().x, 420);
    EXPECT_FLOAT_EQ(drag->Offset().y, -128);
}

TEST_F(UIInGameResultTest, TheMainPageListsTheDecisivePitchersThenTheHomeRunsByInningAndSideUnderOneBadgeEach) {
    // Names are looked up by card id in both decks. The winner and the closer come from the user's
    // deck and the loser from the other one, so a lookup in one deck alone would miss somebody.
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    global->SetMyDeck({MakeCard(1, Baseball::Position::STARTER_1), MakeCard(2, Baseball::Position::CLOSER),
                       MakeCard(10, Baseball::Position::FIRST)});
    global->SetTargetDeck({MakeCard(3, Baseball::Position::STARTER_1), MakeCard(20, Baseball::Position::LEFT)});
    m_Book->SetWinPitcherId(1);
    m_Book->SetLosePitcherId(3);
    m_Book->SetSaveablePitcherId(2);
    const auto record = [](int id, uint64_t player, BattingResultType result, int outs) {
        BattingRecord line;
        line.Id = id;
        line.PlayerId = player;
        line.Result = result;
        line.AddedOut = outs;
        return line;
    };
    // Home: a run in the seventh. Away: two in the third, and one by a batter in neither deck.
    m_Book->AddBattingRecord(HomeAway::HOME, record(1, 20, BattingResultType::CalledOutOnStrikes, 18));
    m_Book->AddBattingRecord(HomeAway::HOME, record(2, 20, BattingResultType::LeftHomeRun, 0));
    m_Book->AddBattingRecord(HomeAway::AWAY, record(5, 10, BattingResultType::CalledOutOnStrikes, 6));
    m_Book->AddBattingRecord(HomeAway::AWAY, record(1, 10, BattingResultType::RightHomeRun, 0));
    m_Book->AddBattingRecord(HomeAway::AWAY, record(0, 10, BattingResultType::LeftHomeRun, 0));
    // Player 99 is in neither deck, so this home run gets no row: three decisive pitchers and
    // three home runs make the six rows expected.
    m_Book->AddBattingRecord(HomeAway::AWAY, record(3, 99, BattingResultType::LeftHomeRun, 0));

    m_Detail->Play({});
    struct Row {
        UIInGameResultMainItem::Title title;
        int index;
        int inning;
        std::string badge;
        std::string name;
    };
    std::vector<Row> rows;
    for (const Ref<SceneObject>& child : m_Detail->Object().Find("Root/Main/Rows")->Children()) {
        const Ref<UIInGameResultMainItem> item = child->GetComponent<UIInGameResultMainItem>();
        rows.push_back({item->TitleElement(), item->TitleIdx(), item->Inning(),
                        child->Find("Badge")->GetComponent<Engine::Sprite>()->SpriteName(),
                        child->Find("Name")->GetComponent<Engine::Label>()->Text()});
    }
    using Title = UIInGameResultMainItem::Title;
    ASSERT_EQ(rows.size(), 6U);
    // The index counts within one title, and only index 0 carries a badge; later rows of the same
    // title leave the sprite name empty. The away runs of the third come before the home run of
    // the seventh, although the home side was recorded first.
    const Row expected[] = {
        {Title::Win, 0, 0, "frame_success", "Player 1"}, {Title::Save, 0, 0, "frame_normal", "Player 2"},
        {Title::Lose, 0, 0, "frame_fail", "Player 3"},   {Title::Homerun, 0, 3, "frame_normal", "Player 10"},
        {Title::Homerun, 1, 3, "", "Player 10"},         {Title::Homerun, 2, 7, "", "Player 20"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].index, expected[i].index);
        EXPECT_EQ(rows[i].inning, expected[i].inning);
        EXPECT_EQ(rows[i].badge, expected[i].badge);
        EXPECT_EQ(rows[i].name, expected[i].name);
    }
    // A second opening keeps the page as it is.
    m_Detail->Play({});
    // Appending the rows a second time would make twelve.
    EXPECT_EQ(m_Detail->Object().Find("Root/Main/Rows")->Children().size(), 6U);
}

// The rows for the winner and the loser are there even when nobody is set, whereas a save or a
// home run gets a row only when there is one. The score book and the decks are left as the fixture
// made them.
TEST_F(UIInGameResultTest, WithNoDecisivePitcherNorHomeRunTheMainPageShowsTwoEmptyRows) {
    m_Detail->Play({});
    const std::vector<Ref<SceneObject>> rows = m_Detail->Object().Find("Root/Main/Rows")->Children();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->GetComponent<UIInGameResultMainItem>()->TitleElement(), UIInGameResultMainItem::Title::Win);
    EXPECT_EQ(rows[1]->GetComponent<UIInGameResultMainItem>()->TitleElement(), UIInGameResultMainItem::Title::Lose);
    for (const Ref<SceneObject>& row : rows) {
        EXPECT_EQ(row->Find("Name")->GetComponent<Engine::Label>()->Text(), "-");
        EXPECT_EQ(row->Find("Logo")->GetComponent<Engine::Sprite>()->SpriteName(), "");
    }
}

TEST(UIOInGameResultOverviewTest, InningsAreWholeInningsAndThirds) {
    struct Case {
        int outs;
        bool isLastAddOut;
        const char* text;
    };
    // Whole innings are outs / 3 and the thirds are the remainder: 7 outs give 2 1/3 whatever the
    // flag says. The flag matters only when the remainder is 0: 6 outs read "2" if the last out
    // was added, otherwise "2 0/3". A whole part of 0 is dropped, which leaves an empty text or
    // "0/3" for no outs.
    const Case cases[] = {{7, false, "2 1/3"}, {7, true, "2 1/3"}, {6, true, "2"},      {6, false, "2 0/3"},
                          {0, true, ""},       {0, false, "0/3"},  {3, false, "1 0/3"}, {3, true, "1"},
                          {5, false, "1 2/3"}, {2, true, "2/3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIOInGameResultOverview::InningsText(c.outs, c.isLastAddOut), c.text)
            << c.outs << " outs, last out " << c.isLastAddOut;
    }
}

/// The result panel with the game's own effects, as the game set makes it.
class UIMatchResultTest : public TeamTest {
protected:
    // The bundle is loaded first, then the effects object that provides InGameEffect::I(), then
    // the effects themselves; the panel comes last, as PlayResult needs them all.
    void SetUp() override {
        ASSERT_TRUE(m_Bundles.Load({"Effects/ef-InGame"}));
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchEffects"));
        ASSERT_TRUE(InGameEffect::I());
        InGameEffect::I()->LoadEffect();
        m_Panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIMatchResult"))
                      ->GetComponent<UIMatchResult>();
        ASSERT_TRUE(m_Panel);
        m_Panel->Setup();
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<UIMatchResult> m_Panel;
};

TEST_F(UIMatchResultTest, TheBoxScoreTakesTheResultBannerOffTheScreenWithItsCameraAndBringsBothBack) {
    m_Panel->HideEffect();  // nothing to hide before the game set
    m_Panel->PlayResult(BattleResult::Win);
    const Ref<SceneObject> root = m_Panel->Object().Find("Root/Effect");
    ASSERT_EQ(root->ChildCount(), 2U) << "the banner and its camera";
    // The banner is taken as the first child of the effect root, so this relies on its being added
    // before the camera.
    const Ref<SceneObject> banner = root->Children().front();
    const Ref<Engine::Camera> camera = m_Panel->EffectCamera();
    ASSERT_TRUE(camera);
    RunFrames(2);
    // Showing a banner that is already up leaves it and its camera on.
    m_Panel->ShowEffect();
    EXPECT_TRUE(banner->ActiveInHierarchy());
    EXPECT_TRUE(camera->IsEnabled());
    // Both parts are checked because turning off the camera alone would leave the banner on the
    // screen. ActiveInHierarchy also covers a banner hidden through one of its parents.
    m_Panel->HideEffect();
    EXPECT_FALSE(banner->ActiveInHierarchy()) << "the banner draws with the interface, not through the camera";
    EXPECT_FALSE(camera->IsEnabled());
    m_Panel->ShowEffect();
    EXPECT_TRUE(banner->ActiveInHierarchy());
    EXPECT_TRUE(camera->IsEnabled());
}

}  // namespace
}  // namespace Korvex::Testing
