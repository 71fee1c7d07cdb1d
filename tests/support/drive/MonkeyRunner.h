#pragma once

#include <cstdint>
#include <string>

#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// Game time after which a screen that neither moves on nor offers anything to press is dead.
constexpr double kDeadScreenSeconds = 120;

/// What a run of random fingers came to.
struct MonkeyLine {
    uint64_t seed = 0;
    /// Taps and drags asked for, and made before the run ended.
    int events = 0;
    int made = 0;
    /// Wall-clock seconds that the run took, the boot included.
    double wallSeconds = 0;
    int64_t frames = 0;
    double gameSeconds = 0;
    /// The scenes loaded at the end, and every scene seen on the way.
    std::string scenes;
    std::string seen;
    /// "ok", "dead screen: ..." or "error: ...".
    std::string outcome;

    std::string ToJson() const;
};

/// Boots the game from its first scene and sends it `events` random taps and drags, one finger at a time, with a
/// few frames between them. Half of the presses go to the middle of something that can be pressed, the rest anywhere
/// on the screen. Ends at the first error or exception that the game logs, or on a dead screen: one on which for
/// kDeadScreenSeconds no scene loaded, no director changed its state and nothing visible could be pressed. With an
/// account key, the device starts signed in as that prepared account (tests/content/master/accounts.yaml), so that
/// the taps go past the title into the game rather than stay in the registration, whose name they cannot type.
/// With `wallSeconds` above 0, a run that has taken that long on the wall clock ends there as if its events were
/// all made, and `made` tells how far it came; what the game does is the same either way. With `traced` above 0, a
/// run that ends in a fault tells that many of the last events before it: the frame, the tap or drag, the object that
/// the press went to and the directors' states.
MonkeyLine PlayMonkey(const Options& options, int events, const std::string& account = {}, double wallSeconds = 0,
                      int traced = 0);

}  // namespace Testing::Drive
