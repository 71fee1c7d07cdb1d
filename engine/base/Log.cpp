/*
 * Prints log lines to standard error and hands them to subscribers. Write prints on the calling
 * thread; a main-thread line then goes straight to Deliver, while one from another thread waits in
 * the queue for DeliverQueuedLines. The mutex guards the queue and the set of reported locations.
 * The subscriber list and the delivery flag rely on the main thread instead.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/Event.h"
#include "engine/base/Reset.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogLine> queued;
    // Lets DeliverQueuedLines return without locking when nothing waits. A reset may leave it true
    // over an empty queue, which costs one lock and an empty swap.
    std::atomic<bool> hasQueued = false;
    std::set<std::string> unimplementedSeen;

    Event<const LogLine&> subscribers;
    bool isDelivering = false;
};

LogState& State() {
    // Made on first use and never destroyed, so static objects can log both before main() and
    // during exit.
    [[clang::no_destroy]] static LogState state;
    return state;
}

const std::thread::id g_MainThread = std::this_thread::get_id();
std::atomic<LogLevel> g_PrintLevel = LogLevel::Warning;
std::atomic<bool> g_IsPrinting = true;

const OnReset g_Reset{[] {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.queued.clear();
    state.unimplementedSeen.clear();
    state.subscribers.Clear();
}};

void Print(LogLevel level, std::string_view text) {
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    if (g_IsPrinting && level >= g_PrintLevel) {
        // The precision is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()),
                     text.data());
    }
}

void Deliver(const LogLine& line) {
    LogState& state = State();
    // Without the flag, a subscriber that logs would raise the event again from inside itself,
    // without end.
    if (!std::exchange(state.isDelivering, true)) {
        state.subscribers.Raise(line);
        state.isDelivering = false;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Print(level, text);
    LogLine line{level, std::string(text)};
    if (std::this_thread::get_id() == g_MainThread) {
        Deliver(line);
        return;
    }
    // A program with no frame loop never takes the lines out.
    constexpr size_t kMostQueued = 1000;
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // Once the queue is full, further lines are still printed but do not reach the subscribers.
    if (state.queued.size() < kMostQueued) {
        state.queued.push_back(std::move(line));
        state.hasQueued = true;
    }
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Subscribe(Callback<void(const LogLine&)> subscriber) {
    State().subscribers.Add(std::move(subscriber));
}

void Log::Unsubscribe(const Callback<void(const LogLine&)>& subscriber) {
    State().subscribers.Remove(subscriber);
}

void Log::SetPrintLevel(LogLevel level) {
    g_PrintLevel = level;
}

void Log::SetPrinting(bool enabled) {
    g_IsPrinting = enabled;
}

void Log::DeliverQueuedLines() {
    LogState& state = State();
    if (!state.hasQueued) {
        return;
    }
    std::vector<LogLine> lines;
    {
        // Only the swap is locked. Subscribers run after it, as one that reaches Unimplemented
        // takes this same non-recursive mutex.
        const std::lock_guard lock(state.mutex);
        lines.swap(state.queued);
        state.hasQueued = false;
    }
    for (const LogLine& line : lines) {
        Deliver(line);
    }
}

void LogCurrentException(const char* context) {
    std::string text = "unknown exception";
    try {
        // Rethrows to learn the type, so call this only inside a catch handler; with no current
        // exception it terminates the program.
        throw;
    } catch (const std::exception& exception) {
        text = exception.what();
    } catch (...) {
    }
    Log::Write(LogLevel::Exception, context ? text + " (in " + context + ")" : text);
}

std::string DescribeLocation(const std::source_location& where) {
    const std::string_view path = where.file_name();
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return std::string(path.substr(path.rfind('/') + 1)) + ":" + std::to_string(where.line());
}

void Unimplemented(std::source_location where) {
    const std::string location = DescribeLocation(where);
    {
        // The lock must end before the warning, since Write takes the same mutex on other threads.
        const std::lock_guard lock(State().mutex);
        if (!State().unimplementedSeen.insert(location).second) {
            return;
        }
    }
    Log::Warning("Unimplemented: " + std::string(where.function_name()) + " at " + location);
}

}  // namespace Engine
