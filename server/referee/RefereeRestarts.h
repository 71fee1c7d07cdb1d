#pragma once

// A room's referee whose process dies before its match is set is started again and told the room again from its start:
// what its room has been told so far is kept for that (`RefereeHistory`), and what the new process then tells again of
// the match is held to what the one before told (`Retelling`), so that the calls that judge by the referee see the
// match only go on, never start over.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/referee/Referees.h"

namespace Korvex::Server {

/// How many times a room's referee is started again after its process died: one that dies every time it is told the
/// room dies of the room, and its match is lost.
inline constexpr int kMostRefereeRestarts = 3;

/// Every line that a room's referee has been told, from its start line on, as a referee started again is told them:
/// the relay's time of a run of clock lines with nothing between them only as its last, as a referee that plays on
/// from a stored tape is told it. Bounded: past `kMostBytes` nothing more is kept, and it is no longer whole.
class RefereeHistory {
public:
    /// The most that it keeps: a room's tape written in hex, and more.
    static constexpr size_t kMostBytes = size_t{16} << 20;

    /// A line as it is told, its newline included.
    void Add(std::string_view line);
    /// Whether it holds every line told so far.
    bool Whole() const { return m_Whole; }
    const std::string& Lines() const { return m_Lines; }
    void Clear();

private:
    std::string m_Lines;
    /// Where the last line begins, where it is a clock line.
    std::optional<size_t> m_LastClock;
    bool m_Whole = true;
};

/// What a referee started again has told again of the match that its room's referee before it had told: each play,
/// pitch and dispute in their order, each held to the one told before until it has told as many, the rest new.
class Retelling {
public:
    /// What a line told of the match is: the same as the one told before in its place, new, or another than that.
    enum class Told { Again, New, Departs };

    Told Play(const RefereedMatch& match, const RefereedPlay& play);
    /// A pitch is the same where the match stands alike after it as the calls weigh it: the count and the runners,
    /// which the referee tells while the pitch's play may still be moving, are left to the plays.
    Told Pitch(const RefereedMatch& match, const RefereedPitch& pitch);
    /// A dispute is the same where it is of the same play and held by the same members; the verdict that it took
    /// comes on its own.
    Told Dispute(const RefereedMatch& match, const RefereedDispute& dispute);
    /// Whether it has not yet told again all that was told before: meanwhile whom the match waits for at a barrier is
    /// what the one before last said.
    bool Behind(const RefereedMatch& match) const;
    /// Why the last line that departed did, for the loss of the match.
    const std::string& Why() const { return m_Why; }

private:
    size_t m_Plays = 0;
    size_t m_Pitches = 0;
    size_t m_Disputes = 0;
    std::string m_Why;
};

}  // namespace Korvex::Server
