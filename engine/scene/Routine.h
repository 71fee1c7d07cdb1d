#pragma once

#include <coroutine>
#include <exception>
#include <source_location>
#include <string>
#include <utility>

#include "engine/base/Callback.h"

namespace Engine {

class Routine;

namespace Detail {
struct RoutinePromise;
}

/// What a routine waits for: `co_await` one of the classes derived from it.
class Wait {
public:
    enum class Kind : uint8_t { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    Wait() = default;

    Kind GetKind() const { return m_Kind; }
    /// What was given to `NextFrame`: lets code that steps a routine by hand tell kinds of pause apart.
    const void* Marker() const { return m_Marker; }
    /// For waits that end in the frame's routine pass: whether this one has.
    bool IsOver() const;
    /// For a condition: whether it holds now, also in the frame in which the wait began.
    bool Holds() const { return m_Kind == Kind::Condition && m_Condition(); }
    /// For example "0.5 s at Badge.cpp:31".
    std::string Describe() const;

    bool await_ready() const { return m_Kind == Kind::Condition && m_Condition(); }
    void await_suspend(std::coroutine_handle<Detail::RoutinePromise> routine) const;
    void await_resume() const {}

protected:
    Wait(Kind kind, std::source_location where) : m_Kind(kind), m_Where(where) {}

    Kind m_Kind = Kind::Frame;
    float m_Seconds = 0;
    const void* m_Marker = nullptr;
    Callback<bool()> m_Condition;

private:
    int m_StartFrame = 0;
    double m_EndTime = 0;
    std::source_location m_Where;
};

struct NextFrame : Wait {
    explicit NextFrame(const void* marker = nullptr, std::source_location where = std::source_location::current())
        : Wait(Kind::Frame, where) {
        m_Marker = marker;
    }
};

/// Game time, which follows the time scale. Even 0 costs a frame.
struct Seconds : Wait {
    explicit Seconds(float seconds, std::source_location where = std::source_location::current())
        : Wait(Kind::Seconds, where) {
        m_Seconds = seconds;
    }
};

struct RealSeconds : Wait {
    explicit RealSeconds(float seconds, std::source_location where = std::source_location::current())
        : Wait(Kind::RealSeconds, where) {
        m_Seconds = seconds;
    }
};

/// Ends after all fixed hooks of the current fixed step, or else of the next.
struct FixedStep : Wait {
    explicit FixedStep(std::source_location where = std::source_location::current()) : Wait(Kind::FixedStep, where) {}
};

/// Ends after the cameras have had their turn, drawn or not.
struct EndOfFrame : Wait {
    explicit EndOfFrame(std::source_location where = std::source_location::current()) : Wait(Kind::EndOfFrame, where) {}
};

/// Tests the condition at once and then every frame; in the routines' pass, once more after the other routines have
/// had their step, so that work another routine ends is seen in the frame in which it ends. It lives in the routine,
/// so it may capture by reference.
struct Until : Wait {
    explicit Until(Callback<bool()> condition, std::source_location where = std::source_location::current())
        : Wait(Kind::Condition, where) {
        m_Condition = std::move(condition);
    }
};

/// A coroutine that runs across frames. Calling the function only makes it; `Component::StartRoutine` runs it, as does
/// `co_await` in another routine, which goes on in the step in which it ends. Take parameters by value.
class [[nodiscard]] Routine {
public:
    using promise_type = Detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// True until it has run to its end.
    explicit operator bool() const { return m_Handle && !m_Handle.done(); }

    /// Runs to the next wait, whether or not the last one is over. Returns false once it has ended, and throws what it
    /// threw. When `stopped` turns true meanwhile, no routine nested in it is entered or returned to.
    bool Step(const bool& stopped = false);
    /// The wait at which the innermost routine stands. Awaiting it in another routine passes the wait on.
    const Wait& Waiting() const;

    bool await_ready() const { return !*this; }
    void await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const;

private:
    bool Advance(const bool& stopped);

    std::coroutine_handle<promise_type> m_Handle;
};

struct Detail::RoutinePromise {
    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
};

/// Names a started routine. Harmless when empty or once the routine has ended; `co_await` waits for that end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<Referable> running) : m_Running(running) {}

    bool IsRunning() const { return static_cast<bool>(m_Running); }
    explicit operator bool() const { return IsRunning(); }
    /// From inside the routine itself, it runs on to its next wait and ends there.
    void Stop() const;

    Wait operator co_await() const;

private:
    Ref<Referable> m_Running;
};

}  // namespace Engine
