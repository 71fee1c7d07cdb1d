/*
 * Tests the states around a replay: restoring the random streams, timing the inning effect, and
 * returning to the finished match. The fixture puts the managers on one object, and the tests
 * change them directly before checking what the states leave there.
 */
#include <array>
#include <vector>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameReplayStates.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using RandomType = InGameControlManager::RandomType;

class NormalGameReplayTest : public ::Testing::EngineTest {
protected:
    NormalGameReplayTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Control = object->AddComponent<InGameControlManager>();
        object->AddComponent<InGameReplayManager>();
        RunFrames(1);
    }

    /// The next value of every stream.
    std::vector<int32_t> NextDraws() {
        // Drawing moves each stream on by one, so two calls give equal lists only if the streams
        // were put back in between.
        std::vector<int32_t> draws;
        for (int type = 0; type < InGameControlManager::kStreamCount; ++type) {
            draws.push_back(m_Control->GetRandomNumber(1000000, static_cast<RandomType>(type)));
        }
        return draws;
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameControlManager> m_Control;
};

TEST_F(NormalGameReplayTest, TheStreamsStandWhereTheRecordedPlayFoundThem) {
    constexpr int32_t kSeed = 918273;
    // Unequal counts, one of them zero, expose streams that are swapped or advanced without need.
    const std::array<uint32_t, 4> counts{3, 0, 1, 5};
    // The match as recorded: seeded, then drawn from as often as the record says.
    m_Control->SetRandomSeed(kSeed);
    for (int type = 0; type < 4; ++type) {
        for (uint32_t draw = 0; draw < counts[type]; ++draw) m_Control->GetRandomBool(static_cast<RandomType>(type));
    }
    const std::vector<int32_t> recorded = NextDraws();

    // Another seed and an extra draw move the streams away, so a match below has to come from
    // RestoreRandom.
    m_Control->SetRandomSeed(7);
    NextDraws();
    NormalGameStateReplayStart::RestoreRandom(kSeed, counts);
    // Compared before NextDraws, which draws from the streams again.
    EXPECT_EQ(m_Control->randomCount(), counts);
    EXPECT_EQ(NextDraws(), recorded);

    NormalGameStateReplayStart::RestoreRandom(kSeed, {0, 0, 0, 0});
    m_Control->SetRandomSeed(kSeed);
    const std::vector<int32_t> fresh = NextDraws();
    // NextDraws has just taken one number from each stream, so zero counts must still rewind them
    // to the seed.
    NormalGameStateReplayStart::RestoreRandom(kSeed, {0, 0, 0, 0});
    EXPECT_EQ(NextDraws(), fresh) << "no recorded draws leaves the streams freshly seeded";
}

TEST_F(NormalGameReplayTest, TheInningEffectShowsForThreeSecondsOfFrameTime) {
    NormalGameStateReplayStart state(nullptr);
    state.OnBegin();
    state.OnUpdate();
    EXPECT_EQ(state.Mode(), NormalGameStateReplayStart::EFFECT_WAIT_END);
    float elapsed = 0;
    // The limit of 5 seconds ends the loop if the mode never changes; the elapsed time then fails
    // the check against 3.
    while (state.Mode() == NormalGameStateReplayStart::EFFECT_WAIT_END && elapsed < 5) {
        RunFrames(1);
        elapsed += Time::Delta();
        state.OnUpdate();
    }
    EXPECT_NEAR(elapsed, 3.0F, 0.05F);
    state.OnUpdate();
    EXPECT_TRUE(state.IsFinished());
    EXPECT_EQ(state.RequestNext(), InGameState::BatterNext);
}

TEST_F(NormalGameReplayTest, AfterTheLastReplayTheBookIsRestoredAndTheMatchReturnsToTheGameSet) {
    // The order matters: the score and the game set are in the book before the init state begins,
    // and the book is cleared only afterwards. The 2 runs checked at the end therefore test the
    // restoring.
    m_Book->AddScore(2);
    m_Book->GameSet();
    NormalGameStateReplayInit init(nullptr);
    init.OnBegin();
    m_Book->ClearForReplay();
    // Nothing is recorded here: the init finds no play to restore and skips, and the end finds no replay left.
    init.OnUpdate();
    EXPECT_FALSE(init.IsFinished());
    NormalGameStateReplayEnd end(nullptr);
    end.OnBegin();
    EXPECT_TRUE(end.IsFinished());
    EXPECT_EQ(end.RequestNext(), InGameState::GameSet);
    EXPECT_TRUE(m_Book->isReplayPlayed());
    EXPECT_TRUE(m_Book->IsGameSet());
    EXPECT_EQ(m_Book->AwayScore(), 2);
}

}  // namespace
}  // namespace Korvex
