/*
 * Fills a score book and asks the digest manager after each new record whether the match goes back
 * to its digest. Both sit on one scene object: the manager takes the last result and the score gap
 * from the book, and only the change of sides is passed in.
 */
#include <string>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class InGameDigestManagerTest : public ::Testing::EngineTest {
protected:
    InGameDigestManagerTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Digest = object->AddComponent<InGameDigestManager>();
        RunFrames(1);
        m_Book->SetInningParamters(0, true);
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameDigestManager> m_Digest;
};

TEST_F(InGameDigestManagerTest, TheMatchGoesBackToTheDigestAfterAnEasyOutAHomeRunAChangeOrAWideGap) {
    using enum BattingResultType;
    const struct {
        std::string name;
        BattingResultType last;
        int away;
        bool isChange;
        bool back;
    } cases[] = {
        {"a hit with a gap of four", CenterHit, 4, false, false},
        {"a hit with a gap of five", CenterHit, 5, false, true},
        {"a hit at the end of the half-inning", CenterHit, 0, true, true},
        {"an easy out", GrounderToShort, 0, false, true},
        {"a home run", LeftHomeRun, 1, false, true},
        {"a walk", FourBall, 0, false, false},
    };
    int scored = 0;
    for (const auto& item : cases) {
        // A row gives the visitors' total, so only the difference is added: for the totals 4, 5
        // and 0 the book gets 4, 1 and -5. The home side stays at 0, which makes the total the gap
        // as well.
        m_Book->AddScore(item.away - scored, HomeAway::AWAY);
        scored = item.away;
        BattingRecord record;
        record.Result = item.last;
        m_Book->AddBattingRecord(HomeAway::AWAY, record);
        EXPECT_EQ(m_Digest->NeedToBackDigest(item.isChange), item.back) << item.name;
    }
    // The book still ends with the walk and no gap, which gave false in the loop, so the mode
    // alone turns the answer.
    InGameManager::GameSettings()->MainGameMode = MainGameMode::Career;
    EXPECT_TRUE(m_Digest->NeedToBackDigest(false)) << "a career match always goes back";
}

}  // namespace
}  // namespace Korvex
