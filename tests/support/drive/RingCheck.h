#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// How the timing circle of one pitch met the ball, as drawn frame by frame.
struct RingPitch {
    uint64_t seed = 0;
    int pitch = 0;
    std::string kind;
    float kmh = 0;
    std::string timing;
    /// Frames counted from the first in which the ball icon is drawn (the release); -1 for never.
    int ringClosed = -1;
    int ballAtZone = -1;
    /// The circle was already drawn as small as the icon before the release.
    bool closedBeforeRelease = false;

    bool Holds() const { return !closedBeforeRelease && ringClosed >= 0 && ringClosed == ballAtZone; }
    std::string ToJson() const;
};

/// Starts a solo match from the set-up screen and lets the pitches of the top of the first inning go by, watching
/// each one as it is drawn: the frame in which the timing circle has closed onto the ball icon (drawn no wider than
/// the icon, to the whole unit that sizes it) must be the frame in which the pitched ball reaches the swing zone's
/// depth. Writes a JSON line a pitch to `out` and gives how many pitches broke that. With `shotsDir` set, writes
/// pictures of the last frames of each of the first pitches' circle, and of the frame after it, there.
int CheckRing(const Options& options, int maxPitches, std::ostream& out, const std::filesystem::path& shotsDir = {});

}  // namespace Testing::Drive
