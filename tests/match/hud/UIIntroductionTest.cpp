/*
 * Drives the player introduction panel and its row of at-bat results with hand-made records, then
 * reads back texts, active flags, heights and printed sizes. The fixture brings up the message
 * table, then the two teams, then the panel, so a test begins with the panel set up and shown.
 * Some tests go through Play and the score book, others hand a record to the panel or row
 * directly, and the rest call static functions that turn numbers into cells, keys or frames. Nodes
 * are found by their path in the prefab, so renaming one there breaks the lookups here.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/players/UIIntroduction.h"
#include "src/match/hud/production/UIOTodayResult.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

/// The introduction over a real score book and both teams of a made-up match, with one body for the player shown.
class UIIntroductionTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // Needed before a test compares wording: expected strings are fetched through
        // MessageManager::I(), so the checks follow the message table instead of fixed text.
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        // Batter takes its player from the away team held by GlobalDataManager, so the match data
        // must be in place before a test asks for a body.
        SetupMatchData(*GlobalDataManager::I(), MakeDeck(100), MakeDeck(200));
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIIntroduction");
        m_Panel = Instantiate(source)->GetComponent<UIIntroduction>();
        m_Panel->Setup();
        m_Panel->Show();
    }

    /// The away side's batter in slot `slot`, on a body of his own.
    Ref<GameCharacterController> Batter(int slot) {
        // The slot counts from zero and is cast without a check, so it must lie within the
        // starting members; a negative number would turn into a huge index.
        const std::shared_ptr<PlayerInfo> info =
            GlobalDataManager::I()->GetTeamInfo(HomeAway::AWAY)->StartingMember()[static_cast<size_t>(slot)];
        const Ref<GameCharacterController> body = SceneObject::Create("Body")->AddComponent<GameCharacterController>();
        body->Setup(info, RoleType::Batter, HomeAway::AWAY);
        return body;
    }

    // The path starts at the panel's own object. Both the node and its Label are taken for
    // granted, so a path must name a node that carries one.
    std::string Text(const char* path) const {
        return m_Panel->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
    // Reads the node's own flag only, so a node can count as active here while a parent is hidden.
    bool Active(const char* path) const { return m_Panel->Object().Find(path)->ActiveSelf(); }
    static std::string Message(MessageId id) { return MessageManager::I()->GetMessage(id); }

    Ref<UIIntroduction> m_Panel;
};

// The same Play call is made before and after one record enters the book, so the change of height
// and the appearance of the row can only come from that record.
TEST_F(UIIntroductionTest, ABatterGetsTheTallPlateAndHisAtBatsOnlyOnceHeHasBatted) {
    const Ref<GameCharacterController> batter = Batter(0);
    m_Panel->Play(batter, false);
    EXPECT_EQ(m_Panel->BaseHeight(), UIIntroduction::DEFAULT_HEIGHT);
    EXPECT_FALSE(Active("Root/Today"));
    // Slot 0 is announced as number 1 in the batting order.
    EXPECT_EQ(Text("Root/Line"), MessageManager::I()->GetMessage(MessageId::INGAME_INFO_BATTINGORDER, 1));
    EXPECT_EQ(Text("Root/Records/Cell0/Title"), Message(MessageId::RECORD_AVG));
    EXPECT_EQ(Text("Root/Desc"), Message(MessageId::RECORD_TYPE_RECENT));

    BattingRecord single;
    // The id ties the record to this batter; it is read from the body's own data so that it
    // matches the player the panel looks at.
    single.PlayerId = batter->MyData()->Data()->id;
    single.Result = BattingResultType::CenterHit;
    single.Rbi = 1;
    m_Book->AddBattingRecord(HomeAway::AWAY, single);
    m_Panel->Play(batter, false);
    EXPECT_EQ(m_Panel->BaseHeight(), UIIntroduction::EXT_HEIGHT);
    EXPECT_TRUE(Active("Root/Today"));
    EXPECT_EQ(Text("Root/Today/Slot0/Number"), "1");
    // The cell joins two messages, the result and the runs batted in. One run gives the key
    // INGAME_RBI_1.
    EXPECT_EQ(Text("Root/Today/Slot0/Result"),
              MessageManager::I()->GetMessage("INGAME_TODAY_7") + MessageManager::I()->GetMessage("INGAME_RBI_1"));
    EXPECT_TRUE(Active("Root/Today/Slot0/hit"));
    // One at-bat fills Slot0 only, so the next slot must show its empty plate.
    EXPECT_TRUE(Active("Root/Today/Slot1/empty"));
}

// A career record hides the fifth cell and the edge. Both ways back are covered: a full Play, and
// a direct call of SetRealRecord.
TEST_F(UIIntroductionTest, TheRecentRecordShowsTheFifthCellAgainAfterACareerBatterHidIt) {
    const Ref<GameCharacterController> batter = Batter(1);
    const CharaResultModel career{.atBats = 10, .hits = 4};
    m_Panel->SetCareerRecord(batter->MyData(), &career, false);
    EXPECT_FALSE(Active("Root/Records/Cell4"));
    EXPECT_FALSE(Active("Root/Edge"));
    // 4 hits in 10 at-bats give 0.4, printed with three decimals and no leading zero.
    EXPECT_EQ(Text("Root/Records/Cell0/Value"), ".400");
    m_Panel->Play(batter, false);
    EXPECT_TRUE(Active("Root/Records/Cell4"));
    EXPECT_TRUE(Active("Root/Edge"));
    // Hides the cell again first. Play has just shown it, so without this step the last check
    // would pass even if SetRealRecord left the cell alone.
    m_Panel->SetCareerRecord(batter->MyData(), &career, false);
    m_Panel->SetRealRecord(batter->MyData(), false);
    EXPECT_TRUE(Active("Root/Records/Cell4"));
}

// The functions called here are static and build texts from plain values, so the shown panel plays
// no part in the results.
TEST_F(UIIntroductionTest, CellsFollowTheRecordsFormsAndAPitchersRoleNamesHisLine) {
    struct Batting {
        int hits, atBats;
        const char* average;
    };
    // 3 of 9 is 0.3333 and prints as ".333". A perfect 2 of 2 keeps its leading digit and gives up
    // a decimal, "1.00", so each average fills four characters.
    for (const Batting& c : {Batting{3, 9, ".333"}, Batting{2, 2, "1.00"}, Batting{1, 4, ".250"}}) {
        EXPECT_EQ(UIIntroduction::BatterCells(c.hits, c.atBats, 0, 0, 0)[0], c.average) << c.hits << "/" << c.atBats;
    }
    // The 20 at-bats have no cell of their own and enter only the average, 5 / 20 = .250. The
    // other four arguments follow in the order they are passed.
    const UIIntroduction::Cells five = UIIntroduction::BatterCells(5, 20, 2, 7, 1);
    EXPECT_EQ(five, (UIIntroduction::Cells{".250", "5", "2", "7", "1"}));

    struct Pitching {
        int outs, earned;
        const char* era;
    };
    // With no outs an earned run average would divide by zero. Runs allowed without an out show
    // the ceiling "99.99", and neither runs nor outs shows a dash.
    for (const Pitching& c : {Pitching{0, 3, "99.99"}, Pitching{0, 0, "-"}}) {
        UserCharaRecentRecordModel recent;
        recent.outCount = c.outs;
        recent.earnedRun = c.earned;
        // A win count is set as well, to show that the special average in cell 1 leaves cell 0
        // alone.
        recent.win = 2;
        EXPECT_EQ(UIIntroduction::RecentPitcherCells(&recent)[1], c.era) << c.outs << " " << c.earned;
        EXPECT_EQ(UIIntroduction::RecentPitcherCells(&recent)[0], "2");
    }
    // A null record is valid input and fills all five cells with dashes.
    EXPECT_EQ(UIIntroduction::RecentPitcherCells(nullptr), (UIIntroduction::Cells{"-", "-", "-", "-", "-"}));

    struct Role {
        Baseball::Position position;
        const char* key;
    };
    // Relievers and the closer have keys of their own. PITCHER_100 serves the starter and also
    // FIRST, which is neither of those.
    for (const Role& c :
         {Role{Baseball::Position::RELIEVER_2, "PITCHER_110"}, Role{Baseball::Position::CLOSER, "PITCHER_120"},
          Role{Baseball::Position::STARTER_1, "PITCHER_100"}, Role{Baseball::Position::FIRST, "PITCHER_100"}}) {
        const auto info = std::make_shared<PlayerInfo>(MakeCard(900, c.position));
        EXPECT_EQ(UIIntroduction::PitcherLineKey(info), c.key);
    }
    auto deckless = MakeCard(901, Baseball::Position::FIRST);
    // A card whose d is empty must still yield a key, the same PITCHER_100.
    deckless->d.clear();
    EXPECT_EQ(UIIntroduction::PitcherLineKey(std::make_shared<PlayerInfo>(deckless)), "PITCHER_100");
}

/// The bench's change dialog names the outgoing player's position, and between two batters there is none.
TEST_F(UIIntroductionTest, EveryPositionNumberHasItsNameAndNoPositionToo) {
    // Both ends are included, which makes eleven keys. The key is put together from a number at
    // run time, so a gap in the message table would not show when compiling.
    for (int number = 0; number <= 10; ++number) {
        EXPECT_TRUE(MessageManager::I()->HasMessage("POSITION_" + std::to_string(number))) << number;
    }
}

TEST(UIOTodayResultTest, ResultsTakeTheFrameOfTheirKindAndTheRunsBattedIn) {
    struct Case {
        BattingResultType result;
        UIOTodayResult::FrameType frame;
    };
    // The frame is not simply hit or out: a walk and a sacrifice fly share the Fourball frame.
    for (const Case& c : {Case{BattingResultType::LeftHomeRun, UIOTodayResult::FrameType::Hit},
                          Case{BattingResultType::FourBall, UIOTodayResult::FrameType::Fourball},
                          Case{BattingResultType::SacrificeFly, UIOTodayResult::FrameType::Fourball},
                          Case{BattingResultType::StruckOutSwinging, UIOTodayResult::FrameType::Out}}) {
        BattingRecord record;
        record.Result = c.result;
        EXPECT_EQ(UIOTodayResult::FrameOf(record), c.frame) << static_cast<int>(c.result);
    }
}

// The row has five slots. Of seven at-bats it drops the oldest two, so Slot0 shows number 3 and
// Slot4 number 7: the numbers count from the start of the match, not from the first slot.
TEST_F(UIIntroductionTest, TheRowShowsTheNewestAtBatsThatFitAndLeavesTheRestFaint) {
    const Ref<UIOTodayResult> row = m_Panel->Object().Find("Root/Today")->GetComponent<UIOTodayResult>();
    std::vector<BattingRecord> seven(7);
    for (size_t i = 0; i < seven.size(); ++i) seven[i].Result = BattingResultType::CenterFly;
    // Only the newest at-bat differs from the six flies, so the text and colour of the last slot
    // prove which record landed there.
    seven[6].Result = BattingResultType::LeftHomeRun;
    seven[6].Rbi = 2;
    row->UpdateResult(&seven);
    EXPECT_EQ(Text("Root/Today/Slot0/Number"), "3");
    EXPECT_EQ(Text("Root/Today/Slot4/Number"), "7");
    const Ref<Engine::Label> last = m_Panel->Object().Find("Root/Today/Slot4/Result")->GetComponent<Engine::Label>();
    EXPECT_EQ(last->Text(),
              MessageManager::I()->GetMessage("INGAME_TODAY_27") + MessageManager::I()->GetMessage("INGAME_RBI_2"));
    EXPECT_EQ(last->GetColor(), (Color{1, 216.0F / 255.0F, 0, 1}));

    // The row is filled a second time with fewer records, so it must clear what it held. Slot2
    // showed at-bat 5 before; now it has to show the coming number 3, faint at 0.15 alpha, over an
    // empty plate with no result text.
    const std::vector<BattingRecord> two(2);
    row->UpdateResult(&two);
    EXPECT_EQ(Text("Root/Today/Slot1/Number"), "2");
    EXPECT_EQ(Text("Root/Today/Slot2/Number"), "3");
    EXPECT_TRUE(Active("Root/Today/Slot2/empty"));
    EXPECT_EQ(Text("Root/Today/Slot2/Result"), "");
    EXPECT_FLOAT_EQ(m_Panel->Object().Find("Root/Today/Slot2/Number")->GetComponent<Engine::Label>()->GetColor().a,
                    0.15F);
}

TEST_F(UIIntroductionTest, EachRecordsCaptionStandsOnOneLineAtTheSmallestTypeClearOfTheNameAndTheCells) {
    const Ref<GameCharacterController> batter = Batter(1);
    const CharaResultModel career{.atBats = 10, .hits = 4};
    const Ref<Engine::Label> desc = m_Panel->Object().Find("Root/Desc")->GetComponent<Engine::Label>();
    // Takes the object's position as the middle of the text and uses the printed size, so it
    // measures the letters as laid out and not the label's box.
    const auto bottomOf = [this](const char* path) {
        const Ref<Engine::Label> label = m_Panel->Object().Find(path)->GetComponent<Engine::Label>();
        return label->Object().Position().y - label->PrintedSize().y / 2;
    };
    const auto topOf = [this](const char* path) {
        const Ref<Engine::Label> label = m_Panel->Object().Find(path)->GetComponent<Engine::Label>();
        return label->Object().Position().y + label->PrintedSize().y / 2;
    };
    // Both captions share one label, so each is set and measured in turn against the same
    // neighbours.
    for (const bool isCareer : {false, true}) {
        if (isCareer) {
            m_Panel->SetCareerRecord(batter->MyData(), &career, false);
        } else {
            m_Panel->SetRecentRecord(batter->MyData(), false);
        }
        SCOPED_TRACE(desc->Text());
        EXPECT_EQ(desc->Text(), Message(isCareer ? MessageId::RECORD_TYPE_CAREER : MessageId::RECORD_TYPE_RECENT));
        EXPECT_EQ(desc->LineCount(), 1);
        EXPECT_GE(desc->PrintedFontSize(), 22);
        // Heights grow upward: the name stands highest, then the caption, then the cell titles.
        // Each top may touch the bottom of the text above it but not pass it.
        EXPECT_LE(topOf("Root/Desc"), bottomOf("Root/Name"));
        EXPECT_LE(topOf("Root/Records/Cell0/Title"), bottomOf("Root/Desc"));
    }
}

TEST_F(UIIntroductionTest, AStrikeOutInAnAtBatsCellTakesOneLineAtTheSmallestTypeInsideItsPlate) {
    // The same row stands in the introduction and in the step-in of a digest's batter.
    const Ref<SceneObject> stepIn =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UISituationExplanation"));
    for (const Ref<SceneObject>& row : {m_Panel->Object().Find("Root/Today"), stepIn->Find("Root/Batter/Today")}) {
        const Ref<UIOTodayResult> today = row->GetComponent<UIOTodayResult>();
        // Two records fill Slot0 and Slot1, one for each kind of strikeout, since their wordings
        // may differ in length.
        std::vector<BattingRecord> records(2);
        records[0].Result = BattingResultType::CalledOutOnStrikes;
        records[1].Result = BattingResultType::StruckOutSwinging;
        today->UpdateResult(&records);
        for (const std::string slot : {"Slot0", "Slot1"}) {
            const Ref<Engine::Label> result = row->Find(slot + "/Result")->GetComponent<Engine::Label>();
            const Ref<Engine::Widget> plate = row->Find(slot + "/empty")->GetComponent<Engine::Widget>();
            SCOPED_TRACE(slot + " " + result->Text());
            EXPECT_EQ(result->LineCount(), 1);
            EXPECT_GE(result->PrintedFontSize(), 22);
            // Measured from the middle of the slot: the text's offset plus half its printed width
            // may reach half the plate's width. Text centred at 0 may be as wide as the plate,
            // while an offset of 10 leaves it 20 less.
            const float right = result->Object().LocalPosition().x + result->PrintedSize().x / 2;
            EXPECT_LE(right, plate->Width() / 2.0F);
        }
    }
}

}  // namespace
}  // namespace Korvex::Testing
