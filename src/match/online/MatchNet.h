#pragma once

#include <cstdint>

namespace Korvex {

class IMatchHub;
class IMatchRelay;
class IMatchSync;

/// What the match asks of the network play of a real-time match: whether it runs connected, who waits for whom, what
/// has arrived from the peer, and the hub and barriers to send through. The match names nothing of the real-time
/// layer: that layer fills these hooks from a static initialiser, and until it does the match plays on this client
/// alone, with no hub and nothing sent or awaited.
class MatchNet {
public:
    /// The real-time layer's answers, one function for each question below.
    struct Hooks {
        bool (*isOnline)() = [] { return false; };
        bool (*isStandAlone)() = [] { return true; };
        bool (*isPriorityOrder)() = [] { return false; };
        bool (*isNotConnect)() = [] { return true; };
        bool (*isTargetDisconnected)() = [] { return false; };
        bool (*isReferee)() = [] { return false; };
        bool (*isWaitingPitchingAndBatting)() = [] { return false; };
        void (*setWaitingPitchingAndBatting)(bool value) = [](bool) {};
        void (*clearStatus)() = [] {};
        bool (*isPrePitchReceived)() = [] { return false; };
        bool (*isStealReceived)() = [] { return false; };
        uint32_t (*lastReceiversNum)() = [] { return uint32_t{0}; };
        IMatchHub* (*hub)() = [] { return static_cast<IMatchHub*>(nullptr); };
        IMatchHub* (*findHub)() = [] { return static_cast<IMatchHub*>(nullptr); };
        IMatchSync* (*sync)() = [] { return static_cast<IMatchSync*>(nullptr); };
        IMatchRelay* (*relay)() = [] { return static_cast<IMatchRelay*>(nullptr); };
        IMatchRelay* (*findRelay)() = [] { return static_cast<IMatchRelay*>(nullptr); };
    };

    /// The table that the real-time layer fills.
    static Hooks& Install() { return s_Hooks; }

    /// The relay connection is open.
    static bool IsOnline() { return s_Hooks.isOnline(); }
    /// No live peer: the match is not a real-time one, the client is not online, or the opponent has been lost.
    /// Nothing is sent and nothing awaited.
    static bool IsStandAlone() { return s_Hooks.isStandAlone(); }
    /// The fielding client, which grants or refuses time-out reservations.
    static bool IsPriorityOrder() { return s_Hooks.isPriorityOrder(); }
    /// The opponent is the computer: a career or solo match, or the opponent has been lost.
    static bool IsNotConnect() { return s_Hooks.isNotConnect(); }
    /// The opponent of this match has been lost.
    static bool IsTargetDisconnected() { return s_Hooks.isTargetDisconnected(); }

    /// This client referees the match: it plays both sides from the packets that the relay carried, and sends nothing.
    static bool IsReferee() { return s_Hooks.isReferee(); }

    /// The pitching client holds the match until the batting client's result of the pitch arrives: the clock stands
    /// and the connecting overlay shows.
    static bool IsWaitingPitchingAndBatting() { return s_Hooks.isWaitingPitchingAndBatting(); }
    static void SetWaitingPitchingAndBatting(bool value) { s_Hooks.setWaitingPitchingAndBatting(value); }
    /// The end of a play: the pitch no longer waits, the received packets are forgotten and the replays stopped.
    static void ClearStatus() { s_Hooks.clearStatus(); }
    /// The peer's announcement of the coming pitch, or its steal, has arrived since the last `ClearStatus`.
    static bool IsPrePitchReceived() { return s_Hooks.isPrePitchReceived(); }
    static bool IsStealReceived() { return s_Hooks.isStealReceived(); }
    /// Clients that received the last acknowledged packet; 0 means that the peer was not in the room.
    static uint32_t LastReceiversNum() { return s_Hooks.lastReceiversNum(); }

    /// The hub registered for this match, or none; never searches for one.
    static IMatchHub* Hub() { return s_Hooks.hub(); }
    /// The same, looking for a hub not registered yet among the active objects, at most once a frame.
    static IMatchHub* FindHub() { return s_Hooks.findHub(); }
    /// The match's barriers, participants and checks; none without a hub.
    static IMatchSync* Sync() { return s_Hooks.sync(); }
    /// The relay connection registered for this client, or none; never searches.
    static IMatchRelay* Relay() { return s_Hooks.relay(); }
    /// The same, looking for a connection not registered yet among the active objects, at most once a frame.
    static IMatchRelay* FindRelay() { return s_Hooks.findRelay(); }

private:
    static Hooks s_Hooks;
};

inline constinit MatchNet::Hooks MatchNet::s_Hooks{};

}  // namespace Korvex
