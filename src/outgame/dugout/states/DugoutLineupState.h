#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// The lineup popup over the order: the order screen and its footers make way for it while it is open.
class DugoutStateLineup final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
    void OnEnd() override;
};

}  // namespace Korvex
