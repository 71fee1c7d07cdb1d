#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

/// The game's way into the engine's log. Nothing is filtered or prefixed. Errors and exceptions are also reported to
/// the server, and fail a test that does not expect them.
namespace Korvex::Debug {

inline void Log(std::string_view message) {
    Engine::Log::Info(message);
}
inline void LogWarning(std::string_view message) {
    Engine::Log::Warning(message);
}
inline void LogError(std::string_view message) {
    Engine::Log::Error(message);
}
inline void LogException(const std::exception& exception) {
    Engine::Log::Write(Engine::LogLevel::Exception, exception.what());
}

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
    Log(Engine::Format(format, args...));
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
    LogWarning(Engine::Format(format, args...));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Engine::Format(format, args...));
}

}  // namespace Korvex::Debug
