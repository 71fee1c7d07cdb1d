#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// What the match asks of the hub of a real-time match, its end of the relay connection, when the connection or the
/// opponent comes and goes. The real-time layer's hub implements it; the match reaches it through `MatchNet::Hub`.
class IMatchHub {
public:
    virtual ~IMatchHub() = default;

    /// The own connection is lost or given up.
    virtual void OnDisconnected() = 0;
    /// The opponent has left the room in the ordinary way: the computer takes his side in a league match, the own
    /// side wins by default otherwise.
    virtual void OnOpponentLeft() = 0;
    /// Lets a rejoining opponent in; `onReceive` follows the acknowledgement.
    virtual void AcceptToParticipate(Action onReceive) = 0;
    /// Concedes to an opponent who waits to rejoin; the own side loses once the peer has the packet.
    virtual void GiveUpBeforeParticipant() = 0;
};

}  // namespace Korvex
