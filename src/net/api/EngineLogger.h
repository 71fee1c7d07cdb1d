#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/core/base/Pack.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// An error on the player's device, as the server is told of it.
struct EngineLog : Network::IPackMap {
    static constexpr const char* kPath = "/ajax/trace/engine";
    static constexpr int kError = 0;
    static constexpr int kException = 4;

    int LogType = kError;
    std::string Condition;
    /// Empty here: the engine's messages name their own place.
    std::string Stacktrace;
    std::string Scene;
    /// The state of the scene's director, if it has one.
    std::optional<std::string> State;

    REFLECT_RECORD(EngineLog, void, LogType, Condition, Stacktrace, Scene, State)
};

/// Reports logged errors and exceptions to the server: one every five seconds at most, dropping the rest.
class EngineLogger : public SingletonComponent<EngineLogger> {
public:
    static constexpr double SendWaitInterval = 5.0;

    /// Fire and forget, whatever the interval.
    static void SendEngineLog(const EngineLog& record);
    static void SendEngineLog(const std::string& condition, int logType);
    static std::optional<std::string> GetCurrentState();

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    void EngineLogCallbackHandler(const Engine::LogLine& line);

    /// The kinds to report: exception, error and assert. Asserts never arrive as such, so they go unreported.
    std::vector<int> m_logTypeList;
    /// Unscaled seconds since the start.
    double m_LastSendTime = 0;

    REFLECT(EngineLogger, Component)
};

}  // namespace Korvex
