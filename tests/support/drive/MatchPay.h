#pragma once

#include <filesystem>

namespace Testing::Drive {

class Session;

/// Writes what the driver's own server has paid and counted each member of the real-time room that its relay carried
/// last, a line a member, host first: its role and side, the result that the server counted for it ("win", "draw",
/// "loss", or "none" where it took none), the money that the result paid, and the member's league record, won, drawn
/// and lost. Until both members' results are counted, it plays on for up to 600 frames first. Throws ScriptError when
/// the driver has no server or its relay has carried no room.
void WritePay(Session& session, const std::filesystem::path& file);

}  // namespace Testing::Drive
