#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// How far from the release the drawn throwing hand may move fastest toward the plate, in frames.
constexpr int kHandFrames = 2;

/// How the timing circle of one pitch met the ball, and the pitcher's hand let it go, as drawn frame by frame.
struct RingPitch {
    uint64_t seed = 0;
    int pitch = 0;
    std::string kind;
    float kmh = 0;
    std::string timing;
    /// Frames counted from the first in which the ball icon is drawn (the release); -1 for never.
    int ringClosed = -1;
    int ballAtZone = -1;
    /// The frame whose drawn ball is two frames of flight short of the swing zone: the first frame but two before the
    /// ball is drawn at the zone's depth, or before it is gone, caught between two frames.
    int aheadAtZone = -1;
    /// The circle was already drawn as small as the icon before the release.
    bool closedBeforeRelease = false;
    /// The frame in which the drawn throwing hand moves fastest toward the plate, counted from the one in which the
    /// ball first flies; and how fast it moves in that one, in metres a second.
    int handFastest = -1000;
    float handSpeed = 0;
    /// Thrown from the quick delivery. Its ball leaves the hand a frame before that clip's release key, so that the
    /// clip cannot be keyed anew without moving where every such pitch starts: the hand is judged in the wind-up only.
    bool quick = false;

    bool Holds() const {
        const bool handHolds = quick || (handFastest >= -kHandFrames && handFastest <= kHandFrames);
        return !closedBeforeRelease && ringClosed >= 0 && ringClosed == aheadAtZone && handHolds;
    }
    std::string ToJson() const;
};

/// Starts a solo match from the set-up screen and lets the pitches of the top of the first inning go by, watching
/// each one as it is drawn: the frame in which the timing circle has closed onto the ball icon (drawn no wider than
/// the icon, to the whole unit that sizes it) must be the one two frames before the pitched ball is drawn at the swing
/// zone's depth, where a press meets it best, at whatever frame rate; and, from the wind-up, the drawn pitcher's
/// throwing hand must move fastest toward the plate within `kHandFrames` of the frame in which the ball first flies, as
/// a real arm whips through its release. Writes a JSON line a pitch to `out` and gives how many pitches broke either.
/// With `shotsDir` set, writes pictures of the last frames of each of the first pitches' circle, and of the frame after
/// it, there.
int CheckRing(const Options& options, int maxPitches, std::ostream& out, const std::filesystem::path& shotsDir = {});

}  // namespace Testing::Drive
