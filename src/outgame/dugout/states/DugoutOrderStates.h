#pragma once

#include <functional>

#include "src/outgame/dugout/states/DugoutCommonState.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {
class DugoutUI;
}

namespace Korvex {

/// Fades in, shows the order screen, its parts and footer, opens the shared footer and passes the request on.
class DugoutStateOrderEnter final : public DugoutCommonState {
public:
    void OnEnter() override;

private:
    void OnFadeIn();
    void ShowScreens(DugoutUI& ui);
};

/// The order screen is usable. Leaving it with unsaved changes asks first: leaving the dugout goes through
/// `OrderReset`, and power-up or selling discard the changes on a Yes.
class DugoutStateOrder final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
    void Finish(State next) override;
    using DugoutCommonState::Finish;

    /// On Yes: tells that the saved order is back, restores it and then runs `onComplete`.
    void OnCloseDialog(UIDialog::Result result, State state, std::function<void()> onComplete);

private:
    void TutorialStep();
};

/// A passage out of the order screen; entered for its own value it leaves the dugout.
class DugoutStateOrderEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnEnd() override;
};

/// Asks whether to discard the changes: Yes restores the saved order and leaves the dugout, No goes back.
class DugoutStateOrderReset final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnCloseDialog(UIDialog::Result result);
};

/// The order confirmation popup is open.
class DugoutStateOrderConfirm final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }

    void OnEnter() override;
    void OnEnd() override;
};

/// Saves the changes on the server and goes back.
class DugoutStateOrderExecute final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OrderExecute();
};

/// Asks whether to save: Yes opens the confirmation, No goes back.
class DugoutStateOrderModifiedSave final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnCloseDialog(UIDialog::Result result);
};

}  // namespace Korvex
