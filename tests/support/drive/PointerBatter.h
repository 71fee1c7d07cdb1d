#pragma once

#include <cstdint>
#include <string>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// What a half-inning batted by pointer came to.
struct BatLine {
    uint64_t seed = 0;
    /// The largest distance in milliseconds of a click from the moment aimed at.
    double scatterMs = 0;
    /// Pitches clicked at, and of those the ones that put the ball in play.
    int clicks = 0;
    int inPlay = 0;
    /// The user's side's plate appearances and their results, from the score book.
    int pa = 0;
    int hits = 0;
    int walks = 0;
    int strikeouts = 0;
    int outs = 0;
    int64_t frames = 0;
    /// "ok" once the side is retired or the pitches are used up, "stall: ..." or "error: ...".
    std::string outcome;

    std::string ToJson() const;
};

/// Starts a solo match from the set-up screen and bats the top of the first inning by pointer, seeing only what is
/// on the screen: for each pitch it drags the bat onto the ball icon while the timing circle closes, then clicks at a
/// moment tied to the circle's size, moved by a uniform draw of up to `scatterMs` milliseconds either way. It stops
/// when the side is retired, after `maxPitches` pitches, or when the match stalls or fails.
BatLine PlayBatting(const Options& options, double scatterMs, int maxPitches);

/// Whether the timing circle of the next pitch has begun to close: the moment to take the bat to the ball.
bool IsPitchComing();

/// Bats the pitch that is coming as a person would: drags the bat's core onto the ball icon, waits for the circle to
/// close to its cue and clicks `offsetMs` milliseconds from the aimed moment. True when the ball was put in play.
bool SwingAtPitch(Session& session, double offsetMs);

}  // namespace Testing::Drive
