#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;

    bool IsError() const { return level >= LogLevel::Error; }
};

/// The log. Any thread may write; subscribers hear every line on the main thread, those of other threads at the
/// start of the next frame.
namespace Log {

void Write(LogLevel level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Subscriptions end with their owner, or when the engine is reset. What a subscriber logs is not passed on.
void Subscribe(Callback<void(const LogLine&)> subscriber);
void Unsubscribe(const Callback<void(const LogLine&)>& subscriber);

/// Lines of this level and above are also printed to standard error. The default is `Warning`.
void SetPrintLevel(LogLevel level);
void SetPrinting(bool enabled);

/// Hands the lines of other threads to the subscribers. The frame loop calls it.
void DeliverQueuedLines();

}  // namespace Log

/// The body of what is not built yet. Logs its location as a warning, once.
void Unimplemented(std::source_location where = std::source_location::current());

/// "File.cpp:12", for messages.
std::string DescribeLocation(const std::source_location& where);

}  // namespace Engine
