/*
 * Gives each test an engine with a virtual clock, a fixed random seed and its own directory, and
 * checks the log against what the test announced. Errors are judged as they arrive in OnLog;
 * announcements that never came are judged in the destructor.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Directories.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "korvex-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    m_TempDirectory = pattern;
    Log::SetPrinting(false);
    RestartEngine();
}

EngineTest::~EngineTest() {
    // Lines still queued must reach OnLog before the reset ends the subscription, or their errors
    // would go unjudged.
    Log::DeliverQueuedLines();
    World::Reset();
    Directories::UseTemporary();
    Log::SetPrinting(true);
    for (const Announcement& announcement : m_Announcements) {
        EXPECT_TRUE(announcement.isSatisfied) << "no error was logged that contains: " << announcement.textPart;
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_TempDirectory, ignored);
}

void EngineTest::RestartEngine() {
    // Comes first so that an earlier subscription ends and no line is recorded twice.
    // Announcements and recorded lines are kept.
    World::Reset();
    Directories::UseRoot(m_TempDirectory / "app");
    Time::UseVirtualClock();
    Time::SetTargetFrameRate(Time::kFixedStepsPerSecond);
    Random::Seed(1);
    Log::Subscribe([this](const LogLine& line) { OnLog(line); });  // the destructor's reset ends the subscription
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        World::RunFrame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    // The small margin absorbs rounding in the summed frame times: one second is 60 frames, not
    // sometimes 61.
    const double end = Time::Unscaled() + seconds - 1e-4;
    while (Time::Unscaled() < end) {
        World::RunFrame();
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Time::Unscaled() + seconds;
    while (!condition()) {
        if (Time::Unscaled() >= end) {
            return false;
        }
        World::RunFrame();
    }
    return true;
}

void EngineTest::ExpectError(std::string textPart) {
    m_Announcements.push_back({std::move(textPart), false});
}

// Starts out satisfied, so the destructor does not miss it if no such error comes.
void EngineTest::AllowError(std::string textPart) {
    m_Announcements.push_back({std::move(textPart), true});
}

void EngineTest::OnLog(const LogLine& line) {
    m_LogLines.push_back(line);
    if (!line.IsError()) {
        return;
    }
    bool isAnnounced = false;
    // No early exit: one line satisfies each announcement whose text it contains.
    for (Announcement& announcement : m_Announcements) {
        if (line.text.find(announcement.textPart) != std::string::npos) {
            announcement.isSatisfied = isAnnounced = true;
        }
    }
    EXPECT_TRUE(isAnnounced) << "unexpected error in the log: " << line.text;
}

}  // namespace Testing
