#pragma once

#include <memory>
#include <string>

#include "src/pvp/referee/RefereeTape.h"

namespace Korvex {

struct BattleMatchingDigestResponse;
struct BattleSaveDigestRequest;

/// The match of a real-time room played again by a referee from what the relay carried of it: both sides played from
/// the two members' packets, on the room's decks and shared seed, sending nothing.
namespace RefereeMatch {

/// Plays `tape` in place of the relay's connection and asks for the match's scene, set up as a member's client sets it
/// up from the room's matching digest as he received it (his side, both decks, the opponent) and the room's shared
/// seed. The digest's room, when it has one, gives the stadium, the sky and the innings; without one, the client's
/// match is in the stadium and sky that its lobby set, and has `innings` when above 0, else the innings of the room
/// that the client played. The app's calls to the server are answered by nobody from
/// now on (see NetworkManager::SetSilent) until `Stop`.
void Begin(std::unique_ptr<RefereeTape> tape, const BattleMatchingDigestResponse& digest, int seed, int innings = 0);
/// Sets the match up again, on the tape that it plays, as the client of the member who came `back` sets it up: the
/// running match of the room, loaded as the server handed it to him (the situation as the host's side loads it), and
/// let in at the barrier where the other member, who played on alone, lets him in.
/// The tape is handed back meanwhile: `Resume` plays it again once the match is up, its hub listening.
std::unique_ptr<RefereeTape> TakeUp(const BattleMatchingDigestResponse& digest, int seed, int innings,
                                    const RefereeTape::Return& back);
/// Plays the tape again, from the returning member's first packet since his leave.
void Resume(std::unique_ptr<RefereeTape> tape);
/// Drops the tape and speaks to the server again.
void Stop();

/// The referee's book after the play that has just landed, as one JSON object: the play's number, the half and inning,
/// both scores, the outs, the count, the player ids on first, second and third (0 for an empty base) and the last
/// batting record of the side at bat. "{}" without a match.
std::string BookAfterPlay(int play);
/// The same with the pitches thrown and the at-bats ended in the match so far, as a referee reports a play; the
/// pitches counted on from `pitchShift` more than its pitchers threw, where the match was taken up again.
std::string PlayReport(int play, int pitchShift = 0);
/// The pitches that the pitchers of both decks have thrown in the match so far.
int PitchesThrown();
/// Where the referee's match stands after the pitch number `pitch` (counted from 1, as the members count the pitches
/// that they report), which its client has just reported as `report`, as one JSON object: the pitch, the at-bats
/// ended in the match so far, the half and inning in which it came, both scores, the outs, the count and the runners
/// that it left, and the at-bat in which it came: its id within the side at bat ("batting"), the pitches thrown in it
/// so far, this one among them ("atBatPitches"), and whether the pitch ended it ("ended"). "{}" without a match.
std::string PitchReport(int pitch, const BattleSaveDigestRequest& report);

}  // namespace RefereeMatch
}  // namespace Korvex
