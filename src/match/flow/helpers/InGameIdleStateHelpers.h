#pragma once

#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

/// The wait before a pitch, common to both sides: every character and match service is made ready for a new pitch
/// on entry, and the computer pitcher may pitch only while the state lasts.
class InGameIdleStateHelperBase : public DirectorStateHelper {
public:
    void OnEnter() override;
    /// The computer pitcher may no longer pitch. The base step is empty and not run.
    void OnExit() override;

protected:
    explicit InGameIdleStateHelperBase(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    /// Hands the batter and the pitcher to their drivers, and every other body to the computer.
    static void SetControls(GameCharacterController::ControlState batter,
                            GameCharacterController::ControlState pitcher);
};

/// The idle wait of a batting phase: the user (or the computer, in manager play) bats, the computer or the peer
/// pitches.
class InGameBattingIdleStateHelper final : public InGameIdleStateHelperBase {
public:
    explicit InGameBattingIdleStateHelper(Ref<StateBase> owner) : InGameIdleStateHelperBase(owner) {}

    bool IsCheeringChanceThemeEnabled() const override { return true; }
    void OnEnter() override;

    /// Hands each body to the user, the computer or the peer for this pitch.
    void SetupPlayersControl();
    /// During a replay the recorded inputs are played by the computer on both sides.
    void ReplayDataSetting();
};

/// The idle wait of a pitching phase, the mirror of the batting one.
class InGamePitchingIdleStateHelper final : public InGameIdleStateHelperBase {
public:
    explicit InGamePitchingIdleStateHelper(Ref<StateBase> owner) : InGameIdleStateHelperBase(owner) {}

    void OnEnter() override;

    void SetupPlayersControl();
    void ReplayDataSetting();
};

/// Runs between two pitches of one at-bat: applies a pending step-in change, clears effects and writes the
/// checkpoint from which the match resumes.
class InGameNextPitchStateHelper final : public DirectorStateHelper {
public:
    explicit InGameNextPitchStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    void OnEnter() override;

    void SetupEffect();
    void SetupCharacters();
    void SetupUI();
};

}  // namespace Korvex
