#include <memory>
#include <optional>
#include <vector>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/helpers/InGameResultStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "tests/match/rules/OpenInning.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

constexpr uint64_t kStarter = 101;

/// The end of a pitch in the top of the first, over a real score book and umpire.
class ResultHelperTest : public ::Testing::EngineTest {
protected:
    ResultHelperTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        m_Digest = object->AddComponent<InGameDigestManager>();
        ::Testing::OpenTopOfInning(*m_Book, 0);
        m_Umpire->SetupBattingIndex(3, 5);
    }

    /// A runner is thrown out stealing and another scores, charged to the starter.
    void StealPlay() {
        m_Book->SetOnePlayAddedOut(1);
        m_Book->OnePlayHomeinRunnerList().push_back(
            {.PlayerId = 401, .BeginningOccupation = BaseType::Third, .ResponsibilityPitcherId = kStarter});
        m_Book->AddTemporaryScore(1);
        m_Book->AddScore(1);
    }

    void EndPitch(bool batterEnd, bool change, bool gameSet) {
        InGameResultStateHelper helper(nullptr);
        helper.SetIsBatterEnd(batterEnd);
        helper.SetChangeAndGameSet(change, gameSet);
        helper.OnExit();
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameDigestManager> m_Digest;
};

TEST_F(ResultHelperTest, APitchAfterWhichTheAtBatGoesOnKeepsItsOutsAndRunsForTheRecord) {
    StealPlay();
    EndPitch(false, false, false);
    EXPECT_EQ(m_Book->OnePlayAddedOutWithoutBatting(), 1);
    EXPECT_EQ(m_Book->OnePlayHomeinRunnerListWithoutBatting().size(), 1U);
    EXPECT_EQ(m_Book->OnePlayAddedOut(), 0);
    // The go-ahead run moved the loss to the pitcher it is charged to, though the at-bat goes on.
    EXPECT_EQ(m_Book->LosePitcherId(), kStarter);
    EXPECT_EQ(m_Umpire->AwayBattingCurrentIndex(), 3);

    // The at-bat ends on the next pitch: its record has taken them, and they go.
    m_Book->ReserveBallCount();
    EndPitch(true, false, false);
    EXPECT_EQ(m_Book->OnePlayAddedOutWithoutBatting(), 0);
    EXPECT_TRUE(m_Book->OnePlayHomeinRunnerListWithoutBatting().empty());
    // Had the rights waited for the end of the at-bat, that play would have started with the lead already taken, and
    // a match that ends so would have no losing pitcher: the loss stays with the pitcher charged with the run.
    EXPECT_EQ(m_Book->LosePitcherId(), kStarter);
    EndPitch(false, false, true);
    EXPECT_EQ(m_Book->LosePitcherId(), kStarter);
}

TEST_F(ResultHelperTest, TheEndOfTheHalfOrTheGameInMidAtBatClearsThemAndSendsTheBatterUpAgain) {
    for (const bool gameSet : {false, true}) {
        SCOPED_TRACE(gameSet ? "game set" : "change");
        m_Umpire->SetupBattingIndex(3, 5);
        StealPlay();
        EndPitch(false, !gameSet, gameSet);
        EXPECT_EQ(m_Book->OnePlayAddedOutWithoutBatting(), 0);
        EXPECT_TRUE(m_Book->OnePlayHomeinRunnerListWithoutBatting().empty());
        EXPECT_EQ(m_Umpire->AwayBattingCurrentIndex(), 2);
        EXPECT_EQ(m_Umpire->HomeBattingCurrentIndex(), 5);
    }
}

TEST_F(ResultHelperTest, AnAtBatCutByTheEndOfTheHalfOrTheGameIsRecordedAsCut) {
    const struct {
        const char* name;
        bool batterEnd, change, gameSet;
        size_t records;
        bool cut;
    } cases[] = {
        {"the at-bat goes on", false, false, false, 0, false},
        {"the third out on a runner", false, true, false, 1, true},
        {"the game ended on a runner", false, false, true, 1, true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        m_Book->ClearBattingRecord();
        m_Book->SetBallCountParameters(2, 0, 0);
        m_Book->ReserveBallCount();
        m_Book->SetBallCountParametersWithoutOldParameters(item.batterEnd ? 3 : 2, 0, item.change ? 3 : 0);
        InGameResultStateHelper helper(nullptr);
        helper.SetIsBatterEnd(item.batterEnd);
        helper.SetChangeAndGameSet(item.change, item.gameSet);
        helper.OnBeforeFinish(std::nullopt, std::nullopt);
        const std::vector<BattingRecord>& records = m_Book->Records(m_Book->BattingSide());
        ASSERT_EQ(records.size(), item.records);
        if (!records.empty()) EXPECT_EQ(records.back().Result == BattingResultType::MidstreamEnd, item.cut);
    }
}

TEST_F(ResultHelperTest, RunnersWhoRanOnThePitchAreRecordedAsStealsOnlyWhenFlagged) {
    for (const bool flagged : {false, true}) {
        SCOPED_TRACE(flagged ? "flagged" : "not flagged");
        // The runner on first is gone from the field after the pitch: thrown out stealing.
        m_Book->beforeRunnerIds() = {401, 0, 0};
        m_Book->SetOnePlayAddedOut(1);
        m_Digest->SetIsSendStealData(flagged);
        InGameResultStateHelper helper(nullptr);
        helper.OnBeforeFinish(std::nullopt, std::nullopt);
        // The top of the first: the visitors run.
        const std::vector<StealDataModel>& steals = m_Book->AwayStealDatalist();
        ASSERT_EQ(steals.size(), flagged ? 1U : 0U);
        if (flagged) {
            EXPECT_EQ(steals[0].stealPlayerIds, 401U);
            EXPECT_FALSE(steals[0].isSuccess);
        }
        // Used once: the next pitch's running is not taken for a steal.
        EXPECT_FALSE(m_Digest->IsSendStealData());
    }
}

TEST_F(ResultHelperTest, TheStaminaLostInThePlayIsLeftForTheNextSave) {
    m_Digest->SetLostStaminaOnce(7);
    InGameResultStateHelper helper(nullptr);
    helper.OnBeforeFinish(std::nullopt, std::nullopt);
    // No pitcher on the mound lost anything.
    EXPECT_EQ(m_Digest->LostStaminaOnce(), 0);
}

}  // namespace
}  // namespace Korvex
