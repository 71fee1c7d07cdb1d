#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/base/Log.h"

namespace Testing {

/// A fresh engine on the virtual clock at 60 frames a second, with a data directory of its own.
/// The test fails on every error in the log that it did not announce, and on every announced one that does not come.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false if it still does not after that many unscaled seconds.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Announces that errors containing this text will be logged, at least one.
    void ExpectError(std::string textPart);
    /// Tolerates errors containing this text, if any come.
    void AllowError(std::string textPart);
    /// Everything logged so far, at any level.
    const std::vector<Engine::LogLine>& LogLines() const { return m_LogLines; }

    /// An empty directory that is removed after the test.
    const std::filesystem::path& TempDirectory() const { return m_TempDirectory; }
    /// Resets the engine, as a new launch of the program would. The data directory stays.
    void RestartEngine();

private:
    struct Announcement {
        std::string textPart;
        bool isSatisfied = false;
    };

    void OnLog(const Engine::LogLine& line);

    std::filesystem::path m_TempDirectory;
    std::vector<Announcement> m_Announcements;
    std::vector<Engine::LogLine> m_LogLines;
};

}  // namespace Testing
