#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/World.h"
#include "src/core/time/TimeManager.h"
#include "src/core/time/UnixTime.h"
#include "src/match/flow/manager/InGameManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Sets the process's time zone for one test and puts the old one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_Old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (m_Old.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", m_Old.c_str(), 1);
        }
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::string m_Old;
};

class TimeManagerTest : public Testing::EngineTest {
protected:
    Ref<TimeManager> m_Clock = SceneObject::Create("System")->AddComponent<TimeManager>();
};

TEST_F(TimeManagerTest, BeforeAnyServerTimeItFollowsTheDevice) {
    RunSeconds(3);
    EXPECT_EQ(m_Clock->unixTimestamp(), Time::Now().UnixSeconds());
    EXPECT_EQ(m_Clock->now(), Time::Now());
    EXPECT_EQ(m_Clock->launchElapsedTime(), 3);
    EXPECT_EQ(TimeManager::frameCount, Time::FrameCount());
}

TEST_F(TimeManagerTest, ServerTimeAdvancesInWholeDeviceSecondsAtFixedSteps) {
    constexpr int64_t kServer = 1'900'000'000;
    RunFrames(1);
    m_Clock->ParseServerNow(kServer);
    const Engine::DateTime received = Time::Now();
    EXPECT_EQ(m_Clock->unixTimestamp(), kServer);
    RunSeconds(2.5F);
    EXPECT_EQ(m_Clock->unixTimestamp(), kServer + 2);
    EXPECT_EQ(m_Clock->now(), received.AddSeconds(2));

    m_Clock->ParseServerNow(0);
    EXPECT_EQ(m_Clock->unixTimestamp(), Time::Now().UnixSeconds());
    EXPECT_EQ(m_Clock->now(), Time::Now());
}

// Both counts are of UTC seconds: a change of zone or of daylight saving while the app runs moves neither.
TEST_F(TimeManagerTest, ZoneAndDaylightSavingChangesDoNotShiftTheClock) {
    const ZoneGuard zone("Europe/Berlin");
    // Two seconds before the clocks in Berlin go forward an hour.
    Time::UseVirtualClock(Engine::DateTime::FromUtc(2026, 3, 29, 0, 59, 58).AddSeconds(-Time::Real()));
    RunFrames(1);
    const int64_t deviceStart = m_Clock->unixTimestamp();
    m_Clock->ParseServerNow(1'000);
    const int hourBefore = m_Clock->now().Hour();

    RunSeconds(5);
    EXPECT_EQ(m_Clock->unixTimestamp(), 1'005);
    EXPECT_EQ(m_Clock->now().Hour(), hourBefore + 2);  // shown in local time, 01:59 then 03:00

    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    m_Clock->ParseServerNow(0);
    RunSeconds(1);
    EXPECT_EQ(m_Clock->unixTimestamp(), deviceStart + 6);
}

TEST_F(TimeManagerTest, TemporaryChangesDoNotNestAndTheNormalScaleComesBack) {
    m_Clock->RevertTimeScale();  // nothing to revert
    EXPECT_EQ(Time::Scale(), 1);

    m_Clock->TemporaryChangeTimeScale(0);
    m_Clock->TemporaryChangeTimeScale(0);
    EXPECT_TRUE(m_Clock->IsStoped());
    EXPECT_EQ(m_Clock->CurrentTimeScale(), 0);

    m_Clock->SetTimeScale(0.5F);  // takes effect at once, yet the halt goes on
    EXPECT_EQ(Time::Scale(), 0.5F);
    EXPECT_EQ(m_Clock->CurrentTimeScale(), 0);

    m_Clock->RevertTimeScale();
    EXPECT_EQ(Time::Scale(), 0.5F);
    EXPECT_EQ(m_Clock->CurrentTimeScale(), 0.5F);
    m_Clock->TemporaryChangeTimeScale(0);
    m_Clock->InitTimeScale();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(m_Clock->ReserveTimeScale(), 1);
}

TEST(UnixTimeTest, ConvertsAroundTheEpoch) {
    EXPECT_EQ(UnixTime::FromDateTime(Engine::DateTime::FromUtc(1970, 1, 1, 0, 0, 1)), 1);
    EXPECT_EQ(UnixTime::FromDateTime(Engine::DateTime::FromUtc(1969, 12, 31, 23, 59, 59).AddMilliseconds(500)), 0);
    EXPECT_EQ(UnixTime::FromUnixTime(0), UnixTime::UNIX_EPOCH);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(TimeManagerTest, ResumingInAMatchLeavesTheServerTimeToTheBenchMenu) {
    const Ref<InGameManager> match = SceneObject::Create("InGameManager")->AddComponent<InGameManager>();
    m_Clock->ParseServerNow(1'700'000'000);
    Engine::World::SetPaused(true);
    EXPECT_FALSE(match->IsRequestServerTime()) << "going to the background asks nothing";
    // With no bench menu shown, no request goes out (there is no client to send it): the match keeps the flag.
    Engine::World::SetPaused(false);
    EXPECT_TRUE(match->IsRequestServerTime());
}

}  // namespace
}  // namespace Korvex
