#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The connection of a real-time match.
class RealtimeManager final : public SingletonComponent<RealtimeManager> {
public:
    /// Whether a connection exists. Nothing opens one yet.
    bool Active() const { return false; }
    /// Closes and drops the connection.
    void Reset() { Engine::Unimplemented(); }
    /// Closes the connection with `code` and forgets it; nothing without a connection.
    void Close(int code) {
        if (!Active()) return;
        static_cast<void>(code);
        Engine::Unimplemented();
    }
    /// Ends the match on a failure of the connection with the error `code`.
    void OnError(int code) {
        static_cast<void>(code);
        Engine::Unimplemented();
    }

    REFLECT(RealtimeManager, Component)
};

}  // namespace Korvex
