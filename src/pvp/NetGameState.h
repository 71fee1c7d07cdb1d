#pragma once

#include <map>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/match/flow/states/InGameState.h"

namespace Korvex {

/// The scene barrier packets of a real-time match and the peer's last status for each state.
class NetGameState {
public:
    NESTED_ENUM(SynchronizeStatus, int, None, Wait, Go)

    /// The peer's status for `state`; None when nothing was received for it.
    static SynchronizeStatus GetStatus(InGameState state) {
        const auto found = Statuses().find(state);
        return found == Statuses().end() ? SynchronizeStatus::None : found->second;
    }
    /// Forgets what was received for `state`.
    static void ClearWaiting(InGameState state) { Statuses().erase(state); }
    /// Records a received status.
    static void SetStatus(InGameState state, SynchronizeStatus status) { Statuses()[state] = status; }

    static void SendWait(InGameState) { Engine::Unimplemented(); }
    static void SendGo(InGameState) { Engine::Unimplemented(); }

private:
    static std::map<InGameState, SynchronizeStatus>& Statuses() {
        static std::map<InGameState, SynchronizeStatus> statuses;
        return statuses;
    }
};

}  // namespace Korvex
