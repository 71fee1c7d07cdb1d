#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// Fades in, shows the top screen with the shared footer and status header, and passes the request on.
class DugoutStateTopEnter final : public DugoutCommonState {
public:
    void OnEnter() override;

private:
    void OnFadeIn();
};

/// The top screen is usable.
class DugoutStateTop final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }
};

/// Passes the request on and fades out; hides the top screen, the shared footer and the status header on leaving.
class DugoutStateTopEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnEnd() override;
};

}  // namespace Korvex
