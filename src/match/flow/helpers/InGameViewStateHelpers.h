#pragma once

#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

/// One-shot set-up of the controls and the camera of an at-bat in which the user bats.
class InGameBattingInitStateHelper final : public DirectorStateHelper {
public:
    explicit InGameBattingInitStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    void OnEnter() override;
};

/// One-shot set-up of an at-bat in which the user fields: pitching camera, touch pad, catcher and umpire shown,
/// batting settings reset.
class InGamePitchingInitStateHelper final : public DirectorStateHelper {
public:
    explicit InGamePitchingInitStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    void OnEnter() override;

    void SetupUI();
    void SetupCharacters();
    void SetupSettings();
};

/// The view set-up shared by both sides: the pair at the plate posed, panels laid out, strike zone and skills
/// prepared, and the resumed match's first set-up marked done.
class InGameViewStateHelperBase : public DirectorStateHelper {
public:
    void OnEnter() override;

protected:
    explicit InGameViewStateHelperBase(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}
};

/// The batting view: records the replay's random state, sets the batting camera and lays out the batting panels.
class InGameBattingViewStateHelper final : public InGameViewStateHelperBase {
public:
    explicit InGameBattingViewStateHelper(Ref<StateBase> owner) : InGameViewStateHelperBase(owner) {}

    bool IsCheeringChanceThemeEnabled() const override { return true; }
    void OnEnter() override;
    /// Clears the batting-view set-up marks, so that the next at-bat sets the view up again.
    void OnExit() override;

    /// The batting controls show only when the user bats live.
    static void SetupUI();
};

/// The pitching view: records the replay's random state and shows the pitching panel only when the user pitches live.
class InGamePitchingViewStateHelper final : public InGameViewStateHelperBase {
public:
    explicit InGamePitchingViewStateHelper(Ref<StateBase> owner) : InGameViewStateHelperBase(owner) {}

    void OnEnter() override;
    void OnExit() override;

    static void SetupUI();
};

}  // namespace Korvex
