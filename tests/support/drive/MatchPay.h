#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Testing::Drive {

class Session;

/// The real-time room of the driver's own server that a match of two drivers ended in.
struct ServerRoom {
    std::vector<uint8_t> sessionKey;
    /// Whether the server's relay carried it; where it carried no room, the room is the one that the server formed
    /// last, as for a league room whose opponent never reached the relay.
    bool carried = false;
};
/// The room that the server's relay carried last, or else the one that the server formed last. Throws ScriptError
/// when the driver has no server or its server has formed no room.
ServerRoom LastServerRoom(Session& session);

/// Writes what the driver's own server has paid and counted each member of its last room (`LastServerRoom`), a line
/// a member, host first: its role and side, the result that the server counted for it ("win", "draw", "loss", or
/// "none" where it took none), the money that the result paid, and the member's league record, won, drawn and lost.
/// Until both members' results are counted, it plays on for up to 600 frames first, for a room that the relay
/// carried. Throws ScriptError when the driver has no server or its server has formed no room.
void WritePay(Session& session, const std::filesystem::path& file);

}  // namespace Testing::Drive
