/*
 * Checks the scenes before the first pitch: the two line-ups, which lead from pitcher to batters
 * to Start unless skipped, and the versus opening. The states are driven by hand without a graph,
 * so every test calls OnBegin first and reads the request only after the state has finished.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameIntroductionStates.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class NormalGameIntroductionTest : public ::Testing::EngineTest {
protected:
    NormalGameIntroductionTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Global = object->AddComponent<GlobalDataManager>();
        m_Manager = object->AddComponent<InGameManager>();
        RunFrames(1);
    }

    template <class State>
    static InGameState Run(State& state) {
        for (int frame = 0; frame < 4 && !state.IsFinished(); ++frame) state.OnUpdate();
        // Num stands for a state that did not finish within four updates, so an expectation of a
        // real request fails instead of looping forever.
        return state.IsFinished() ? state.RequestNext() : InGameState::Num;
    }

    Ref<GlobalDataManager> m_Global;
    Ref<InGameManager> m_Manager;
};

TEST_F(NormalGameIntroductionTest, TheLineUpsLeadFromOneToTheOtherUnlessSkipped) {
    NormalGameStateInningPitcher pitcher(nullptr);
    pitcher.OnBegin();
    EXPECT_EQ(Run(pitcher), InGameState::InningBatter);
    pitcher.OnEnd();

    // The same object is begun again after OnEnd, so its earlier request must not survive into the
    // skipped run.
    pitcher.OnBegin();
    pitcher.OnSkip();
    EXPECT_EQ(Run(pitcher), InGameState::Skip) << "the batters' line-up is not requested";
    EXPECT_TRUE(pitcher.IsRequestSkip());

    NormalGameStateInningBatter batter(nullptr);
    batter.OnBegin();
    EXPECT_EQ(Run(batter), InGameState::Start);
    EXPECT_FALSE(batter.IsRequestSkip());
}

TEST_F(NormalGameIntroductionTest, TheVersusOpeningIsLeftOutOfAResumedOrContinuedMatch) {
    NormalGameStateVS versus(nullptr);
    versus.OnBegin();
    EXPECT_FALSE(versus.IsFinished()) << "the versus panel holds a fresh match";
    versus.OnEnd();
    // The flag is read on entry, so it is set between OnEnd and the second OnBegin.
    m_Global->SetIsPvpContinuePlay(true);
    versus.OnBegin();
    EXPECT_TRUE(versus.IsFinished());
    EXPECT_EQ(versus.RequestNext(), InGameState::Next);
}

}  // namespace
}  // namespace Korvex
