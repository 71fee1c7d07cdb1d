#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/data/records/ItemRecords.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Panel;
class ScrollView;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class UIGoldExchangerDialog;
class UIGoldExchangerItem;
class DialogAnimationHelper;
class UIDialog;
class UIListAnimationHelper;

/// The footer's exchange screen: the server's offers, bought with money, and the three career tickets owned. The
/// tickets of the higher difficulties stay locked until a career has been played on the one below. Rows are pooled
/// for the life of the exchanger; row i always shows offer i.
class UIGoldExchanger final : public Component {
public:
    static constexpr float kRowPitch = 170;
    static constexpr int kListCapacity = 20;

    static Ref<UIGoldExchanger> Instantiate(Ref<SceneObject> parent);
    /// Whether the offer is locked for a user who has played these careers, easiest first.
    static bool IsLocked(uint32_t itemId, const std::vector<int>& careerPlayCountList);

    void SetDepth(int depth);
    bool IsShow() const { return m_isShow; }
    void Open(Action onClose);
    void Close();
    void OnPushBackKey();
    void OnPushItem(int index);
    void RefreshData();
    void RefreshTicketCount();
    void ClearItemList(Ref<SceneObject> parent);
    Ref<UIGoldExchangerItem> GetItem(int index);

    const std::vector<ShopItemModel>& Items() const { return m_itemList; }
    Ref<UIGoldExchangerDialog> QuantityDialog() const { return m_uiGoldExchangerDialog; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetupData(const std::vector<ShopItemModel>& list);
    void OnUserUpdated(std::shared_ptr<UserModel> user, bool isDebug);
    Ref<UIDialog> Dialog();

    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Panel> m_scrollPanel;
    Ref<AppUITexture> m_backTexture;
    Ref<Engine::ScrollView> m_scrollView;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    std::vector<Ref<Engine::Label>> m_TicketLabels;
    std::vector<Ref<AppUITexture>> m_TicketTextures;
    int m_viewCount = 0;
    std::vector<ShopItemModel> m_itemList;
    std::vector<Ref<UIGoldExchangerItem>> m_itemPool;
    std::unique_ptr<UIListAnimationHelper> m_slideAnimationHelper;
    Action m_onClose;
    Ref<UIDialog> m_uiDialog;
    Ref<UIGoldExchangerDialog> m_uiGoldExchangerDialog;
    bool m_isShow = false;
    bool m_Listening = false;

    REFLECT(UIGoldExchanger, Component, m_root, m_panel, m_scrollPanel, m_backTexture, m_scrollView,
            m_dialogAnimationHelper, m_TicketLabels, m_TicketTextures, OnPushBackKey)
};

}  // namespace Korvex
