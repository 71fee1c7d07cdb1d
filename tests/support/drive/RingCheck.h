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
    /// Frames from the one shown with the circle closed to the next one shown: its picture stands over them.
    int ringStands = -1;
    int ballAtZone = -1;
    /// The frame as which a press should be made: the last whose press meets the ball short of the swing zone's
    /// centre, or with none the first whose press meets it past the centre; where no later press meets the ball, the
    /// one before, so that a press a frame late still meets it; -1 when no press meets it, which breaks the check.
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
        const bool ringHolds = ringClosed >= 0 && pressFrame >= ringClosed && pressFrame < ringClosed + ringStands;
        return !closedBeforeRelease && ringHolds && handHolds && offGround <= kGroundTolerance;
    }
    std::string ToJson() const;
};

/// Starts a solo match from the set-up screen and lets the pitches of the top of the first inning go by, watching
/// each one frame by frame: every frame of the match's rate runs, and with a lower `--frame-rate` only some of them are
/// shown. A press counts at its own moment, so it may be made as any frame runs, shown or not, and is read in the next
/// one: it meets the ball when the bat locks then (the ball is in the lock zone as the frame of the press left it) and
/// its swing, judged a frame after the frame that read it, finds the ball inside the swing zone before the pitch's
/// flight has ended. The moment to press is the last such frame short of the swing zone's centre, or with none the
/// first past it, and where no later frame's press meets the ball the one before; a pitch that no press meets breaks
/// the check. The timing circle must be drawn closed onto the ball
/// icon (no wider than the icon, to the whole unit that sizes it) in the frame shown whose picture stands when that
/// moment comes, at whatever rate, and never before the release. The drawn pitcher's throwing hand must move fastest
/// toward the plate within `kHandFrames` of the frame in which the ball first flies, as a real arm whips through its
/// release, in the wind-up and in the quick delivery alike; and the pitcher must stand on the mound, neither sunk into
/// it nor above it, in every frame. Writes a JSON line a pitch to `out` and gives how many pitches broke any of these.
/// With `shotsDir` set, writes pictures of the last frames shown of each of the first pitches' circle, and of the frame
/// shown after it, there.
int CheckRing(const Options& options, int maxPitches, std::ostream& out, const std::filesystem::path& shotsDir = {});

}  // namespace Testing::Drive
