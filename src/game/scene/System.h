#pragma once

#include <functional>

/// Forced jumps: they leave the current screen at once, without the closing steps of its scene. For error handlers.
namespace Korvex::System {

/// Fades the music out. Every forced jump does this.
void ForceJumpCommon();

/// The reset of the app.
void ForceJumpToTitle();
/// These two show an error dialog first.
void ForceJumpToHome();
void ForceJumpToCareerOnMessage();

void ForceJumpToCareer();
void ForceJumpToCareerBoot();
void ForceJumpToCareerMonth();
void ForceJumpToLoginBonus();
void ForceJumpToChallenge();
void ForceJumpToGacha();
void ForceJumpToDugout();
void ForceJumpToMatching();
void ForceJumpToPvp();
void ForceJumpToTown();
void ForceJumpToDebugTop();
void ForceJumpToServerConnectSetting();

/// These developer scenes are loaded directly, past the scene manager.
void ForceJumpToHttpDebug();
void ForceJumpToRealtimeDebug();

/// Drops the real-time connection; the current scene goes on running.
void ForceJumpToMaintenance();

/// What the forced jumps ask of the features above the scene wiring. The real-time play sets it from a static
/// initialiser; until then there is no connection to drop.
struct Hooks {
    /// Drops the real-time connection, if one is open.
    std::function<void()> resetRealtime;
};
Hooks& Features();

}  // namespace Korvex::System
