#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace Testing::Drive {

class Session;

/// Referees the real-time match that this driver has just played through its own server: the match is played again
/// from what the server's relay carried of the room, both members' packets in the order in which it forwarded them,
/// with both sides played from them, on the same teams and seeds, and sending nothing. Each play adds a line to
/// `plays` as `WatchBoard` writes it, which must be the two clients' own lines; with `book`, each play also adds to it
/// the referee's book after the play, one JSON object a line: the play's number, the half and inning, both scores, the
/// outs, the count, the player ids on first, second and third (0 for an empty base) and the last batting record of the
/// side at bat. With `feed`, it also writes there what the server would feed its referee program of the room (the
/// room's start, its verdicts, every packet and its end), whose play lines must be the book. Throws ScriptError when
/// the driver has no server, the server no tape, or the match does not reach its game set.
struct Refereed {
    int plays = 0;
    /// The game time of the refereed match, from its scene's load to its game set, and the processor time of the
    /// game's thread over it: their ratio is how many matches one core can referee as they are played.
    double gameSeconds = 0;
    double processorSeconds = 0;
};
Refereed Referee(Session& session, const std::filesystem::path& plays, const std::filesystem::path& book = {},
                 const std::filesystem::path& feed = {});

/// Writes what the referee of the driver's own server knows of its last room (`LastServerRoom`: the one that its relay
/// carried last, or else the one that it formed last), once it has set the match, lost it or stopped (waiting at most
/// `within` for that): a line for each play as a client's book after it is written (`RefereeMatch::BookAfterPlay`).
/// Returns a line that says how it ended: the plays, the disputes and whose view each had, and the score where it set
/// the match or why it could not, and whether the relay carried the room. Throws ScriptError when the driver has no
/// server or its server has formed no room.
std::string WriteRefereed(Session& session, const std::filesystem::path& file, std::chrono::milliseconds within);

}  // namespace Testing::Drive
