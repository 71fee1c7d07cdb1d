#include <vector>

#include "src/data/teams/PlayerDataList.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/digest/NormalGameDigestStates.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Status = BattleResultModel::BattleStatus;

/// The away deck's batters are 1 to 9 in batting order, the home deck's 101 to 109; 16 and 116 are their second
/// starters.
class DigestPlaybackTest : public Testing::TeamTest {
protected:
    DigestPlaybackTest() {
        SetupMatch(Testing::MakeDeck(1), Testing::MakeDeck(101));
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        object->AddComponent<InGameUmpire>();
        m_Digest = object->AddComponent<InGameDigestManager>();
        RunFrames(1);
        m_Book->SetInningParamters(0, true);
    }

    /// An at-bat of the side whose batters start at `first`, against that side's opponent's starter.
    BattingData AtBat(int id, int inning, uint64_t first, int lineup, BattingResultType result, int outs,
                      std::vector<uint64_t> home = {}) {
        BattingData data;
        data.BattingId = id;
        data.Inning = inning;
        data.BatterId = first + static_cast<uint64_t>(lineup - 1);
        data.PitcherId = first == 1 ? 116 : 16;
        data.SetLineup(lineup);
        data.BattingResultType = result;
        data.AddedOut = outs;
        data.HomeinRunnerIds = std::move(home);
        data.LostStamina = 3;
        data.PitchingCount = 4;
        return data;
    }

    /// Three quick outs of a side in an inning, from batting slot `lineup` on.
    void ThreeOuts(std::vector<BattingData>& list, int& id, int inning, uint64_t first, int& lineup) {
        for (int i = 0; i < 3; ++i) {
            list.push_back(AtBat(++id, inning, first, lineup, BattingResultType::GrounderToShort, 1));
            lineup = lineup % 9 + 1;
        }
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameDigestManager> m_Digest;
};

TEST_F(DigestPlaybackTest, AResultWithoutAStepInFillsEveryInningAndEndsInTheLastHalfWithRecords) {
    BattleResultModel result;
    int id = 0;
    int away = 1;
    int home = 1;
    for (int inning = 0; inning < 9; ++inning) {
        if (inning == 2) {
            // Two runs in the top of the third: a home run with a man on, then three outs.
            result.visitorBattingDataList.push_back(AtBat(++id, inning, 1, away, BattingResultType::CenterHit, 0));
            away = away % 9 + 1;
            result.visitorBattingDataList.push_back(
                AtBat(++id, inning, 1, away, BattingResultType::LeftHomeRun, 0, {static_cast<uint64_t>(away - 1), 0}));
            result.visitorBattingDataList.back().HomeinRunnerIds.back() = static_cast<uint64_t>(away);
            away = away % 9 + 1;
        }
        ThreeOuts(result.visitorBattingDataList, id, inning, 1, away);
        if (inning == 8) break;  // the home side trails and still bats, but the visitor's lead holds: no bottom
        ThreeOuts(result.homeBattingDataList, id, inning, 101, home);
    }
    // A steal of home in the fifth inning counts for the home side; one that ended the at-bat does not.
    StealData steal;
    steal.Inning = 4;
    steal.HomeinRunnerIds = {105};
    result.homeStealDataList.push_back(steal);
    steal.IsBattingEnd = true;
    result.homeStealDataList.push_back(steal);
    result.status = Status::WIN_VISITOR;

    m_Digest->ApplyBattleResult(result, InGameDigestManager::UserHomeAndVisitor::NONE);

    EXPECT_EQ(m_Book->AwayScore(), 2);
    EXPECT_EQ(m_Book->HomeScore(), 1);
    ASSERT_NE(m_Book->GetScoreCount(2), nullptr);
    EXPECT_EQ(m_Book->GetScoreCount(2)->away_Score, 2);
    EXPECT_EQ(m_Book->GetScoreCount(4)->home_Score, 1);
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY).size(), result.visitorBattingDataList.size());
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY)[7].Rbi, 2);
    EXPECT_EQ(m_Book->Records(HomeAway::HOME).front().Order, 0);
    // The home side last batted in the eighth; the visitor batted in the ninth, which is shown, after three outs.
    EXPECT_EQ(m_Book->CurrentInning(), 8);
    EXPECT_FALSE(m_Book->IsCurrentTop());
    EXPECT_EQ(m_Book->Out(), 3);
    EXPECT_FALSE(m_Digest->IsExistStepIn());
    EXPECT_EQ(m_Digest->GetBattingData(HomeAway::AWAY, 2).size(), 5u);
    EXPECT_EQ(m_Digest->GetBattingData(HomeAway::HOME, 8).size(), 0u);
    // Each record wore the pitcher down once.
    const std::shared_ptr<PlayerInfo> pitcher = m_Data->PlayerData()->GetPlayerData(116);
    EXPECT_EQ(pitcher->PitchingCount(), 4 * static_cast<int>(result.visitorBattingDataList.size()));
}

TEST_F(DigestPlaybackTest, AHomeWinEndsWithNoOutsAndRepeatedRecordsCountOnlyInTheInningSums) {
    BattleResultModel result;
    result.visitorBattingDataList.push_back(AtBat(1, 0, 1, 1, BattingResultType::CenterHomeRun, 0, {1}));
    result.homeBattingDataList.push_back(AtBat(2, 0, 101, 1, BattingResultType::CenterHomeRun, 0, {101}));
    result.status = Status::WIN_HOME;
    m_Digest->ApplyBattleResult(result, InGameDigestManager::UserHomeAndVisitor::NONE);
    EXPECT_EQ(m_Book->Out(), 0);
    EXPECT_EQ(m_Book->CurrentInning(), 0);

    // The same records again: the score book keeps one of each, the inning lists and their sums take them twice.
    m_Digest->ApplyBattleResult(result, InGameDigestManager::UserHomeAndVisitor::NONE);
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY).size(), 1u);
    EXPECT_EQ(m_Digest->GetBattingData(HomeAway::AWAY, 0).size(), 2u);
    EXPECT_EQ(m_Book->AwayScore(), 2);
    EXPECT_EQ(m_Book->HomeScore(), 2);
}

/// A real-time match seen after its end, of so many innings, with its result and its runs.
struct EndedMatch {
    const char* what;
    int innings;
    Status status;
    int awayRuns;
    int homeRuns;
};

void PrintTo(const EndedMatch& match, std::ostream* out) {
    *out << match.what;
}

class EndedMatchTest : public DigestPlaybackTest, public ::testing::WithParamInterface<EndedMatch> {};

TEST_P(EndedMatchTest, HasTheInningsItsRecordsReachAndIsOverInItsLastHalf) {
    const EndedMatch& c = GetParam();
    // Opened without its room, the match has the two innings of a match set up offline until its records come.
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    settings->MainGameMode = MainGameMode::Pvp;
    settings->SetInning(2, 0, 9);
    BattleResultModel result;
    int id = 0;
    int away = 1;
    int home = 1;
    // Solo home runs at the start of the first inning, and three outs in every half but a winning last one.
    const auto homeRuns = [&](std::vector<BattingData>& list, uint64_t first, int& lineup, int runs) {
        for (int run = 0; run < runs; ++run, lineup = lineup % 9 + 1) {
            const uint64_t batter = first + static_cast<uint64_t>(lineup - 1);
            list.push_back(AtBat(++id, 0, first, lineup, BattingResultType::CenterHomeRun, 0, {batter}));
        }
    };
    homeRuns(result.visitorBattingDataList, 1, away, c.awayRuns);
    for (int inning = 0; inning < c.innings; ++inning) {
        ThreeOuts(result.visitorBattingDataList, id, inning, 1, away);
        if (inning == 0) homeRuns(result.homeBattingDataList, 101, home, c.homeRuns);
        if (c.status == Status::WIN_HOME && inning == c.innings - 1) break;
        ThreeOuts(result.homeBattingDataList, id, inning, 101, home);
    }
    result.status = c.status;
    m_Digest->ApplyBattleResult(result, InGameDigestManager::UserHomeAndVisitor::NONE);
    EXPECT_EQ(settings->InningMax(), c.innings) << "the line score's columns";
    EXPECT_EQ(m_Book->CurrentInning(), c.innings - 1);
    EXPECT_EQ(m_Book->AwayScore(), c.awayRuns);
    EXPECT_EQ(m_Book->HomeScore(), c.homeRuns);
    EXPECT_TRUE(m_Book->CheckGameOver()) << "the line score closes its last half";
}

INSTANTIATE_TEST_SUITE_P(
    DigestPlaybackTest, EndedMatchTest,
    ::testing::Values(EndedMatch{"one inning, won at home in its bottom half", 1, Status::WIN_HOME, 2, 3},
                      EndedMatch{"one inning, drawn", 1, Status::DRAW, 1, 1},
                      EndedMatch{"three innings, won by the visitors", 3, Status::WIN_VISITOR, 2, 0}),
    [](const ::testing::TestParamInfo<EndedMatch>& info) {
        return std::to_string(info.param.innings) + "Innings" + std::string(Engine::EnumName(info.param.status));
    });

TEST_F(DigestPlaybackTest, ARecordOfAPlayerWhoIsNotInTheMatchIsLoggedAndPassedOver) {
    BattleResultModel result;
    result.visitorBattingDataList.push_back(AtBat(1, 0, 1, 1, BattingResultType::CenterHit, 0));
    result.visitorBattingDataList.back().BatterId = 99999;
    result.visitorBattingDataList.push_back(AtBat(2, 0, 1, 2, BattingResultType::GrounderToShort, 1));
    ExpectError("99999:");
    m_Digest->ApplyBattleResult(result, InGameDigestManager::UserHomeAndVisitor::NONE);
    ASSERT_EQ(m_Book->Records(HomeAway::AWAY).size(), 1U);
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY).front().Id, 2);
}

TEST_F(DigestPlaybackTest, AStepInPutsTheBookAtItsHalfCountAndBatterAndTheNextResultStartsThere) {
    BattleResultModel result;
    int id = 0;
    int away = 1;
    int home = 1;
    ThreeOuts(result.visitorBattingDataList, id, 0, 1, away);
    ThreeOuts(result.homeBattingDataList, id, 0, 101, home);
    result.visitorBattingDataList.push_back(AtBat(++id, 1, 1, away, BattingResultType::GrounderToShort, 1));
    ++away;
    auto step = std::make_shared<StepInConditionModel>();
    step->inning = 1;
    step->topBottom = 0;
    step->lineup = away;  // the fifth batter
    step->strike = 1;
    step->ball = 2;
    step->out = 1;
    step->runnerIds = {0, 0, 0};
    step->pitcher = m_Data->PlayerData()->GetPlayerData(116)->Data();
    step->currentStamina = 40;
    step->pitchingCount = 31;
    result.stepInCondition = step;
    m_Digest->ApplyBattleResult(result, InGameDigestManager::UserHomeAndVisitor::NONE);

    EXPECT_TRUE(m_Digest->IsExistStepIn());
    EXPECT_FALSE(m_Digest->IsStepInFirstInning());
    EXPECT_EQ(m_Book->CurrentInning(), 1);
    EXPECT_TRUE(m_Book->IsCurrentTop());
    EXPECT_EQ(m_Book->Strike(), 1);
    EXPECT_EQ(m_Book->Ball(), 2);
    EXPECT_EQ(m_Book->Out(), 1);
    // The umpire's next batter of the visitor is the fifth; the home side goes on after its third.
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY).back().Order, 3);
    EXPECT_EQ(InGameUmpire::I()->NextBattingIndex(), 4);
    const std::shared_ptr<PlayerInfo> pitcher = m_Data->PlayerData()->GetPlayerData(116);
    EXPECT_EQ(pitcher->CurrentStamina(), 40);
    EXPECT_EQ(pitcher->PitchingCount(), 31);
    EXPECT_EQ(m_Digest->StartInning(), 0);

    // The server's next result begins at the first step-in point, which the digest then plays back from.
    BattleResultModel next = result;
    next.visitorBattingDataList.push_back(AtBat(++id, 1, 1, away, BattingResultType::CenterHit, 0));
    auto second = std::make_shared<StepInConditionModel>(*step);
    second->inning = 3;
    second->topBottom = 1;
    second->strike = second->ball = second->out = 0;
    next.stepInCondition = second;
    m_Digest->ApplyBattleResult(next, InGameDigestManager::UserHomeAndVisitor::NONE);
    EXPECT_EQ(m_Digest->StartInning(), 1);
    EXPECT_EQ(m_Digest->StartSide(), HomeAway::AWAY);
    EXPECT_TRUE(m_Digest->IsStepInFirstInning());
    EXPECT_EQ(m_Book->CurrentInning(), 3);
    EXPECT_FALSE(m_Book->IsCurrentTop());
    EXPECT_EQ(m_Book->Records(HomeAway::AWAY).size(), 5u);
}

TEST(DigestPlaybackStateTest, ThePlaybackEndsTheGameOnlyInTheNinthAsTheScoreAllows) {
    const struct {
        const char* name;
        int inning;
        HomeAway side;
        int outs;
        int away;
        int home;
        int homeNinth;
        bool over;
    } cases[] = {
        {"the top of the ninth with the home side ahead", 8, HomeAway::AWAY, 3, 2, 3, 0, true},
        {"the top of the ninth with the visitor ahead", 8, HomeAway::AWAY, 3, 4, 3, 0, false},
        {"the bottom of the ninth after three outs", 8, HomeAway::HOME, 3, 4, 3, 0, true},
        {"a walk-off before three outs", 8, HomeAway::HOME, 1, 3, 4, 2, true},
        {"the bottom of the ninth still behind", 8, HomeAway::HOME, 1, 5, 4, 1, false},
        {"the top of the ninth before three outs", 8, HomeAway::AWAY, 2, 0, 9, 0, false},
        {"the eighth", 7, HomeAway::HOME, 3, 0, 9, 0, false},
        // The home side's runs of the ninth do not count for the lead it had before batting.
        {"a tie before the home side's ninth", 8, HomeAway::AWAY, 3, 3, 5, 2, false},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(
            NormalGameStateDigest::IsGameSetAt(item.inning, item.side, item.outs, item.away, item.home, item.homeNinth),
            item.over)
            << item.name;
    }
    EXPECT_FLOAT_EQ(NormalGameStateDigest::FirstProceedTime(4), 0.0625f);
    EXPECT_FLOAT_EQ(NormalGameStateDigest::FirstProceedTime(0), 0.25f);
}

}  // namespace
}  // namespace Korvex
