#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// Fades from the order screen to the power-up target list and passes the request on.
class DugoutStatePowerUpEnter final : public DugoutCommonState {
public:
    void OnEnter() override;
};

/// The target list is usable; it waits for a tap on a player or a button.
class DugoutStatePowerUp final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }
};

/// Leaves the target list; asked for itself, it leaves the dugout.
class DugoutStatePowerUpEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
};

/// Fades in the material selection of the selected target and passes the request on.
class DugoutStatePowerUpSelectEnter final : public DugoutCommonState {
public:
    void OnEnter() override;
};

/// The material selection is usable.
class DugoutStatePowerUpSelect final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
};

/// Leaves the material selection, dropping the choice.
class DugoutStatePowerUpSelectEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
};

}  // namespace Korvex
