/*
 * Checks the manager's clocks and pauses: the bench-time budget, the time-out request, the pause
 * and the match time limit. The used time is either handed in or counted from BeginTimer by
 * ExecuteTimeCountdown, and the rest is the budget minus that. A match against a player also keeps
 * the used time in FileManager, so those tests set the stored value before they start.
 */
#include "src/data/state/ConfigInfo.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

/// A match with a bench-time budget of 60 seconds.
class BenchClockTest : public Testing::TeamTest {
protected:
    BenchClockTest() : m_Manager(SceneObject::Create("InGameManagers")->AddComponent<InGameManager>()) {
        // The budget has to be in the configuration before Setup, which leaves the full 60 seconds
        // for the first reading.
        m_Data->SetConfig(ConfigInfo::ConfigParameter::PVP_Timer, {60});
        m_Manager->Setup();
    }

    void Play(PvpMode pvp) {
        InGameManager::GameSettings()->MainGameMode = MainGameMode::Pvp;
        InGameManager::GameSettings()->PVPMode = pvp;
    }

    Ref<InGameManager> m_Manager;
};

TEST_F(BenchClockTest, OnlyAMatchAgainstAPlayerKeepsTheStoredUsedTime) {
    EXPECT_EQ(m_Manager->RestAllottedTime(), 60);
    FileManager::SetIngameTimeUseTime(50);
    Play(PvpMode::Pvp);
    // The stored 50 wins over the 20 passed in, leaving 60 - 50 = 10. In a friend match the 20 is
    // taken and 40 remain.
    m_Manager->SetUseCountDownTime(20);
    EXPECT_EQ(m_Manager->UseCountDownTime(), 50);
    EXPECT_EQ(m_Manager->RestAllottedTime(), 10);

    Play(PvpMode::Friend);
    m_Manager->SetUseCountDownTime(20);
    EXPECT_EQ(m_Manager->UseCountDownTime(), 20);
    EXPECT_EQ(m_Manager->RestAllottedTime(), 40);
}

TEST_F(BenchClockTest, TheCountdownStopsAtZeroAndANewBatterGetsThreeSeconds) {
    Play(PvpMode::Friend);
    m_Manager->SetUseCountDownTime(59.5F);
    m_Manager->BeginTimer();
    RunSeconds(1.2F);
    m_Manager->ExecuteTimeCountdown();
    EXPECT_EQ(m_Manager->RestAllottedTime(), 0);
    // The used time runs past the budget, 59.5 + 1.2 = 60.7; just the rest is held at zero.
    EXPECT_NEAR(m_Manager->UseCountDownTime(), 60.7F, 0.05F);
    m_Manager->SetupCountdownTimer();
    EXPECT_EQ(m_Manager->RestAllottedTime(), InGameManager::MIN_COUNT_DOWN_TIME);

    // One second is left, less than the minimum, yet it is not topped up: the three seconds are
    // granted once the budget has run out.
    m_Manager->SetUseCountDownTime(59);
    m_Manager->SetupCountdownTimer();
    EXPECT_EQ(m_Manager->RestAllottedTime(), 1);
}

TEST_F(BenchClockTest, AMatchAgainstAPlayerWritesTheUsedTimeAtMostTwiceASecond) {
    Play(PvpMode::Pvp);
    FileManager::SetIngameTimeUseTime(0);
    m_Manager->SetUseCountDownTime(0);
    m_Manager->BeginTimer();
    RunSeconds(0.3F);
    m_Manager->ExecuteTimeCountdown();
    EXPECT_EQ(FileManager::GetIngameTimeUseTime(), 0);
    // The first 0.3 seconds were too short for a write. Now 0.6 have passed since the timer began,
    // and the whole used time is written, not just the last step.
    RunSeconds(0.3F);
    m_Manager->ExecuteTimeCountdown();
    EXPECT_NEAR(FileManager::GetIngameTimeUseTime(), 0.6F, 0.05F);
}

TEST_F(BenchClockTest, ASecondTimeOutKeepsTheFirstsOperatorOnlyWhileTheUserPitches) {
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    // While pitching, the first request's false survives the second request's true. In the batting
    // phase the later request replaces it.
    m_Manager->RequestTimePause(false);
    m_Manager->RequestTimePause(true);
    EXPECT_FALSE(m_Manager->RequestTimeMenuUIControl());
    InGameManager::SetPhase(InGamePhaseType::Batting);
    m_Manager->RequestTimePause(true);
    EXPECT_TRUE(m_Manager->RequestTimeMenuUIControl());
    m_Manager->EndTimePause();
    EXPECT_FALSE(m_Manager->IsTimePauseRequest());
}

TEST_F(BenchClockTest, APauseShutsTheTouchPadAndTheLimitRunsOnlyWhenEnabled) {
    m_Manager->ToggleInGamePause();
    EXPECT_TRUE(m_Manager->IsGamePausing());
    EXPECT_FALSE(m_Manager->ControllableTouchpad());
    m_Manager->ToggleInGamePause();
    EXPECT_FALSE(m_Manager->IsGamePausing());
    EXPECT_TRUE(m_Manager->ControllableTouchpad());
    m_Manager->BeginInGamePause();
    m_Manager->EndInGamePause();
    EXPECT_TRUE(m_Manager->ControllableTouchpad());

    m_Manager->ExecuteLimitTimerUpdate(10);
    EXPECT_FALSE(m_Manager->IsGameLimitTimeOver());
    // No further timer update follows, so the switch takes effect when the limit is queried.
    InGameManager::GameSettings()->IsEnabledGameLimitTimer = true;
    EXPECT_TRUE(m_Manager->IsGameLimitTimeOver());
}

}  // namespace
}  // namespace Korvex
