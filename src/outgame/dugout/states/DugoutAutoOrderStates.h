#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// The auto-order popup is open; neither auto-order state enters the history, so Back returns to the order.
class DugoutStateAutoOrder final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }

    void OnEnter() override;
    void OnEnd() override;
};

/// Asks the server for an order by the chosen rule and takes it as an unsaved edit of the current deck.
class DugoutStateAutoOrderExecute final : public DugoutCommonState {
public:
    void OnEnter() override;

private:
    void OnComplete();
};

}  // namespace Korvex
