#pragma once

#include <memory>

#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class UICharaDetail;
class UIDiamondShopDialog;
class UIGoldExchanger;
class UIItemShop;
class UIParentalPasswordSettingDialog;

/// The developers' way to the common screens of the out-game scenes straight from the top menu: the card detail view
/// over the user's cards, as the dugout opens it, the paid-currency shop, the item shop and the gold exchanger. It
/// stands in for the dugout's manager and screen registry while the detail view is open.
class UIOutGameStandIn final : public KuiPanel {
public:
    void OnPushOpen();
    void OnPushClose();
    void OnPushCardDetail();
    void OnPushDiamondShop();
    void OnPushItemShop();
    void OnPushGoldExchanger();
    /// What the option dialog offers: the parental password and the spending stopper.
    void OnPushParentalPassword();
    void OnPushStopper();

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    void OpenDetail(std::shared_ptr<CardList> cards);
    /// The user's jewels, money and tickets, as the client now knows them.
    void ShowBalances();
    void OnUserUpdated(std::shared_ptr<UserModel> user, bool isDebug);

    Ref<SceneObject> m_ScreenRoot;
    Ref<Engine::Label> m_Jewels;
    Ref<Engine::Label> m_Money;
    Ref<Engine::Label> m_Tickets;
    Ref<UICharaDetail> m_Detail;
    Ref<UIDiamondShopDialog> m_DiamondShop;
    Ref<UIItemShop> m_ItemShop;
    Ref<UIGoldExchanger> m_GoldExchanger;
    Ref<UIParentalPasswordSettingDialog> m_Parental;
    bool m_Requesting = false;
    bool m_Listening = false;

    REFLECT(UIOutGameStandIn, KuiPanel, m_ScreenRoot, m_Jewels, m_Money, m_Tickets, OnPushOpen, OnPushClose,
            OnPushCardDetail, OnPushDiamondShop, OnPushItemShop, OnPushGoldExchanger, OnPushParentalPassword,
            OnPushStopper)
};

}  // namespace Korvex
