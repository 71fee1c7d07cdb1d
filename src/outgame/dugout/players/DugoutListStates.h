#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

/// Fades the player book in with its header and the book half of the order footer, then passes the request on.
class DugoutStateDirectoryEnter final : public DugoutCommonState {
public:
    void OnEnter() override;

private:
    void OnFadeIn();
};

/// The player book is in use.
class DugoutStateDirectory final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }
};

/// Leaves the book: back to the scene it was opened from when asked for itself, else on to the state requested.
class DugoutStateDirectoryEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnEnd() override;
};

/// A step back to the state before.
class DugoutStateDirectoryRequest final : public DugoutCommonState {
public:
    void OnEnter() override;
};

/// The sort popup of the dugout's own lists.
class DugoutStateSort final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    void OnEnter() override;
    void OnEnd() override;
};

/// The player book's sort popup.
class DugoutStateDirectorySort final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    void OnEnter() override;
    void OnEnd() override;
};

}  // namespace Korvex
