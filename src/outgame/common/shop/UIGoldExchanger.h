#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/data/records/ItemRecords.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextInput;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIDialog;
class UIListAnimationHelper;

/// One offer of the gold exchanger: the item's picture, name, description and price, and a cover while it is locked.
class UIGoldExchangerItem final : public KuiObject {
public:
    static constexpr float Height = 170;
    static constexpr const char* Identifier = "m";
    static constexpr const char* LockLabelFormat = "text_{0}";

    void SetData(const ShopItemModel& data, bool isDisable);
    void SetupIcon(uint8_t itemType, uint32_t itemId);
    void SetupLockLabel(uint32_t id);
    void Visible();
    void Hidden();
    /// Adds `handler` to the row button's clicks.
    void SetOnPushItem(Action handler);

protected:
    void Initialize() override {}

private:
    Ref<Engine::Widget> m_rootWidget;
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_directionLabel;
    Ref<Engine::Label> m_priceLabel;
    Ref<Engine::Sprite> m_limitSprite;
    Ref<AppUITexture> m_iconTexture;
    Ref<Engine::Button> m_itemButton;
    Ref<SceneObject> m_lockRoot;
    Color m_enableColor{1, 1, 1, 1};
    Color m_disableColor{1, 0.35f, 0.35f, 1};

    REFLECT(UIGoldExchangerItem, KuiObject, m_rootWidget, m_nameLabel, m_directionLabel, m_priceLabel, m_limitSprite,
            m_iconTexture, m_itemButton, m_lockRoot, m_enableColor, m_disableColor)
};

/// The quantity of one offer: plus and minus with a hold that repeats faster the longer it lasts, or a typed number,
/// clamped to what the money pays for and to the most that may be owned; then the purchase.
class UIGoldExchangerDialog final : public Component {
public:
    static constexpr const char* SizeIdentifier = "l";
    static constexpr float kRepeatSeconds = 0.15f;
    NESTED_ENUM(ButtonPressState, int, None, Plus, Minus)

    static Ref<UIGoldExchangerDialog> Instantiate(Ref<SceneObject> parent);
    /// The step of a hold whose steps so far sum to `sum`.
    static int RepeatStep(int sum);
    /// The quantity after clamping, for `owned` pieces held and `maxBuy` that the money pays for.
    static int ClampAmount(int amount, int maxBuy, int owned, int maxCount);

    void SetDepth(int depth);
    void Open(const ShopItemModel& item, Action onClose);
    void Setup(const ShopItemModel& item);
    void Close();
    bool IsOpen() const { return m_isOpenDialog; }
    int Amount() const { return m_amount; }

    void OnChangeAmountValue();
    void OnPushPlus();
    void OnPushMinus();
    void AddAmountVelue(int add);
    void OnSubmitInput();
    void OnPushExecute();
    void OnPushCancel();
    std::string GetShopItemName() const;
    void SendBuyRequest(const ShopItemModel& data, int amount);
    ButtonPressState GetButtonPressState() const;

    void OnFrame() override;

private:
    int64_t Money() const;
    Ref<UIDialog> Dialog();
    void RepeatStepOnce(ButtonPressState state);

    Ref<Engine::Panel> m_panel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<Engine::Label> m_titleLabel;
    Ref<Engine::Label> m_directionLabel;
    Ref<AppUITexture> m_iconTexture;
    Ref<Engine::Label> m_attentionLabel;
    Ref<Engine::Label> m_amountCountLabel;
    Ref<Engine::Button> m_plusButton;
    Ref<Engine::Button> m_minuslButton;
    Ref<Engine::Button> m_executeButton;
    Ref<SceneObject> m_executeMask;
    Ref<Engine::Button> m_cancelButton;
    Ref<Engine::Label> m_useGoldLabel;
    Ref<Engine::Label> m_hasGoldLabel;
    Color m_enableColor{1, 1, 1, 1};
    Color m_disableColor{1, 0.35f, 0.35f, 1};
    Ref<Engine::TextInput> m_input;
    Ref<UIDialog> m_uiDialog;
    bool m_isOpenDialog = false;
    bool m_isSendBuyRequest = false;
    ShopItemModel m_shopItemData;
    bool m_hasItem = false;
    int m_amount = 1;
    int m_maxBuyAmountCount = 1;
    int m_hasAmountCount = 0;
    Action m_onClose;
    float m_buttonPressTime = 0;
    bool m_isPressChangeAmount = false;
    int m_isPressChangeAmountAfterFrameCount = 0;
    int m_isPressChangeCount = 0;

    REFLECT(UIGoldExchangerDialog, Component, m_panel, m_dialogAnimationHelper, m_titleLabel, m_directionLabel,
            m_iconTexture, m_attentionLabel, m_amountCountLabel, m_plusButton, m_minuslButton, m_executeButton,
            m_executeMask, m_cancelButton, m_useGoldLabel, m_hasGoldLabel, m_enableColor, m_disableColor, m_input,
            OnPushPlus, OnPushMinus, OnSubmitInput, OnPushExecute, OnPushCancel)
};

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
