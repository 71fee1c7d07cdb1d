#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Reset.h"
#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

/// The umpire's side of a real-time match: the actions reserved on this client (a time-out) and whether time can
/// still be called in this pitch. A stand-alone match keeps the same state, and sends nothing.
class NetUmpire {
public:
    using ActionReserveType = Network::ActionReserveType;

    static bool IsActionReserve(ActionReserveType type) { return s_State->reserveFlag[Index(type)]; }
    static void StartReserveAction(ActionReserveType type) { s_State->reserveFlag[Index(type)] = true; }
    static void EndReserveAction(ActionReserveType type) { s_State->reserveFlag[Index(type)] = false; }

    /// Set once the pitching side has started its pitch: no more time-outs until the next pitch view.
    static bool IsUnableTime() { return s_State->isUnableTime; }
    static void SetIsUnableTime(bool value) { s_State->isUnableTime = value; }
    /// The pitching side closes the time-out window before its pitch: refused, with nothing sent, while a time-out is
    /// reserved.
    static bool SendUnableTimeSignal();
    static void RecieveUnableTimeSignal(const Network::UnableTimeSignal& signal);

    /// Asks for a reservation of `reserve`'s action. The fielding client (`isMaster`) and a match against the computer
    /// (`isVsCom`) answer at once, true when the action is free, without reserving it; otherwise the request goes to
    /// the fielding client and `onResult` waits for its answer, replacing any request that still waits.
    static void SendActionReserve(const Network::ActionReserve& reserve, bool isMaster, bool isVsCom,
                                  Callback<void(bool)> onResult);
    /// The master grants a reservation that is free (a time-out only while time can still be called) and answers.
    /// Only the time-out can be reserved: a request for anything else is dropped.
    static void ReceiveActionReserve(const Network::ActionReserve& reserve, bool isMaster, bool isVsCom);
    /// Only the master answers.
    static void SendActionReserveResult(const Network::ActionReserveResult& result, bool isMaster, bool isVsCom);
    /// A granted time-out is reserved here too, and the waiting request hears the answer.
    static void ReceiveActionReserveResult(const Network::ActionReserveResult& result, bool isMaster, bool isVsCom);

    /// Tells the peer that `homeOrAway` calls time (`stop`) or lets play go on; its acknowledgement runs `onReceive`.
    static void SendCallTime(HomeAway homeOrAway, bool stop, Action onReceive);
    /// Mirrors the peer's call of time, for the peer's own side only.
    static void RecieveCallTime(const Network::CallTime& callTime);
    /// Tells the peer of a substitution made here.
    static void SendPlayerChange(OrderChangeType type, HomeAway homeaway, std::vector<uint64_t> inList,
                                 std::vector<uint64_t> outList, BaseType baseType);
    /// Carries out the peer's substitution of one of its own players; a packet without both lists, of an unknown
    /// kind or for this client's side is dropped.
    static void RecievePlayerChange(const Network::PlayerChange& change);

    /// The own connection or the opponent is lost: the time-out reservation ends.
    static void OnDisconnect() { EndReserveAction(ActionReserveType::CALL_TIME); }
    static void OnTargetDisconnected() { EndReserveAction(ActionReserveType::CALL_TIME); }

private:
    static constexpr size_t kTypes = static_cast<size_t>(ActionReserveType::MAX);
    static size_t Index(ActionReserveType type) { return static_cast<size_t>(type); }

    struct State {
        std::array<bool, kTypes> reserveFlag{};
        bool isUnableTime = false;
        Callback<void(bool)> onResult;
    };
    static inline constinit Engine::Resettable<State> s_State;
};

}  // namespace Korvex
