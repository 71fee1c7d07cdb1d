#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/PackedContent.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/quest/CareerMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

class CareerDigestTest : public Testing::ServerTest {
protected:
    CareerDigestTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
        m_Login = Server().PrepareAccount("veteran");
    }

    template <class Reply>
    Reply Bodyless() {
        Reply reply{};
        const auto message = Call(Reply::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), m_Login);
        EXPECT_TRUE(message.has_value());
        if (message) EXPECT_TRUE(Network::Message::Unpack(*message, reply));
        return reply;
    }

    /// Starts an Easy career with the deck's first card, or its first starting pitcher, and plays up to its digest
    /// day.
    CareerPlayResponse DigestDay(bool pitcher = false) {
        const auto status = Bodyless<CareerStatusResponse>();
        m_Card = status.deck.front()->id;
        for (const CardPtr& card : status.deck) {
            const std::optional<Baseball::Position> position = card ? card->CurrentPosition() : std::nullopt;
            if (pitcher && position && *position >= Baseball::Position::STARTER_1 &&
                *position <= Baseball::Position::STARTER_5) {
                m_Card = card->id;
                break;
            }
        }
        EXPECT_EQ(Send(CareerStartRequest{.id = m_Card, .mode = Career::Difficulty::Easy}, m_Login).Error,
                  ErrorCode::NO_ERROR);
        for (;;) {
            const auto play = Bodyless<CareerPlayResponse>();
            EXPECT_EQ(play.Error, ErrorCode::NO_ERROR);
            if (play.Error != ErrorCode::NO_ERROR || play.type == Career::ScheduleType::DigestGame) return play;
            m_Before = play.result;
        }
    }

    /// The user's at-bat at a step-in, as the client records it.
    static std::shared_ptr<BattingData> AtBat(const StepInConditionModel& step, BattingResultType result,
                                              std::vector<uint64_t> after, std::vector<uint64_t> home, int outs) {
        auto record = std::make_shared<BattingData>();
        record->BattingId = 1000;
        record->Inning = step.inning;
        record->BatterId = step.batter ? step.batter->id : 0;
        record->BattingResultType = result;
        record->AddedOut = outs;
        record->BeforeRunnerIds = step.runnerIds;
        record->AfterRunnerIds = std::move(after);
        record->HomeinRunnerIds = std::move(home);
        return record;
    }

    LocalServer::Login m_Login;
    uint64_t m_Card = 0;
    /// The career's record before the digest day.
    std::shared_ptr<CharaResultModel> m_Before;
};

int Runs(const std::vector<BattingData>& records) {
    int runs = 0;
    for (const BattingData& record : records) runs += static_cast<int>(record.HomeinRunnerIds.size());
    return runs;
}

/// The client's score book numbers each side's at-bats 1, 2, 3 ... and takes a record it is sent only when its number
/// is past the last one it holds for that side: every result must go on from the numbers before it, the user's own
/// at-bat included, or its records are dropped or counted twice.
class Numbering {
public:
    void Take(const BattleResultModel& result) {
        Check(result.visitorBattingDataList, m_Last[0], "visitor");
        Check(result.homeBattingDataList, m_Last[1], "home");
    }

private:
    static void Check(const std::vector<BattingData>& records, int& last, const char* side) {
        for (const BattingData& record : records) EXPECT_EQ(record.BattingId, ++last) << side;
    }

    std::array<int, 2> m_Last{0, 0};
};

TEST_F(CareerDigestTest, TheDigestStopsAtEachOfTheCareerPlayersAtBatsAndGoesOnFromWhatTheUserDid) {
    const CareerPlayResponse play = DigestDay();
    ASSERT_TRUE(play.battleResult && play.managerInstruction);
    // The day's answer gives the record before the game: the client adds the user's at-bats in it to that.
    ASSERT_TRUE(play.result && m_Before);
    EXPECT_EQ(play.result->atBats, m_Before->atBats);
    EXPECT_EQ(play.result->hits, m_Before->hits);
    EXPECT_EQ(play.result->homeRuns, m_Before->homeRuns);
    EXPECT_EQ(play.result->rbi, m_Before->rbi);
    EXPECT_EQ(play.result->teamResult.size(), m_Before->teamResult.size());
    Numbering numbering;
    numbering.Take(*play.battleResult);
    const BattleResultModel& first = *play.battleResult;
    ASSERT_TRUE(first.stepInCondition);
    const StepInConditionModel& step = *first.stepInCondition;
    ASSERT_TRUE(step.batter);
    EXPECT_EQ(step.batter->id, m_Card);
    EXPECT_EQ(first.status, BattleResultModel::BattleStatus::RUNNING);
    ASSERT_EQ(step.runnerIds.size(), 3U);
    EXPECT_LT(step.out, 3);
    // Nothing of the career player's own at-bats is played for him.
    const auto& own = step.topBottom == 0 ? first.visitorBattingDataList : first.homeBattingDataList;
    for (const BattingData& record : own) EXPECT_NE(record.BatterId, m_Card);
    EXPECT_EQ(step.totalScore, (std::vector<int>{Runs(first.visitorBattingDataList), Runs(first.homeBattingDataList)}));

    // A solo home run: the next result begins with it, as the client sent it, and the score goes on from it.
    CareerContinueDigestRequest homeRun;
    homeRun.stepInBattingData = AtBat(step, BattingResultType::CenterHomeRun, {0, 0, 0}, {m_Card}, 0);
    const auto next = Send(homeRun, m_Login);
    ASSERT_EQ(next.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(next.battleResult);
    EXPECT_EQ(next.managerResult, static_cast<int>(Career::InstructionResult::Great)) << "on base, and more";
    numbering.Take(*next.battleResult);
    const auto& continued =
        step.topBottom == 0 ? next.battleResult->visitorBattingDataList : next.battleResult->homeBattingDataList;
    ASSERT_FALSE(continued.empty());
    EXPECT_EQ(continued.front().BatterId, m_Card);
    EXPECT_EQ(continued.front().HomeinRunnerIds, std::vector<uint64_t>{m_Card});

    // Strike-outs from then on, until the game has no step-in left; then it has a winner or a draw.
    std::shared_ptr<BattleResultModel> result = next.battleResult;
    std::shared_ptr<CharaResultModel> record;
    int stepIns = 1;
    while (result->stepInCondition) {
        EXPECT_TRUE(next.managerInstruction);
        CareerContinueDigestRequest out;
        out.stepInBattingData = AtBat(*result->stepInCondition, BattingResultType::StruckOutSwinging,
                                      result->stepInCondition->runnerIds, {}, 1);
        const auto reply = Send(out, m_Login);
        ASSERT_EQ(reply.Error, ErrorCode::NO_ERROR);
        EXPECT_EQ(reply.managerResult, static_cast<int>(Career::InstructionResult::Bad));
        result = reply.battleResult;
        record = reply.result;
        ASSERT_TRUE(result);
        numbering.Take(*result);
        ASSERT_LT(++stepIns, 10) << "a batter comes up a few times a game";
    }
    EXPECT_GE(stepIns, 3);
    EXPECT_NE(result->status, BattleResultModel::BattleStatus::RUNNING);
    // The career counts the game as the user played it: one home run in as many at-bats as he had.
    ASSERT_TRUE(record && m_Before);
    EXPECT_EQ(record->atBats, m_Before->atBats + stepIns);
    EXPECT_EQ(record->hits, m_Before->hits + 1);
    EXPECT_EQ(record->homeRuns, m_Before->homeRuns + 1);
    EXPECT_EQ(record->teamResult.size(), m_Before->teamResult.size() + 1);
    CareerContinueDigestRequest late;
    late.stepInBattingData = AtBat(step, BattingResultType::CenterHit, {m_Card, 0, 0}, {}, 0);
    EXPECT_EQ(Send(late, m_Login).Error, ErrorCode::CAREER_STEP_IN_BATTING_DATA_IS_INVALID) << "the game is over";
}

TEST_F(CareerDigestTest, ACareerPitcherStepsInForEveryBatterHeFaces) {
    const CareerPlayResponse play = DigestDay(true);
    ASSERT_TRUE(play.battleResult && play.battleResult->stepInCondition && play.careerOverview);
    for (const CardPtr& card : play.myDeck) EXPECT_EQ(card->starter, card->id == m_Card) << "he starts";
    // His club is at home on the digest day, so the other side bats first, and he faces its first batter.
    const int opponentHalf = play.careerOverview->isHome ? 0 : 1;
    std::shared_ptr<BattleResultModel> result = play.battleResult;
    int faced = 0;
    while (result->stepInCondition) {
        const StepInConditionModel& step = *result->stepInCondition;
        EXPECT_EQ(step.topBottom, opponentHalf);
        if (faced == 0) {
            EXPECT_EQ(step.inning, 0);
            EXPECT_EQ(step.lineup, 1);
            EXPECT_EQ(step.out, 0);
        }
        CareerContinueDigestRequest out;
        out.stepInBattingData = AtBat(step, BattingResultType::StruckOutSwinging, step.runnerIds, {}, 1);
        const auto reply = Send(out, m_Login);
        ASSERT_EQ(reply.Error, ErrorCode::NO_ERROR);
        EXPECT_EQ(reply.managerResult, static_cast<int>(Career::InstructionResult::Great)) << "a strike-out";
        result = reply.battleResult;
        ASSERT_TRUE(result);
        ASSERT_LE(++faced, 27);
    }
    // Every batter struck out: a perfect game of 27 outs, or 24 when his club needs no last half.
    EXPECT_TRUE(faced == 27 || faced == 24) << faced;
    for (const BattingData& record : opponentHalf == 0 ? result->visitorBattingDataList : result->homeBattingDataList) {
        EXPECT_EQ(record.HomeinRunnerIds.size(), 0U);
    }
}

TEST_F(CareerDigestTest, AClubWhoseRotationHasNoTurnSendsItsFirstStarterToTheMound) {
    // As saves of an older build left a deck: no starter's place holds the rotation's turn.
    StopServer();
    {
        SQLite::Database database((StateDirectory() / StateDatabase::kFileName).string(), SQLite::OPEN_READWRITE);
        database.exec("UPDATE deck_places SET next_pitcher = 0");
    }
    StartServer();
    const CareerPlayResponse play = DigestDay();
    ASSERT_TRUE(play.battleResult && play.careerOverview);
    uint64_t first = 0;
    Baseball::Position lowest = Baseball::Position::STARTER_5;
    for (const CardPtr& card : play.myDeck) {
        const std::optional<Baseball::Position> position = card->CurrentPosition();
        if (position && *position >= Baseball::Position::STARTER_1 && *position <= lowest) {
            lowest = *position;
            first = card->id;
        }
    }
    ASSERT_NE(first, 0U);
    for (const CardPtr& card : play.myDeck) EXPECT_EQ(card->starter, card->id == first) << card->id;
    const BattleResultModel& result = *play.battleResult;
    const auto& faced = play.careerOverview->isHome ? result.visitorBattingDataList : result.homeBattingDataList;
    ASSERT_FALSE(faced.empty());
    for (const BattingData& record : faced) EXPECT_EQ(record.PitcherId, first);
}

TEST_F(CareerDigestTest, AContinueNeedsARunningDigestAndTheUsersAtBat) {
    EXPECT_EQ(Send(CareerContinueDigestRequest{}, m_Login).Error, ErrorCode::CAREER_NO_PLAYING);
    DigestDay();
    EXPECT_EQ(Send(CareerContinueDigestRequest{}, m_Login).Error, ErrorCode::CAREER_STEP_IN_BATTING_DATA_IS_INVALID);
}

}  // namespace
}  // namespace Korvex::Server
