/*
 * Forwards the engine's logged errors and exceptions to the server as EngineLog records.
 * Initialize subscribes the handler and OnDestroyed removes it; in between, a line must pass a
 * filter by kind and then one by time before a record is built and sent. The static SendEngineLog
 * overloads go around both filters, so a direct report neither waits for the interval nor restarts
 * it.
 */
#include "src/net/api/EngineLogger.h"

#include "engine/scene/Scenes.h"
#include "src/core/scene/SceneHooks.h"
#include "src/net/api/NetworkManager.h"

namespace Korvex {

REGISTER(EngineLog, EngineLogger)

namespace {

/// The engine's kinds of log message, as the server counts them.
constexpr int kAssert = 1;

std::optional<int> KindOf(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Error: return EngineLog::kError;
        case Engine::LogLevel::Exception: return EngineLog::kException;
        default: return std::nullopt;
    }
}

}  // namespace

void EngineLogger::Initialize() {
    m_logTypeList = {EngineLog::kException, EngineLog::kError, kAssert};
    m_LastSendTime = 0;
    Engine::Log::Subscribe(Bind(this, &EngineLogger::EngineLogCallbackHandler));
}

void EngineLogger::OnDestroyed() {
    Engine::Log::Unsubscribe(Bind(this, &EngineLogger::EngineLogCallbackHandler));
    SingletonComponent::OnDestroyed();
}

void EngineLogger::EngineLogCallbackHandler(const Engine::LogLine& line) {
    const std::optional<int> kind = KindOf(line.level);
    if (!kind || std::ranges::find(m_logTypeList, *kind) == m_logTypeList.end()) {
        return;
    }
    const double now = Time::Unscaled();
    // The interval runs from the last report, since dropped lines leave m_LastSendTime alone:
    // after a report at 12.0, a line at 16.9 is dropped and one at 17.0 goes out.
    if (now - m_LastSendTime < SendWaitInterval) {
        return;
    }
    EngineLog record;
    record.LogType = *kind;
    record.Condition = line.text;
    record.Scene = Engine::Scenes::ActiveName();
    record.State = GetCurrentState();
    SendEngineLog(record);
    m_LastSendTime = now;
}

void EngineLogger::SendEngineLog(const EngineLog& record) {
    if (NetworkManager::IsValid()) {
        NetworkManager::I()->Request(EngineLog::kPath, record);
    }
}

void EngineLogger::SendEngineLog(const std::string& condition, int logType) {
    EngineLog record;
    record.LogType = logType;
    record.Condition = condition;
    record.Scene = Engine::Scenes::ActiveName();
    record.State = GetCurrentState();
    SendEngineLog(record);
}

std::optional<std::string> EngineLogger::GetCurrentState() {
    // The hook may be unset, and then the record goes out without a state.
    const SceneHooks& scenes = SceneHooks::Get();
    return scenes.directorStateName ? scenes.directorStateName() : std::nullopt;
}

}  // namespace Korvex
