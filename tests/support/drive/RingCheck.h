#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// How far from the release the drawn throwing hand may move fastest toward the plate, in frames.
constexpr int kHandFrames = 2;
/// How far the pitcher may stand from the ground under him, in metres.
constexpr float kGroundTolerance = 0.01F;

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
    /// The frame as which a press should be made: the last whose press meets the ball short of the swing zone's
    /// centre, or with none the first whose press meets it past the centre; -1 when no press meets it.
    int pressFrame = -1;
    /// The first and the last frame whose press meets the ball anywhere in the swing zone; -1 when none does.
    int firstPressFrame = -1;
    int lastPressFrame = -1;
    /// The circle was already drawn as small as the icon before the release.
    bool closedBeforeRelease = false;
    /// The frame in which the drawn throwing hand moves fastest toward the plate, counted from the one in which the
    /// ball first flies; and how fast it moves in that one, in metres a second.
    int handFastest = -1000;
    float handSpeed = 0;
    /// Thrown from the quick delivery, with runners on.
    bool quick = false;
    /// The farthest that the pitcher's feet stood above or below the ground under him in any frame, in metres.
    float offGround = 0;

    bool Holds() const {
        const bool handHolds = handFastest >= -kHandFrames && handFastest <= kHandFrames;
        const bool ringHolds = ringClosed >= 0 && (pressFrame < 0 || ringClosed == pressFrame);
        return !closedBeforeRelease && ringHolds && handHolds && offGround <= kGroundTolerance;
    }
    std::string ToJson() const;
};

/// Starts a solo match from the set-up screen and lets the pitches of the top of the first inning go by, watching
/// each one as it is drawn: the frame in which the timing circle has closed onto the ball icon (drawn no wider than
/// the icon, to the whole unit that sizes it) must be the last in which a press still meets the ball short of the
/// swing zone's centre, at whatever frame rate. A press made as a frame is shown is read in the next one, and meets
/// the ball when the bat locks then (the ball is in the lock zone as the shown frame left it) and its swing, judged a
/// frame of the match's full rate after the end of the frame that read it, finds the ball inside the swing
/// zone before the pitch's flight has ended; with no such press short of the centre, the circle closes in the first
/// frame whose press meets the ball past it, and with none at all it must still close. The drawn pitcher's throwing
/// hand must move fastest toward the plate within `kHandFrames` of the frame in which the ball first flies, as a real
/// arm whips through its release, in the wind-up and in the quick delivery alike; and the pitcher must stand on the
/// mound, neither sunk into it nor above it, in every frame. Writes a JSON line a pitch to `out` and gives how many
/// pitches broke any of these. With `shotsDir` set, writes pictures of the last frames of each of the first pitches'
/// circle, and of the frame after it, there. Throws std::runtime_error with a shown rate, which would leave frames out.
int CheckRing(const Options& options, int maxPitches, std::ostream& out, const std::filesystem::path& shotsDir = {});

}  // namespace Testing::Drive
