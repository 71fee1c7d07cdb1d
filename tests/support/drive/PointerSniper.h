#pragma once

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// What a person learns of the sniper's target over the pitches he throws at it: how long after his finger leaves the
/// trackpad the pitcher starts the action that stops it.
struct SniperLead {
    int leadFrames = 106;
    /// Frames from the last look at the target to the finger leaving the trackpad.
    int releaseFrames = 1;
};

/// Pitches the next pitch at the sniper game's target as `PitchAt` does, aimed where the target will stand when the
/// pitcher starts his action and it stops: it bounces about its rectangle at a steady speed, so the aim follows it
/// that far ahead. The lead is then measured from where the target stopped, for the next pitch.
void PitchAtSniperTarget(Session& session, SniperLead& lead);

}  // namespace Testing::Drive
