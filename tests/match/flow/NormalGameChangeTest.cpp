/*
 * Checks what happens between two half-innings: the commentary on the half that ended and on the
 * new one, the home run banner, the tie-break runners and the change state itself. HalfInning
 * builds a finished half in the score book, separating earlier runs from those just scored, and
 * the static helpers choose their lines from that book. The last test drives the state frame by
 * frame and measures how long it stays.
 */
#include <string>
#include <vector>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameStateChange.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class NormalGameChangeTest : public ::Testing::EngineTest {
protected:
    NormalGameChangeTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Global = object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        RunFrames(1);
    }

    /// A half-inning that ends with the earlier runs given, and `added` runs of its own for the side at bat.
    void HalfInning(int inning, bool top, int earlierAway, int earlierHome, int added) {
        m_Book->Clear();
        // Earlier runs are booked in inning 0 and the working data is cleared before the real
        // inning is set. Otherwise they would be mixed with the runs of the half that is ending,
        // and the commentary depends on that difference.
        m_Book->SetInningParamters(0, true);
        if (earlierAway > 0) m_Book->AddScore(earlierAway, HomeAway::AWAY);
        if (earlierHome > 0) m_Book->AddScore(earlierHome, HomeAway::HOME);
        m_Book->ClearInningPlayWorkData();
        m_Book->SetInningParamters(inning, top);
        // Without a side given, the runs go to the team at bat, so the inning and half must be set
        // first. In the bottom half with 1 to 0 for the visitors, adding 3 makes it 1 to 3 and
        // turns the score.
        if (added > 0) m_Book->AddScore(added);
    }

    Ref<GlobalDataManager> m_Global;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
};

TEST_F(NormalGameChangeTest, TheCommentaryOnTheEndedHalfFollowsItsRunsAndTheScore) {
    const struct {
        std::string name;
        int inning;
        bool top;
        int away, home, added;
        std::vector<uint32_t> lives;
    } cases[] = {
        {"scoreless top of the first", 0, true, 0, 0, 0, {80000, 80101}},
        {"scoreless bottom of the first", 0, false, 0, 0, 0, {80000, 80103, 80204}},
        {"the first runs of the match", 0, true, 0, 0, 2, {80005, 80101, 80207}},
        {"a bottom half that turns the score", 2, false, 1, 0, 3, {80014, 80103, 80214}},
        {"a one-run extension of a lead", 1, true, 2, 0, 1, {80006, 80101, 80208}},
        {"a tie from behind in the eighth", 7, true, 0, 2, 2, {80012, 80101, 80212}},
        {"a scoreless half two runs behind", 3, false, 2, 0, 0, {80000, 80103, 80201}},
    };
    // The lines are compared in order: first the one on the half's runs, then 80101 for a top half
    // or 80103 for a bottom half, then one on the score. The scoreless top of the first has no
    // third line.
    for (const auto& item : cases) {
        HalfInning(item.inning, item.top, item.away, item.home, item.added);
        EXPECT_EQ(InGameChangeStateHelper::SelectLiveBeforeProceedTurn(*m_Book, *m_Umpire), item.lives) << item.name;
    }
}

TEST_F(NormalGameChangeTest, TheCommentaryOnTheNewHalfAndTheBannerFollowTheInning) {
    // Nine regular innings without a tie-break make index 8 the last inning. A level score in its
    // bottom half gives the Sayonara banner, while the bottom of index 7 still gives PreEmpt;
    // being one run behind in index 4 gives Reverse.
    InGameManager::GameSettings()->SetInning(9, 0, 9);
    const struct {
        int inning;
        bool top;
        int away;
        uint32_t live;
        InGameChangeStateHelper::HomerunLoadType banner;
    } cases[] = {
        {0, true, 0, 30000, InGameChangeStateHelper::HomerunLoadType::PreEmpt},
        {4, false, 1, 30003, InGameChangeStateHelper::HomerunLoadType::Reverse},
        {5, true, 0, 30001, InGameChangeStateHelper::HomerunLoadType::PreEmpt},
        {6, false, 0, 30002, InGameChangeStateHelper::HomerunLoadType::PreEmpt},
        {7, false, 0, 30004, InGameChangeStateHelper::HomerunLoadType::PreEmpt},
        {8, false, 0, 30004, InGameChangeStateHelper::HomerunLoadType::Sayonara},
    };
    for (const auto& item : cases) {
        HalfInning(item.inning, item.top, item.away, 0, 0);
        EXPECT_EQ(InGameChangeStateHelper::SelectLiveAfterProceedTurn(*m_Book), item.live) << item.inning;
        EXPECT_EQ(InGameChangeStateHelper::SelectHomerunLoadType(*m_Book), item.banner) << item.inning;
    }
}

// The pair is the index before the given one and the given one itself, wrapping round the nine
// places: 4 gives 3 and 4, while 0 gives 8 and 0.
TEST_F(NormalGameChangeTest, TieBreakRunnersAreTheLastTwoBattersOfTheOrder) {
    EXPECT_EQ(NormalGameStateChange::TieBreakRunnerIndexes(0), std::make_pair(8, 0));
    EXPECT_EQ(NormalGameStateChange::TieBreakRunnerIndexes(8), std::make_pair(7, 8));
    EXPECT_EQ(NormalGameStateChange::TieBreakRunnerIndexes(4), std::make_pair(3, 4));
}

TEST_F(NormalGameChangeTest, TheChangeMovesTheTurnOnFlipsThePhaseAndEndsByItsConfiguredTime) {
    // The default pass must come first, because the configuration set in the second pass stays in
    // the global data.
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "configured" : "default");
        if (configured) m_Global->SetConfig(ConfigParameter::Online_AutoSkipSettings, {0, 0, 1.0F, 0.5F, 0});
        m_Book->Clear();
        m_Book->SetInningParamters(0, true);
        InGameManager::SetPhase(InGamePhaseType::Batting);
        NormalGameStateChange state(nullptr);
        state.OnBegin();
        // OnBegin alone moves the book from turn 0 to turn 1 and flips the phase; the updates
        // below only wait for the time to run out.
        EXPECT_EQ(m_Book->CurrentTurn(), 1);
        EXPECT_EQ(InGameManager::Phase(), InGamePhaseType::Pitching);
        EXPECT_EQ(state.Helper().AutoTransitionTime(), configured ? 1.0F : 5.0F);
        float elapsed = 0;
        // The ten second limit ends the loop if the state never finishes, and the check after it
        // then fails.
        while (!state.IsFinished() && elapsed < 10) {
            RunFrames(1);
            elapsed += Time::Delta();
            state.OnUpdate();
        }
        EXPECT_TRUE(state.IsFinished());
        // The state can only finish on a frame boundary, so the measured time may differ slightly
        // from the configured one.
        EXPECT_NEAR(elapsed, configured ? 1.0F : 5.0F, 0.1F);
        EXPECT_EQ(state.RequestNext(), InGameState::Next);
        EXPECT_TRUE(state.Helper().IsTouchSkipEnabled());
    }
}

}  // namespace
}  // namespace Korvex
