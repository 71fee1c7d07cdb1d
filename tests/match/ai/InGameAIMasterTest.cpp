/*
 * Puts catch plans for the nine fielders straight onto the AI master's board and checks what the
 * master concludes from them, with no fielder bodies in the scene. Most tests first mark every
 * plan as finished and then overwrite a few, so that a single plan decides the answer. A plan that
 * is not ready counts as undecided, which differs from one that was finished without a catch. Two
 * rules that need no board, the error switch and the infield bands, are checked through static
 * functions and tables.
 */
#include "src/match/ai/InGameAIMaster.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Kind = CatchData::CatchKind;

class AIMasterTest : public EngineTest {
protected:
    AIMasterTest() {
        m_Master = Engine::SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
        m_Master->Setup();
    }

    CatchData& Plan(DefenseIndex index) { return m_Master->GetBlackboard()->DefenseWork().GetCatchData(index); }

    // Every fielder decided not to catch, except those given a plan afterwards.
    void AllFinished() {
        // Indices 0 to 8 cover all nine fielders. Finish makes a plan ready without a catch, so
        // afterwards the master sees everyone as decided and nobody as catching.
        for (int i = 0; i < 9; ++i) Plan(static_cast<DefenseIndex>(i)).Finish();
    }

    // Only these four values are overwritten. Anything else in the plan, such as the fly-out flag,
    // keeps its earlier value and has to be set separately.
    void Give(DefenseIndex index, Kind kind, int catchFrame, int moveFrame) {
        CatchData& plan = Plan(index);
        plan.SetIsReady(true);
        plan.SetKind(kind);
        plan.SetCatchFrame(catchFrame);
        plan.SetMoveFrame(moveFrame);
    }

    Engine::Ref<InGameAIMaster> m_Master;
};

TEST_F(AIMasterTest, TheFielderWithTheBallFirstIsTheCatcherOfIt) {
    AllFinished();
    Give(DefenseIndex::Second, Kind::CatchWithStop, 50, 30);
    Give(DefenseIndex::Short, Kind::CatchWithStop, 50, 30);
    // A full tie goes to the higher index.
    EXPECT_TRUE(m_Master->IsBallCatchRole(DefenseIndex::Short));
    EXPECT_FALSE(m_Master->IsBallCatchRole(DefenseIndex::Second));
    // Then to the shorter run.
    Give(DefenseIndex::Second, Kind::CatchWithStop, 50, 29);
    EXPECT_TRUE(m_Master->IsBallCatchRole(DefenseIndex::Second));
    EXPECT_FALSE(m_Master->IsBallCatchRole(DefenseIndex::Short));
    // First of all to the earlier catch.
    Give(DefenseIndex::Short, Kind::CatchWithStop, 49, 40);
    EXPECT_TRUE(m_Master->IsBallCatchRole(DefenseIndex::Short));
    // A try at a direct catch, or a plan not yet made, does not compete.
    Give(DefenseIndex::Center, Kind::TryCatchDirect, 10, 5);
    Plan(DefenseIndex::Left).Clear();
    // Frame 1 would beat every other plan, but Clear left this one not ready, so it must not take
    // the role.
    Plan(DefenseIndex::Left).SetCatchFrame(1);
    EXPECT_TRUE(m_Master->IsBallCatchRole(DefenseIndex::Short));
    // One open plan is enough to withhold the minimum, since that fielder could still turn out to
    // be the earliest.
    EXPECT_EQ(m_Master->GetMinCatchFrame(), kNoFrame);  // left fielder still open
    Plan(DefenseIndex::Left).Finish();
    // The 10 comes from the center fielder's try at a direct catch, which was kept out of the role
    // above. Finishing the left fielder's plan also takes his frame 1 out of the minimum.
    EXPECT_EQ(m_Master->GetMinCatchFrame(), 10);  // the least of the nine, whatever the kind
}

TEST_F(AIMasterTest, QuestionsAboutTheWholeDefense) {
    EXPECT_FALSE(m_Master->IsAllFielderDecidesCatchStance());
    // Giving up is itself a decision: with no plan ready yet, the infielders have not given up
    // either.
    EXPECT_FALSE(m_Master->IsAllInfielderGiveUpToCatch());
    AllFinished();
    EXPECT_TRUE(m_Master->IsAllFielderDecidesCatchStance());
    EXPECT_TRUE(m_Master->IsAllInfielderGiveUpToCatch());
    EXPECT_TRUE(m_Master->IsAllFielderGiveUpToCatchFly());
    EXPECT_FALSE(m_Master->IsExistBackupToCatch());

    // These kinds are ready plans with a move but no sure catch, so an infielder holding one still
    // counts as having given up. The sliding catch below does not.
    for (const Kind kind : {Kind::TurnRound, Kind::TryCatchDirect, Kind::TryVerticalJump}) {
        Give(DefenseIndex::Third, kind, kNoFrame, 10);
        EXPECT_TRUE(m_Master->IsAllInfielderGiveUpToCatch()) << static_cast<int>(kind);
    }
    Give(DefenseIndex::Third, Kind::CatchSliding, 40, 10);
    EXPECT_FALSE(m_Master->IsAllInfielderGiveUpToCatch());
    // Outfielders are not asked.
    Plan(DefenseIndex::Third).Finish();
    Give(DefenseIndex::Right, Kind::CatchWithStop, 90, 60);
    // The flag makes this plan a fly catch. It turns the answers about any fielder and all
    // fielders, while the infielders' answer stays false.
    Plan(DefenseIndex::Right).SetIsFlyOut(true);
    EXPECT_TRUE(m_Master->IsAllInfielderGiveUpToCatch());
    EXPECT_TRUE(m_Master->IsAnyFielderDecidesCatchFly());
    EXPECT_FALSE(m_Master->IsInfielderDecidesCatchFly());
    EXPECT_FALSE(m_Master->IsAllFielderGiveUpToCatchFly());

    // A backup counts only when every plan before it is made.
    Give(DefenseIndex::Center, Kind::Backup, kNoFrame, 60);
    EXPECT_TRUE(m_Master->IsExistBackupToCatch());
    // The center fielder's backup is still on the board; reopening the left fielder's plan alone
    // turns the answer.
    Plan(DefenseIndex::Left).Clear();
    EXPECT_FALSE(m_Master->IsExistBackupToCatch());
    EXPECT_FALSE(m_Master->IsAllOutFielderDecidesCatchStance());
}

// In the top half the home side fields, in the bottom half the away side. At 2-3 errors are
// therefore off in the top, where the fielding home side trails, and on in the bottom. A tie does
// not count as trailing.
TEST_F(AIMasterTest, ErrorsAreOffOnlyWhileTheFieldingSideTrails) {
    const struct {
        int home, away;
        bool top, enabled;
    } cases[] = {
        {2, 3, true, false}, {2, 3, false, true},  {3, 3, true, true},
        {3, 3, false, true}, {4, 3, false, false}, {4, 3, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InGameAIMaster::IsErrorEnabled(c.home, c.away, c.top), c.enabled)
            << c.home << "-" << c.away << (c.top ? " top" : " bottom");
    }
}

// Bands are counted from +45 degrees down to -45, both ends included, and an angle beyond them has
// no band. A boundary belongs to the band above it: 40.0 is still band 0 and 39.9 is band 1, and
// likewise -5.0 is band 4 and -5.1 band 5.
TEST_F(AIMasterTest, BreakInfieldBands) {
    const struct {
        float degrees;
        std::optional<int> band;
    } cases[] = {
        {45.0f, 0},
        {42.0f, 0},
        {40.0f, 0},
        {39.9f, 1},
        {0.0f, 4},
        {-5.0f, 4},
        {-5.1f, 5},
        {-45.0f, 8},
        {45.1f, std::nullopt},
        {-45.1f, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(InGameAIMaster::LineTypeOfAngle(c.degrees), c.band) << c.degrees;
}

TEST_F(AIMasterTest, ClearDisarmsAndEmptiesTheBoard) {
    // The plan, the leave to pitch and the end-of-play flag are all set first, so that Clear has
    // something to undo in each place.
    Give(DefenseIndex::Pitcher, Kind::ComeBacker, 12, 3);
    m_Master->CanPitch = true;
    m_Master->GetBlackboard()->DefenseWork().SetIsEndOnePlay(true);
    m_Master->Clear();
    EXPECT_FALSE(m_Master->CanPitch);
    EXPECT_FALSE(Plan(DefenseIndex::Pitcher).IsReady());
    EXPECT_FALSE(m_Master->GetBlackboard()->DefenseWork().IsEndOnePlay());
    EXPECT_FALSE(m_Master->IsEndCatcherSelection());
}

}  // namespace
}  // namespace Testing
