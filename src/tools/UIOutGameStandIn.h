#pragma once

#include <memory>

#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class UICharaDetail;
class UIDiamondShopDialog;
class UIGoldExchanger;
class UIItemShop;

/// The developers' way to the common screens of the out-game scenes before those scenes exist: the card detail view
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

protected:
    void Initialize() override;

private:
    void OpenDetail(std::shared_ptr<CardList> cards);

    Ref<SceneObject> m_ScreenRoot;
    Ref<UICharaDetail> m_Detail;
    Ref<UIDiamondShopDialog> m_DiamondShop;
    Ref<UIItemShop> m_ItemShop;
    Ref<UIGoldExchanger> m_GoldExchanger;
    bool m_Requesting = false;

    REFLECT(UIOutGameStandIn, KuiPanel, m_ScreenRoot, OnPushOpen, OnPushClose, OnPushCardDetail, OnPushDiamondShop,
            OnPushItemShop, OnPushGoldExchanger)
};

}  // namespace Korvex
