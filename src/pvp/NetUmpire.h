#pragma once

#include <array>
#include <cstddef>

#include "engine/base/Reset.h"
#include "src/Prelude.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

/// The umpire's side of a real-time match: the actions reserved on this client (a time-out) and whether time can
/// still be called in this pitch. A stand-alone match keeps the same state, and sends nothing.
class NetUmpire {
public:
    enum class ActionReserveType { CALL_TIME = 0, MAX = 1 };

    static bool IsActionReserve(ActionReserveType type) { return s_State->reserveFlag[Index(type)]; }
    static void StartReserveAction(ActionReserveType type) { s_State->reserveFlag[Index(type)] = true; }
    static void EndReserveAction(ActionReserveType type) { s_State->reserveFlag[Index(type)] = false; }

    /// Set once the pitching side has started its pitch: no more time-outs until the next pitch view.
    static bool IsUnableTime() { return s_State->isUnableTime; }
    static void SetIsUnableTime(bool value) { s_State->isUnableTime = value; }
    /// The pitching side closes the time-out window before its pitch: refused, with nothing sent, while a time-out is
    /// reserved.
    static bool SendUnableTimeSignal() {
        if (IsActionReserve(ActionReserveType::CALL_TIME)) return false;
        SetIsUnableTime(true);
        // The UNABLETIME packet; the peer's acknowledgement closes the window on this client's screens too.
        if (!InGameNet::IsStandAlone()) Engine::Unimplemented();
        return true;
    }

private:
    static constexpr size_t kTypes = static_cast<size_t>(ActionReserveType::MAX);
    static size_t Index(ActionReserveType type) { return static_cast<size_t>(type); }

    struct State {
        std::array<bool, kTypes> reserveFlag{};
        bool isUnableTime = false;
    };
    static inline constinit Engine::Resettable<State> s_State;
};

}  // namespace Korvex
