#pragma once

#include <utility>

#include "engine/base/Guarded.h"
#include "engine/host/Host.h"

namespace Korvex {

/// Calls the host; a failure is logged and goes no further. False when there was one.
template <class Method, class... Args>
bool TellHost(Method method, const Args&... args) {
    return Engine::Guarded([&] { (Engine::Host::Current().*method)(args...); });
}

/// Asks the host; a failure is logged and gives the fallback.
template <class Result, class Method, class... Args>
Result AskHost(Result fallback, Method method, const Args&... args) {
    Engine::Guarded([&] { fallback = (Engine::Host::Current().*method)(args...); });
    return fallback;
}

}  // namespace Korvex
