#pragma once

namespace Engine {

/// Logs the exception being handled. Call it only from a catch block.
void LogCurrentException(const char* context = nullptr);

/// Runs `function`; an exception out of it is logged instead of passed on. Returns false if there was one.
template <class F>
bool Guarded(F&& function) {
    try {
        function();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

}  // namespace Engine
