/*
 * Checks which introduction and commentary precede a batter's turn, and which state follows. The
 * fixture puts the managers on one scene object, and Situation then writes a chosen inning, score,
 * out count and bases into the score book. The static helper methods take little or no input, so
 * they answer from that shared book and the match settings; each case must set up its situation
 * before it asks. The last test runs the state itself and reads its request once it has finished.
 */
#include <string>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameStateBatterNext.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Helper = InGameBatterNextStateHelper;

class NormalGameBatterNextTest : public ::Testing::EngineTest {
protected:
    NormalGameBatterNextTest() {
        // All four components sit on one object and get a frame to run before the settings are
        // fetched through InGameManager's static accessor.
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        RunFrames(1);
        m_Settings = InGameManager::GameSettings().get();
        // Innings are counted from 0 in the book, so three regular innings are 0 to 2 and inning 3
        // is the first extra one. The second value, 4, counts from 1 and makes that same inning
        // the tie-break start; 0 there turns the tie-break off.
        m_Settings->SetInning(3, 4, 9);
    }

    void Situation(int inning, bool top, int out, bool first, bool second, bool third, int away = 0, int home = 0) {
        m_Book->Clear();
        // The runs are booked in the top of inning 0 and the play's working data is cleared
        // afterwards, so that they count as score from earlier and not as something that happened
        // in the half-inning under test.
        m_Book->SetInningParamters(0, true);
        if (away > 0) m_Book->AddScore(away, HomeAway::AWAY);
        if (home > 0) m_Book->AddScore(home, HomeAway::HOME);
        m_Book->ClearInningPlayWorkData();
        m_Book->SetInningParamters(inning, top);
        m_Book->SetBallCountParameters(0, 0, out);
        // Any base change ends the half-inning's first moment.
        if (first || second || third) m_Book->UpdateDiamondData({.first = first, .second = second, .third = third});
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
    // A borrowed pointer into the manager's settings, so changes made through it are what the
    // helper sees.
    InGameSettings* m_Settings = nullptr;
};

TEST_F(NormalGameBatterNextTest, RealTimeAndComputerMatchesIntroduceOnlyCloseScoringChances) {
    const struct {
        std::string name;
        MainGameMode mode;
        int inning, out;
        bool first, second, third;
        int away, home;
        bool played;
    } cases[] = {
        {"any situation outside those modes", MainGameMode::Solo, 0, 2, false, false, false, 0, 5, true},
        {"no out and a runner on second only", MainGameMode::Pvp, 1, 0, false, true, false, 0, 0, false},
        {"no out and a runner on third", MainGameMode::Pvp, 1, 0, false, false, true, 0, 0, true},
        {"one out and a runner on second", MainGameMode::Pvp, 1, 1, false, true, false, 0, 0, true},
        {"two out and a runner on first only", MainGameMode::Cpu, 1, 2, true, false, false, 0, 0, false},
        {"a lead of three", MainGameMode::Pvp, 1, 1, false, true, true, 3, 0, false},
        {"the first extra inning, bases empty", MainGameMode::Cpu, 3, 0, false, false, false, 2, 2, true},
        {"the tie-break start, even leading by three", MainGameMode::Pvp, 3, 0, true, true, false, 0, 0, true},
    };
    // Each row sets the mode and the innings before the book, because the same situation can be
    // played or skipped depending on both. A runner on second only is skipped with no out but
    // played with one out.
    for (const auto& item : cases) {
        m_Settings->MainGameMode = item.mode;
        // The row's name decides the setting here: only a name containing "tie-break" gets a start
        // of 4, the others get 0. Renaming that row would turn its inning 3 into a plain extra
        // inning.
        m_Settings->SetInning(3, item.name.find("tie-break") != std::string::npos ? 4 : 0, 9);
        Situation(item.inning, true, item.out, item.first, item.second, item.third, item.away, item.home);
        EXPECT_EQ(Helper::IsIntroductionPlayed(), item.played) << item.name;
    }
}

TEST_F(NormalGameBatterNextTest, TieBreakAndExtraStartsNeedTheirFirstBatterSituation) {
    Situation(3, true, 0, true, true, false, 1, 1);
    EXPECT_TRUE(Helper::IsTieBreakStart());
    EXPECT_FALSE(Helper::IsExtraStart());
    Situation(3, true, 1, true, true, false, 1, 1);
    EXPECT_FALSE(Helper::IsTieBreakStart()) << "an out was made";
    // With the tie-break off, the same inning 3 that was a tie-break start above is now an
    // ordinary extra inning.
    m_Settings->SetInning(3, 0, 9);
    Situation(3, true, 0, false, false, false, 1, 1);
    EXPECT_TRUE(Helper::IsExtraStart());
    EXPECT_FALSE(Helper::IsTieBreakStart()) << "a tie-break start of 0 never makes one";
    Situation(3, false, 0, false, false, false, 1, 1);
    EXPECT_FALSE(Helper::IsExtraStart()) << "only in the top half";
}

TEST_F(NormalGameBatterNextTest, TheIntroductionNamesItsShotsAfterTheBasesAndTheBatter) {
    Situation(1, true, 0, true, true, false);
    // Each occupied base adds its number in ascending order, so first and second give the suffix
    // _1_2.
    EXPECT_EQ(Helper::SituationRunnerAnimationName(), "SituationRunner_1_2");
    Situation(1, true, 0, true, true, true);
    EXPECT_EQ(Helper::SituationRunnerAnimationName(), "SituationRunner_1_2_3");
    EXPECT_EQ(Helper::BatterAnimationName(true, 2), "LeftBatter2");
    EXPECT_EQ(Helper::BatterAnimationName(false, 0), "RightBatter0");
}

// The batting order counts from 0, so 0 is the lead-off man and 3 the cleanup hitter. With one out
// and a runner on second, orders 0, 3 and 1 give three different lines, while without a runner the
// out or the inning decides.
TEST_F(NormalGameBatterNextTest, TheBatterCommentaryFollowsTheOrderTheChanceAndTheInning) {
    const struct {
        std::string name;
        int inning, out;
        bool second;
        int order;
        uint32_t live;
    } cases[] = {
        {"the lead-off man with a runner in scoring position", 2, 1, true, 0, 30118},
        {"the cleanup hitter with a chance", 2, 1, true, 3, 30120},
        {"the second batter with a chance falls through", 2, 1, true, 1, 30110},
        {"after an out", 2, 1, false, 5, 30114},
        {"the first batter of a later inning", 2, 0, false, 4, 30104},
        {"the first batter of the match", 0, 0, false, 0, 30121},
    };
    for (const auto& item : cases) {
        Situation(item.inning, true, item.out, false, item.second, false);
        // Situation only sets the out count; rows with an out also record one in the book through
        // AddOut before the line is chosen.
        if (item.out > 0) m_Book->AddOut();
        EXPECT_EQ(Helper::SelectBatterLive(item.order), item.live) << item.name;
    }
}

TEST_F(NormalGameBatterNextTest, EarlierAtBatsAreToldNiceUnlessEveryOneWasAnEasyOut) {
    Situation(2, true, 0, false, false, false);
    EXPECT_EQ(Helper::SelectLastBatterResultLive(7), 0U);
    // Records go to the away side because Situation set a top half, in which the visitors bat.
    // They accumulate, so every expectation judges the whole list: a grounder gives 30200,
    // grounder and fly 30201, and a hit added to both brings back 30200. Without a record the
    // result is 0.
    const auto add = [this](BattingResultType result) {
        BattingRecord record;
        record.PlayerId = 7;
        record.Result = result;
        m_Book->AddBattingRecord(HomeAway::AWAY, record);
    };
    add(BattingResultType::GrounderToShort);
    EXPECT_EQ(Helper::SelectLastBatterResultLive(7), 30200U);
    add(BattingResultType::CenterFly);
    EXPECT_EQ(Helper::SelectLastBatterResultLive(7), 30201U);
    add(BattingResultType::LeftHit);
    EXPECT_EQ(Helper::SelectLastBatterResultLive(7), 30200U);
}

TEST_F(NormalGameBatterNextTest, TheStateHandsOverToTheInitOfTheSideTheUserPlays) {
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    NormalGameStateBatterNext state(nullptr);
    state.OnBegin();
    // The state may need several updates to finish; the limit of four keeps a state that never
    // finishes from hanging the test.
    for (int frame = 0; frame < 4 && !state.IsFinished(); ++frame) state.OnUpdate();
    EXPECT_TRUE(state.IsFinished());
    EXPECT_EQ(state.RequestNext(), InGameState::NormalPitchingInit);
    // NextInitState is static and reads the current phase, so the batting side is checked without
    // running a second state.
    InGameManager::SetPhase(InGamePhaseType::Batting);
    EXPECT_EQ(NormalGameStateBatterNext::NextInitState(), InGameState::NormalBattingInit);
}

}  // namespace
}  // namespace Korvex
