/*
 * Runs the main loop twice, stopped once by a direct quit request and once by SIGTERM, and checks
 * that both ways reach the quit hook while the frame counter still reads 3.
 */
#include <csignal>

#include "app/MainLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

namespace Korvex::App {
namespace {

using namespace Engine;

/// Asks to stop in its third frame, by a signal or directly, and notes the quit hook.
class Stopper final : public Component {
public:
    bool m_BySignal = false;
    // Stays 0 if the hook never runs, so a skipped hook fails the comparison with 3.
    int m_QuitAtFrame = 0;

protected:
    void OnFrame() override {
        if (Time::FrameCount() == 3) {
            m_BySignal ? static_cast<void>(std::raise(SIGTERM)) : World::RequestQuit();
        }
    }
    void OnAppQuit() override { m_QuitAtFrame = Time::FrameCount(); }
};

using MainLoopTest = Testing::EngineTest;

TEST_F(MainLoopTest, AQuitRequestOrATerminationSignalEndsTheLoopThroughTheQuitHooks) {
    StopOnTerminationSignals();
    for (const bool bySignal : {false, true}) {
        RestartEngine();
        const Ref<Stopper> stopper = SceneObject::Create("app")->AddComponent<Stopper>();
        stopper->m_BySignal = bySignal;
        RunUntilQuit();
        EXPECT_EQ(stopper->m_QuitAtFrame, 3) << "by signal: " << bySignal;
    }
    // Signal handlers belong to the process and survive an engine restart, so the defaults return
    // here.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace
}  // namespace Korvex::App
