/*
 * Plays at-bats into the score book of a career match and compares the scored lines that the
 * instruction manager writes about them. A test sets the user's position, selects the instruction,
 * plays its at-bats and then judges; the lines are read after that last call. The manager sees
 * bases, records and runs through the book it shares with the fixture, so what it notices depends
 * on how the book stands at each of its two checks.
 */
#include <string>
#include <vector>

#include "src/data/records/BattleRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameInstructionManager.h"
#include "tests/match/rules/OpenInning.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Career::MatchEvalRecord;

/// A career match with the user's side (1 to 26) batting first, and the manager's instructions.
class InstructionManagerTest : public Testing::TeamTest {
protected:
    InstructionManagerTest() {
        SetupMatch(Testing::MakeDeck(1), Testing::MakeDeck(101));
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Instructions = object->AddComponent<InGameInstructionManager>();
        RunFrames(1);
        InGameManager::GameSettings()->MainGameMode = MainGameMode::Career;
        ::Testing::OpenTopOfInning(*m_Book, 0);
        // The short description comes back as the caption of the instruction's own line, which
        // follows the lines of the at-bats.
        auto model = std::make_shared<CareerInstructionModel>();
        model->shortDescription = "長打を狙え";
        m_Instructions->CurrentInstruction = model;
    }
    // The settings are reached through a static call and not through a member of the fixture, so
    // the mode is set back by hand for whatever runs next.
    ~InstructionManagerTest() override { InGameManager::GameSettings()->MainGameMode = MainGameMode::Match; }

    /// One at-bat of the log: the bases before it, then its record, runs and bases after it.
    void AtBat(HomeAway side, DiamondCountData before, BattingResultType result, int rbi, DiamondCountData after) {
        // The old bases must be in the book before the first check, and the record, the runs and
        // the new bases before the second. With another order the manager could not compare the
        // two states, as it must to see a runner move up.
        m_Book->UpdateDiamondData(before);
        m_Instructions->CheckBattingBefore();
        BattingRecord record;
        record.Result = result;
        record.Rbi = rbi;
        m_Book->AddBattingRecord(side, record);
        m_Book->AddScore(rbi, side);
        m_Book->UpdateDiamondData(after);
        m_Instructions->CheckBattingAfter();
    }

    // Keeps the manager's order, so a comparison with this list also fixes the order of the lines,
    // not just their content.
    std::vector<std::pair<std::string, int>> Lines() const {
        std::vector<std::pair<std::string, int>> lines;
        for (const MatchEvalRecord& line : m_Instructions->EvalRecord()) lines.emplace_back(line.Caption, line.Score);
        return lines;
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameInstructionManager> m_Instructions;
};

TEST_F(InstructionManagerTest, ABattersTwoRunHomeRunGivesItsLineTheLeadAndTheGradedInstruction) {
    m_Instructions->Setup(Baseball::Position::CENTER);
    m_Instructions->SelectInstruction();
    EXPECT_TRUE(m_Instructions->IsPlayingInstruction());
    AtBat(HomeAway::AWAY, {true, false, false}, BattingResultType::LeftHomeRun, 2, {});
    m_Instructions->CurrentInstructionResult = Career::InstructionResult::Great;
    m_Instructions->JudgeInstruction();
    // The man on first and the batter both score, hence a two-run home run; from 0-0 it also gives
    // the lead. The last line is the instruction's, worth 10 when graded Great.
    EXPECT_EQ(Lines(),
              (std::vector<std::pair<std::string, int>>{{"2ランホームラン", 45}, {"先制打", 6}, {"長打を狙え", 10}}));
    EXPECT_TRUE(m_Instructions->EvalRecord().back().IsInstruction);
    EXPECT_TRUE(m_Instructions->EvalRecord().back().IsHighLight);
    EXPECT_EQ(m_Instructions->ResultList(), std::vector{Career::InstructionResult::Great});
    EXPECT_EQ(m_Instructions->PlayingInstruction()->Result, Career::InstructionResult::Great);
}

TEST_F(InstructionManagerTest, ABattersOutWithARunnerInScoringPositionIsAChanceMissed) {
    m_Instructions->Setup(Baseball::Position::SHORT);
    m_Instructions->SelectInstruction();
    AtBat(HomeAway::AWAY, {false, true, false}, BattingResultType::GrounderToShort, 0, {false, false, true});
    m_Instructions->JudgeInstruction();
    const auto lines = Lines();
    // Stops the test before the indexing below could pass the end. The first line is left
    // unchecked.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[1], (std::pair<std::string, int>{"チャンス凡退", -5}));
    EXPECT_EQ(lines[2], (std::pair<std::string, int>{"進塁打", 5})) << "the runner moved up on the out";
}

TEST_F(InstructionManagerTest, APitchersLinesComeKindByKindOverEveryAtBatOfTheStepIn) {
    m_Instructions->Setup(Baseball::Position::STARTER_1);
    m_Instructions->SelectInstruction();
    ::Testing::OpenTopOfInning(*m_Book, 3);
    // The user's side fields in the bottom half: the other side's batters face the career pitcher.
    m_Book->SetInningParamters(3, false);
    // Men on second and third and no run: this at-bat earns the line for a pinch without runs,
    // although the next one lets in two.
    AtBat(HomeAway::HOME, {false, true, true}, BattingResultType::StruckOutSwinging, 0, {false, true, true});
    AtBat(HomeAway::HOME, {false, true, true}, BattingResultType::CenterHit, 2, {true, false, false});
    m_Instructions->JudgeInstruction();
    // The lines are grouped by kind and not by at-bat: the two runs of the second at-bat (-10)
    // stand before the scoreless pinch of the first (+10). The hit that gives the lead costs the
    // pitcher 5, where it brought a batter 6. The test sets no grade, and the instruction's line
    // scores 0.
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, int>>{{"空振り三振", 15},
                                                                 {"ヒット", -7},
                                                                 {"2失点", -10},
                                                                 {"ピンチ無失点", 10},
                                                                 {"先制打", -5},
                                                                 {"長打を狙え", 0}}));
}

TEST_F(InstructionManagerTest, OutsideACareerNothingIsSelectedOrJudged) {
    InGameManager::GameSettings()->MainGameMode = MainGameMode::Match;
    m_Instructions->SelectInstruction();
    m_Instructions->JudgeInstruction();
    EXPECT_FALSE(m_Instructions->IsPlayingInstruction());
    EXPECT_TRUE(m_Instructions->ResultList().empty());
    InGameManager::GameSettings()->MainGameMode = MainGameMode::Career;
    // The mode is career again, but the selection above was made outside it and left no
    // instruction playing, so there is still nothing to grade.
    m_Instructions->JudgeInstruction();
    EXPECT_TRUE(m_Instructions->ResultList().empty()) << "no grade before an instruction is selected";
}

}  // namespace
}  // namespace Korvex
