/*
 * Checks how a finished training match is judged and how the server's answer to its end is taken
 * in. The result is worked out from the score book, seen from the user's side, which is away here.
 * OnTrainingEnd then stores the user record of a good answer and reports through a callback
 * whether to show a win.
 */
#include <optional>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameResultStates.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/battle/TrainingMessages.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

/// A finished training match between two built teams; the user's team bats first.
class NormalGameTrainingResultTest : public Testing::TeamTest {
protected:
    NormalGameTrainingResultTest() {
        SetupMatch(Testing::MakeDeck(1000), Testing::MakeDeck(2000));
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        RunFrames(1);
        m_Book->SetInningParamters(0, true);
    }

    /// What the completion of the training-end answer reports.
    std::optional<bool> Answer(const TrainingEndResponse& response) {
        // Stays empty unless the callback runs before OnTrainingEnd returns, so comparing the
        // result with false also proves that it was called.
        std::optional<bool> won;
        m_State.OnTrainingEnd(response, [&won](bool isWin) { won = isWin; });
        return won;
    }

    NormalGameStateTrainingResult m_State{nullptr};
    Ref<InGameScoreManager> m_Book;
};

TEST_F(NormalGameTrainingResultTest, TheOutcomeIsTheUsersWinLossOrDraw) {
    // From the user's away side: 0 to 0 gives 0, 2 to 0 gives 1, and 2 to 3 gives -1.
    EXPECT_EQ(NormalGameStateTrainingResult::GetBattleResult(), 0);
    m_Book->AddScore(2, HomeAway::AWAY);
    EXPECT_EQ(NormalGameStateTrainingResult::GetBattleResult(), 1);
    m_Book->AddScore(3, HomeAway::HOME);
    EXPECT_EQ(NormalGameStateTrainingResult::GetBattleResult(), -1);
}

TEST_F(NormalGameTrainingResultTest, AnErrorAnswerKeepsTheUserRecordAndShowsNoWin) {
    // The user leads, so the false answer below comes from the error and not from the score; the
    // same lead gives true with the good answer.
    m_Book->AddScore(2, HomeAway::AWAY);
    const std::shared_ptr<UserModel> before = m_Data->User();
    TrainingEndResponse failed;
    failed.Error = Network::ErrorCode::APP_RESET_ERROR;
    EXPECT_EQ(Answer(failed), false);
    // Compares the pointers: the record must be the same object, not an equal copy.
    EXPECT_EQ(m_Data->User(), before);

    TrainingEndResponse answer;
    answer.user = std::make_shared<UserModel>();
    EXPECT_EQ(Answer(answer), true);
    EXPECT_EQ(m_Data->User(), answer.user);
}

TEST_F(NormalGameTrainingResultTest, ALostMatchGoesHomeOnceAnswered) {
    m_State.OnSendComplete(false);
    EXPECT_TRUE(m_State.IsFinished());
}

}  // namespace
}  // namespace Korvex
