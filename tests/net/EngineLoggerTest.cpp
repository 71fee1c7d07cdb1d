#include "src/net/api/EngineLogger.h"
#include "tests/net/ApiClientFixture.h"

namespace Korvex {
namespace {

/// The logger beside the API client, reporting to the local server.
class EngineLoggerTest : public Testing::ApiClientTest {
protected:
    EngineLoggerTest() { SceneObject::Create("EngineLogger")->AddComponent<EngineLogger>(); }

    /// Reports that reached the server so far.
    int Reports() {
        RunFrames(10);
        return m_Server->CallCount(EngineLog::kPath);
    }
};

TEST_F(EngineLoggerTest, ReportsAtMostOneErrorOrExceptionEveryFiveSeconds) {
    AllowError("broken");
    Engine::Log::Error("broken before five seconds have passed");
    EXPECT_EQ(Reports(), 0);

    RunSeconds(5);
    Engine::Log::Error("broken once");
    EXPECT_EQ(Reports(), 1);
    RunSeconds(1);
    Engine::Log::Error("broken again a second later");
    EXPECT_EQ(Reports(), 1);

    RunSeconds(5);
    Engine::Log::Warning("a warning");
    Engine::Log::Info("a line");
    EXPECT_EQ(Reports(), 1);
    Engine::Log::Write(Engine::LogLevel::Exception, "broken by an exception");
    EXPECT_EQ(Reports(), 2);
}

}  // namespace
}  // namespace Korvex
