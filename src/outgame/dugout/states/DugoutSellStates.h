#pragma once

#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

class UIDialog;
class UIDugoutSellCheck;

/// Fades from the order screen to the sell list and passes the request on.
class DugoutStateSellEnter final : public DugoutCommonState {
public:
    void OnEnter() override;
};

/// The sell list is usable.
class DugoutStateSell final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
};

/// Asks the server what the chosen players bring, from the sell list or for the one player of a card detail, and
/// shows the quote; an error goes back to where the player came from.
class DugoutStateSellCheck final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
    void OnExit() override;

private:
    Ref<UIDugoutSellCheck> m_Popup;
};

/// Sells, then shows what the sale brought; from the list it returns to the list, from a card detail to the order.
class DugoutStateSellExecute final : public DugoutCommonState {
public:
    bool IsEnableUI() const override { return true; }
    bool IsEnableHistory() const override { return true; }

    void OnEnter() override;
    void OnExit() override;

    /// "[001f79]3人の選手を\n[f20739]12000ゴールド[-]で売却しました。"
    static std::string ResultMessage(int count, int money);

private:
    void OnSold(bool fromList, size_t count, int money);

    Ref<UIDialog> m_Dialog;
};

/// Fades out and returns to the order screen, whatever was asked for.
class DugoutStateSellEnd final : public DugoutCommonState {
public:
    void OnEnter() override;
};

}  // namespace Korvex
