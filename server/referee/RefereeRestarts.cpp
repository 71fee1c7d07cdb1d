#include "server/referee/RefereeRestarts.h"

#include <algorithm>

namespace Korvex::Server {

void RefereeHistory::Add(std::string_view line) {
    if (!m_Whole) return;
    const bool clock = line.starts_with("clock ");
    // A clock line after a clock line says only that the relay's time has moved on further: the last says it all.
    if (clock && m_LastClock) m_Lines.resize(*m_LastClock);
    if (m_Lines.size() + line.size() > kMostBytes) {
        Clear();
        m_Whole = false;
        return;
    }
    m_LastClock = clock ? std::optional(m_Lines.size()) : std::nullopt;
    m_Lines += line;
}

void RefereeHistory::Clear() {
    m_Lines.clear();
    m_Lines.shrink_to_fit();
    m_LastClock.reset();
}

Retelling::Told Retelling::Play(const RefereedMatch& match, const RefereedPlay& play) {
    // Past what was told before, each is new, and the match takes it.
    if (m_Plays >= match.plays.size()) {
        ++m_Plays;
        return Told::New;
    }
    const RefereedPlay& before = match.plays[m_Plays++];
    if (before == play) return Told::Again;
    const auto left = [](const RefereedPlay& told) {
        return std::to_string(told.away) + "-" + std::to_string(told.home) + " with " + std::to_string(told.outs) +
               " outs, runners " + std::to_string(told.bases[0]) + " " + std::to_string(told.bases[1]) + " " +
               std::to_string(told.bases[2]) + ", after pitch " + std::to_string(told.pitches) + ", " + told.last;
    };
    m_Why = "it told play " + std::to_string(play.play) + " leaving " + left(play) +
            " where the referee before it left " + left(before);
    return Told::Departs;
}

namespace {

/// Where the match stood after a pitch, as the calls weigh it: the count and the runners, which the referee tells
/// while the pitch's play may still be moving, are no part of it.
std::string WeighedOf(const RefereedPitch& pitch) {
    return "pitch " + std::to_string(pitch.pitch) + " of at-bat " + std::to_string(pitch.batting) + " of the " +
           (pitch.top ? "visitors" : "home side") + " in inning " + std::to_string(pitch.inning) + " (" +
           std::to_string(pitch.atBatPitches) + " of it" + (pitch.ended ? ", its last" : "") + "), " +
           std::to_string(pitch.away) + "-" + std::to_string(pitch.home) + ", " + std::to_string(pitch.outs) +
           " outs, " + std::to_string(pitch.atBats) + " at-bats";
}

}  // namespace

Retelling::Told Retelling::Pitch(const RefereedMatch& match, const RefereedPitch& pitch) {
    // Past what was told before, each is new, and the match takes it.
    if (m_Pitches >= match.pitches.size()) {
        ++m_Pitches;
        return Told::New;
    }
    const std::string before = WeighedOf(match.pitches[m_Pitches++]);
    const std::string now = WeighedOf(pitch);
    if (before == now) return Told::Again;
    m_Why = "it told " + now + " where the referee before it told " + before;
    return Told::Departs;
}

Retelling::Told Retelling::Dispute(const RefereedMatch& match, const RefereedDispute& dispute) {
    // Past what was told before, each is new, and the match takes it.
    if (m_Disputes >= match.disputes.size()) {
        ++m_Disputes;
        return Told::New;
    }
    const RefereedDispute& before = match.disputes[m_Disputes++];
    if (before.number == dispute.number && before.agrees == dispute.agrees && before.earlier == dispute.earlier) {
        return Told::Again;
    }
    m_Why = "it told dispute " + std::to_string(dispute.number) + " otherwise than the referee before it";
    return Told::Departs;
}

bool Retelling::Behind(const RefereedMatch& match) const {
    return m_Plays < match.plays.size() || m_Pitches < match.pitches.size() || m_Disputes < match.disputes.size();
}

}  // namespace Korvex::Server
