/*
 * Plays the quest result screen from the server's answer and follows it through the header, the
 * experience bar, the count of the money and the OK button. Play stores the old user first and
 * then hands over the answer, because the screen shows the difference between the two. The tests
 * advance time until a certain object becomes active, press skip or OK in between and check which
 * phase the press affected. One more test covers the quest stage that is marked as cleared for the
 * way back to an event's screen.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/HomeEventDetailParam.h"
#include "src/data/state/MasterTables.h"
#include "src/match/hud/results/UIInGameQuestResult.h"
#include "src/modes/quest/QuestBattingStateGameSet.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

// The level is always 1; the tests vary only experience and money.
std::shared_ptr<UserModel> MakeUser(int experience, int64_t money) {
    auto user = std::make_shared<UserModel>();
    user->level = 1;
    user->experience = experience;
    user->money = money;
    return user;
}

/// The quest result screen from its template, for a user with no rank table (the bar reports at once).
class QuestResultTest : public ::Testing::EngineTest {
protected:
    QuestResultTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        m_Data = managers->AddComponent<GlobalDataManager>();
        managers->AddComponent<ResourceManager>();
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIInGameQuestResult");
        // Null when the prefab does not load, which each test that uses the screen asserts before
        // its first Play.
        m_Screen = source ? Instantiate(source)->GetComponent<UIInGameQuestResult>() : nullptr;
    }

    // The user with the old money must be stored before the screen plays, as the screen puts the
    // answer's user in his place. By default the experience stays at 100, so nothing is gained
    // there.
    void Play(int64_t moneyBefore, int64_t moneyAfter, int experienceAfter = 100) {
        m_Data->SetUser(MakeUser(100, moneyBefore));
        m_Answer = std::make_shared<QuestEndResponse>();
        m_Answer->user = MakeUser(experienceAfter, moneyAfter);
        m_Answer->userClearedQuest = std::make_shared<UserClearedQuestModel>(UserClearedQuestModel{
            .clearCount = 1, .subMission1ClearFlag = 0, .subMission2ClearFlag = 1, .score = 1234, .scoreRank = 4});
        // Counts the calls instead of setting a flag, so that the test can ask for exactly one.
        m_Screen->Play(m_Answer, [this] { ++m_Completed; });
    }

    std::string Text(const char* path) const {
        return m_Screen->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
    // The money's label is inactive until its count begins, so its active state serves as the sign
    // that this phase has been reached.
    bool CountUpStarted() const { return m_Screen->Object().Find("Root/Totals/Gold/Value")->ActiveSelf(); }
    bool OkShown() const { return m_Screen->Object().Find("Root/Ok")->ActiveSelf(); }

    Ref<GlobalDataManager> m_Data;
    Ref<UIInGameQuestResult> m_Screen;
    std::shared_ptr<QuestEndResponse> m_Answer;
    int m_Completed = 0;
};

TEST_F(QuestResultTest, TheServersUserAndRecordTakeOverBeforeAnythingShows) {
    ASSERT_TRUE(m_Screen);
    Play(500, 1500);
    // Compares the pointers: the answer's own user object is now the current one. The old amount
    // survives only in the screen's Param.
    EXPECT_EQ(m_Data->User(), m_Answer->user);
    EXPECT_EQ(m_Screen->Param().OldMoney, 500);
    EXPECT_EQ(m_Screen->Param().NewMoney, 1500);
    EXPECT_FALSE(m_Screen->Object().Find("Root/Header")->ActiveSelf());
    EXPECT_FALSE(OkShown());
    // The labels are already filled although their header is still hidden.
    EXPECT_EQ(Text("Root/Header/Record/Score/Value"), "1234");
    // The answer's rank of 4 reads "S"; the calls further down fix both neighbours of the range,
    // "-" for 0 and "SS" for 5.
    EXPECT_EQ(Text("Root/Header/Record/Rank/Value"), "S");
    EXPECT_EQ(Text("Root/Header/Goals/Goal1/State"), "未達成");
    // Only the flag of the second sub-mission is set in Play, and only this goal reads as reached.
    EXPECT_EQ(Text("Root/Header/Goals/Goal2/State"), "達成");
    EXPECT_EQ(Text("Root/Header/Goals/Goal3/State"), "未達成");
    EXPECT_EQ(UIInGameQuestResult::RankText(0), "-");
    EXPECT_EQ(UIInGameQuestResult::RankText(5), "SS");
}

TEST_F(QuestResultTest, ASkipDuringTheCountShowsTheTotalOnTheNextFrameAndStopsItsSound) {
    ASSERT_TRUE(m_Screen);
    Play(500, 1500);
    ASSERT_TRUE(RunUntil([this] { return CountUpStarted(); }, 5));
    // Two frames into the count the label must still be short of the gain, 1500 - 500 = 1000;
    // otherwise the skip below would prove nothing.
    RunFrames(2);
    EXPECT_NE(Text("Root/Totals/Gold/Value"), "1000");
    m_Screen->OnPushSkip();
    RunFrames(1);
    EXPECT_EQ(Text("Root/Totals/Gold/Value"), "1000");
    EXPECT_FALSE(m_Screen->IsCountUpSounding());
    // The phase stays where the level-up left it: the press is spent.
    EXPECT_EQ(m_Screen->PlayPhase(), static_cast<int>(UIInGameQuestResult::SkipPhase::LevelUp));
    // After the skip the screen goes on by itself until OK appears; no second press is needed.
    EXPECT_TRUE(RunUntil([this] { return OkShown(); }, 2));
}

TEST_F(QuestResultTest, PressesDuringTheExperienceBarNeverCarryIntoTheCount) {
    ASSERT_TRUE(m_Screen);
    // Rank 1 spans 1,000: a gain of 200 fills a fifth of the bar and gains no rank.
    m_Data->Masters().levelUpExperience = {{.level = 1, .experience = 0}, {.level = 2, .experience = 1000}};
    // Raises the experience from 100 to 300, below the 1,000 of the next rank, so the bar moves
    // without a rank gained.
    Play(500, 1500, 300);
    RunSeconds(1.0F);  // the bar runs
    ASSERT_EQ(m_Screen->PlayPhase(), static_cast<int>(UIInGameQuestResult::SkipPhase::Begin));
    // Pressed twice so that a surplus press is covered too. The skip is noted at once and must be
    // gone by the time the count starts.
    m_Screen->OnPushSkip();
    m_Screen->OnPushSkip();
    EXPECT_TRUE(m_Screen->IsSkip());
    ASSERT_TRUE(RunUntil([this] { return CountUpStarted(); }, 5));
    EXPECT_FALSE(m_Screen->IsSkip());
    // A skip carried over would show the total within one frame, as in the test above. After three
    // frames it is still not there.
    RunFrames(3);
    EXPECT_NE(Text("Root/Totals/Gold/Value"), "1000");
}

TEST_F(QuestResultTest, NoMoneyCountsToZeroInSilenceAndNoRewardsCloseAtOnce) {
    ASSERT_TRUE(m_Screen);
    // Equal amounts give a gain of 0. The phase still takes place, but without its sound.
    Play(800, 800);
    ASSERT_TRUE(RunUntil([this] { return CountUpStarted(); }, 5));
    EXPECT_FALSE(m_Screen->IsCountUpSounding());
    ASSERT_TRUE(RunUntil([this] { return OkShown(); }, 2));
    EXPECT_EQ(Text("Root/Totals/Gold/Value"), "0");
    m_Screen->OnPushOK();
    // Closing takes some time after the press, so the callback is waited for and not expected at
    // once.
    EXPECT_TRUE(RunUntil([this] { return m_Completed == 1; }, 3));
}

TEST_F(QuestResultTest, AStageChosenOnAnEventsDetailScreenComesBackCleared) {
    // The test keeps its own pointer to the parameter it stores, so the change made by the static
    // call can be read through it.
    auto param = std::make_shared<HomeEventDetailParam>();
    param->SelectQsm = std::make_shared<QuestStageModel>();
    param->SelectQsm->clearState = QuestStageModel::Clear::Progress;
    m_Data->SetMiniGameReturnParam(param);
    QuestBattingStateGameSet::MarkReturnStageCleared();
    EXPECT_EQ(param->SelectQsm->clearState, QuestStageModel::Clear::Clear);
    // Any other way back is left as it is.
    m_Data->SetMiniGameReturnParam(nullptr);
    // With no parameter stored the call has nothing to mark; this passes as long as it returns
    // normally.
    QuestBattingStateGameSet::MarkReturnStageCleared();
}

}  // namespace
}  // namespace Korvex
