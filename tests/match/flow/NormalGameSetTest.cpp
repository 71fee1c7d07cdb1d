/*
 * Checks the end of a match: who won, which closing commentary is chosen, where the match goes
 * next and when it may leave. The tests fill a score book with a finished score and ask the static
 * functions of the game-set state, or drive an instance through OnBegin, OnUpdate and its answer
 * handlers. The state leaves only when the result screen has been closed and the network steps
 * allow it, and a friend match's answer replaces the user record only if it carries no error.
 */
#include <string>
#include <vector>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/states/NormalGameStateGameSet.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

/// A finished match between two built teams; the user's team bats first.
class NormalGameSetTest : public Testing::TeamTest {
protected:
    NormalGameSetTest() {
        SetupMatch(Testing::MakeDeck(1000), Testing::MakeDeck(2000));
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Manager = object->AddComponent<NormalGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        RunFrames(1);
        InGameManager::GameSettings()->SetInning(9, 0, 9);
    }

    /// The runs before the last half-inning, then the runs of that half for the side at bat.
    void Final(bool endedInTop, int away, int home, int lastHalf) {
        // The book is shared by the cases of a loop, so each final score starts from an empty one.
        m_Book->Clear();
        m_Book->SetInningParamters(0, true);
        if (away > 0) m_Book->AddScore(away, HomeAway::AWAY);
        if (home > 0) m_Book->AddScore(home, HomeAway::HOME);
        // Separates the runs of the last half from the earlier ones. Without it the opening runs
        // would still be in the work data, and a plain win could look like one decided in the last
        // half.
        m_Book->ClearInningPlayWorkData();
        m_Book->SetInningParamters(8, endedInTop);
        // No side is given, so the runs go to the side at bat: home when endedInTop is false.
        // Final(false, 2, 1, 2) is a bottom of the ninth that turns 1 to 2 into 3 to 2.
        if (lastHalf > 0) m_Book->AddScore(lastHalf);
    }

    Ref<NormalGameManager> m_Manager;
    Ref<InGameScoreManager> m_Book;
};

TEST_F(NormalGameSetTest, TheResultIsTheUsersByHisTeamsSide) {
    // Everything below rests on the user being the away side: 3 to 1 is his win and 1 to 3 his
    // loss.
    ASSERT_FALSE(NormalGameStateGameSet::IsMyTeamHome());
    Final(false, 3, 1, 0);
    EXPECT_EQ(NormalGameStateGameSet::CalcBattleResult(), BattleResult::Win);
    Final(false, 1, 3, 0);
    EXPECT_EQ(NormalGameStateGameSet::CalcBattleResult(), BattleResult::Lose);
    Final(false, 2, 2, 0);
    EXPECT_EQ(NormalGameStateGameSet::CalcBattleResult(), BattleResult::Draw);
}

TEST_F(NormalGameSetTest, TheClosingCommentaryTellsHowTheMatchWasWonOrLost) {
    const struct {
        std::string name;
        bool endedInTop;
        int away, home, lastHalf;
        // The first id tells a draw, 90001, from a decided match, 90000; the second tells how it
        // went. Both walk-offs give 90106, whether home came from behind (1 + 2 against 2) or from
        // a tie (1 + 1 against 1), while a shutout by one run, 90103, is kept apart from another
        // win by one, 90101.
        std::vector<uint32_t> lives;
    } cases[] = {
        {"a draw", false, 2, 2, 0, {90001, 90107}},
        {"a walk-off that turns the score, seen by the away user", false, 2, 1, 2, {90000, 90106}},
        {"a win by one", false, 3, 2, 0, {90000, 90101}},
        {"a win by two or more", false, 5, 2, 0, {90000, 90100}},
        {"a shutout win by one", false, 1, 0, 0, {90000, 90103}},
        {"a walk-off from a tie", false, 1, 1, 1, {90000, 90106}},
        {"a loss by three", true, 1, 4, 0, {90000, 90104}},
    };
    for (const auto& item : cases) {
        Final(item.endedInTop, item.away, item.home, item.lastHalf);
        const BattleResult result = NormalGameStateGameSet::CalcBattleResult();
        EXPECT_EQ(NormalGameStateGameSet::SelectClosingLive(*m_Book, result), item.lives) << item.name;
    }
    // Once the book has been through a replay, no commentary is chosen, even for a win.
    m_Book->SaveBeforeReplay();
    m_Book->LoadAfterReplay();
    EXPECT_TRUE(NormalGameStateGameSet::SelectClosingLive(*m_Book, BattleResult::Win).empty()) << "after the replays";
}

TEST_F(NormalGameSetTest, TheMatchLeavesForItsResultOnceEveryStepAllowsIt) {
    using Pvp = NormalGameScene::PvpMode;
    const struct {
        InGameMode inGame;
        Pvp pvp;
        InGameState next;
    } cases[] = {
        {InGameMode::Training, Pvp::None, InGameState::TrainingResult},
        {InGameMode::Normal, Pvp::Pvp, InGameState::PvpResult},
        {InGameMode::Normal, Pvp::Friend, InGameState::PvpResult},
        {InGameMode::Normal, Pvp::None, InGameState::Start},
    };
    // Training has its own result; real-time and friend matches share PvpResult, and a match that
    // is neither answers Start.
    for (const auto& item : cases) {
        InGameManager::GameSettings()->InGameMode = item.inGame;
        InGameManager::GameSettings()->PVPMode = item.pvp;
        EXPECT_EQ(NormalGameStateGameSet::NextAfterGameSet(), item.next);
    }
    InGameManager::GameSettings()->InGameMode = InGameMode::Training;
    InGameManager::GameSettings()->PVPMode = Pvp::None;
    NormalGameStateGameSet state(nullptr);
    // Leaves a request for the replays in the state, as a return from them would, for OnBegin to
    // clear.
    state.Finish(InGameState::ReplayInit, false);
    state.OnBegin();
    // Coming back from the replays must not start them again at the scene jump.
    EXPECT_EQ(state.RequestNext(), InGameState::Start);
    EXPECT_TRUE(m_Book->IsGameSet());
    EXPECT_TRUE(state.IsPvpNetTransitionOK()) << "nothing to send outside real-time and friend matches";
    EXPECT_TRUE(state.IsDigestNetTransitionOK());
    state.OnUpdate();
    EXPECT_FALSE(state.IsFinished()) << "the result screen has not been closed";
    // The last condition to be met. Both network checks already hold, so this alone lets the next
    // update finish the state and set its real target.
    state.SetAppTransition(true);
    state.OnUpdate();
    EXPECT_TRUE(state.IsFinished());
    EXPECT_EQ(state.RequestNext(), InGameState::TrainingResult);
}

TEST_F(NormalGameSetTest, AGiveUpEffectThatCannotBeLoadedStillEndsTheEnding) {
    SceneObject::Create("System")->AddComponent<ResourceManager>();
    RunFrames(1);
    NormalGameStateGameSet state(nullptr);
    bool ended = false;
    // The callback holds a reference to the local flag, so the flag must live until the frames
    // below have run.
    state.CreateGiveUpEvent([&ended] { ended = true; });
    // Stops at 600 frames, so an ending that never calls back fails the test instead of hanging
    // it.
    for (int frame = 0; frame < 600 && !ended; ++frame) RunFrames(1);
    EXPECT_TRUE(ended) << "the message shows without the effect and the ending goes on";
}

TEST_F(NormalGameSetTest, AnErrorAnswerKeepsTheStateWaitingAndTheUserRecord) {
    const std::shared_ptr<UserModel> before = m_Data->User();
    NormalGameStateGameSet state(nullptr);
    AllowError("battle result error");
    auto failed = std::make_shared<BattleFriendResultResponse>();
    failed->Error = Network::ErrorCode::APP_RESET_ERROR;
    // The failed answer carries a user too, so the check on the record shows that it was not taken
    // over.
    failed->user = std::make_shared<UserModel>();
    state.OnFriendResult(failed);
    EXPECT_FALSE(state.IsPvpNetTransitionOK());
    EXPECT_EQ(m_Data->User(), before);

    auto answer = std::make_shared<BattleFriendResultResponse>();
    answer->user = std::make_shared<UserModel>();
    answer->user->experience = 40;
    // Changes the live record, as before is the object that the global data holds. The handler has
    // to read 25 from it before putting the new user in its place; afterwards it would find 40 and
    // the screens would show no gain.
    before->experience = 25;
    // The same state takes a second answer, so an error does not close it to a later success.
    state.OnFriendResult(answer);
    EXPECT_TRUE(state.IsPvpNetTransitionOK());
    EXPECT_EQ(m_Data->User(), answer->user);
    EXPECT_EQ(InGamePvpResultManager::m_oldExperience, 25) << "the screens compare with the record before";
    EXPECT_EQ(InGamePvpResultManager::friendResult(), answer);
}

}  // namespace
}  // namespace Korvex
