#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// The combo popup: entered anew it asks the server to judge the order being edited and shows the answer; coming
/// back from a combo's detail it sends nothing and the popup stays as it was.
class DugoutStateCombo final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
    void OnEnd() override;
};

/// One combo's detail over the combo popup.
class DugoutStateComboDetail final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }

    void OnEnter() override;
    void OnEnd() override;
};

}  // namespace Korvex
