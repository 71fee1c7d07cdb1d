#pragma once

#include <cstdint>

namespace Korvex {

/// What the match asks of the relay connection of a real-time match. The real-time layer's connection implements it;
/// the match reaches it through `MatchNet::Relay`.
class IMatchRelay {
public:
    virtual ~IMatchRelay() = default;

    /// The connection is open.
    virtual bool Active() const = 0;
    /// Closes the connection with the relay's close `code`.
    virtual void Close(int code) = 0;
    /// Closes the connection as the client's own decision, as when the match is left.
    virtual void Reset() = 0;
    /// The connection failed with `code`: the player is told and the match is left.
    virtual void OnError(int code) = 0;
    /// The peer did not reach a barrier in time.
    virtual void OnSyncTimeout() = 0;
    /// The match waits for a frame of the peer, against a limit of game time: on the virtual clock the next frame
    /// waits until one arrives, for at most a frame's length of wall time, while the peer is there.
    virtual void AwaitPeer() = 0;
    /// The same, at the barrier whose statuses are sent for the state `sentState` and awaited for `awaitedState`;
    /// `goSender` tells whether this client lets both pass once it sees the other wait.
    virtual void AwaitPeerAtBarrier(int32_t sentState, int32_t awaitedState, bool goSender) {
        (void)sentState;
        (void)awaitedState;
        (void)goSender;
        AwaitPeer();
    }
};

}  // namespace Korvex
