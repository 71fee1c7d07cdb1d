#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using TimeTest = Testing::EngineTest;

// Whatever the game seeds from the tick count must differ between runs that give the virtual clock different start
// ticks, and still move on with the frames.
TEST_F(TimeTest, TheVirtualTickCountStartsAtItsStartTickAndMovesWithTheFrames) {
    EXPECT_EQ(Time::TickCount(), 0);
    RunFrames(Time::TargetFrameRate());
    EXPECT_EQ(Time::TickCount(), 1000);

    RestartEngine();
    Time::SetVirtualStartTick(7'919'011);
    EXPECT_EQ(Time::TickCount(), 7'919'011);
    RunFrames(Time::TargetFrameRate() / 2);
    EXPECT_EQ(Time::TickCount(), 7'919'511);
}

}  // namespace
}  // namespace Engine
