/*
 * Runs coroutines step by step across frames. A wait is copied into the promise of the routine
 * that awaits it, and a nested routine is linked there as the inner one, so a step or a query
 * starts at the outermost routine and works down that chain. Exceptions are kept in the promise
 * and rethrown to whoever awaits or steps the routine.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/reflect/Value.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// So that 0.5 s is 30 frames of 1/60 s, and not 31 by rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<Detail::RoutinePromise> routine) const {
    Wait& wait = routine.promise().wait;
    wait = *this;
    wait.m_StartFrame = Time::FrameCount();
    // Begun at 10.0, a wait of 0.5 s is over from 10.49999 on.
    wait.m_EndTime = (m_Kind == Kind::RealSeconds ? Time::Real() : Time::Scaled()) + m_Seconds - kTimeTolerance;
}

bool Wait::IsOver() const {
    // No wait ends in the frame in which it began, not even one of 0 seconds.
    if (Time::FrameCount() == m_StartFrame) {
        return false;
    }
    switch (m_Kind) {
        case Kind::Frame: return true;
        case Kind::Seconds: return Time::Scaled() >= m_EndTime;
        case Kind::RealSeconds: return Time::Real() >= m_EndTime;
        case Kind::Condition: return m_Condition();
        case Kind::FixedStep:
        case Kind::EndOfFrame: break;
    }
    return false;
}

std::string Wait::Describe() const {
    // Indexed by Kind, so the order must match the enum.
    constexpr const char* kNames[] = {"a frame",    " s", " real s", "a fixed step", "the end of the frame",
                                      "a condition"};
    const bool isTimed = m_Kind == Kind::Seconds || m_Kind == Kind::RealSeconds;
    return (isTimed ? Value(m_Seconds).ToText() : "") + kNames[static_cast<int>(m_Kind)] + " at " +
           DescribeLocation(m_Where);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine ends up in the local and is destroyed with it; assigning a routine to
    // itself keeps it intact.
    Routine replaced(std::move(other));
    std::swap(m_Handle, replaced.m_Handle);
    return *this;
}

Routine::~Routine() {
    if (m_Handle) {
        m_Handle.destroy();
    }
}

bool Routine::Step(const bool& stopped) {
    if (!*this) {
        return false;
    }
    const bool isWaiting = Advance(stopped);
    await_resume();
    return isWaiting;
}

bool Routine::Advance(const bool& stopped) {
    promise_type& promise = m_Handle.promise();
    // Goes round again when the resumed routine has just awaited another, which thus starts in the
    // same step. `stopped` is tested on both sides of the inner step because that step may set it.
    do {
        if (promise.inner && (stopped || promise.inner->Advance(stopped) || stopped)) {
            return true;
        }
        promise.inner = nullptr;
        m_Handle.resume();
    } while (promise.inner);
    return !m_Handle.done();
}

const Wait& Routine::Waiting() const {
    const promise_type& promise = m_Handle.promise();
    return promise.inner ? promise.inner->Waiting() : promise.wait;
}

void Routine::await_suspend(std::coroutine_handle<promise_type> outer) {
    outer.promise().inner = this;
}

// Also runs for an empty routine, which is ready at once, hence the test of the handle.
void Routine::await_resume() const {
    if (m_Handle && m_Handle.promise().failure) {
        std::rethrow_exception(std::exchange(m_Handle.promise().failure, nullptr));
    }
}

void RoutineHandle::Stop() const {
    RoutineScheduler::Stop(m_Running);
}

Wait RoutineHandle::operator co_await() const {
    return Until([running = m_Running] { return !running; });
}

}  // namespace Engine
