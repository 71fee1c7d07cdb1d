#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// Shows the background on leaving, asks the order screen for the scene's first page and goes on to the scene's start
/// state.
class DugoutStateReady final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnEnd() override;
};

/// Leaves the dugout for the previous scene.
class DugoutStateReturen final : public DugoutCommonState {
public:
    void OnEnter() override;
};

/// Exchanges the two players chosen on the order screen on its way back to the state before it, and animates the
/// swap.
class DugoutStateChange final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnEnd() override;

private:
    void ExecuteExchange();
};

/// Opens the card detail view of the selected player and passes the request on.
class DugoutStateDetailEnter final : public DugoutCommonState {
public:
    void OnEnter() override;

private:
    void OpenDetail();
};

/// The card detail view is open.
class DugoutStateDetail final : public DugoutCommonState {
public:
    bool IsEnableHistory() const override { return true; }
};

/// Closes the card detail view and the shared footer, and passes the request on.
class DugoutStateDetailEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
};

}  // namespace Korvex
