#pragma once

#include <cstdint>
#include <string>

#include "src/data/records/ItemRecords.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Panel;
class TextInput;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIDialog;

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

}  // namespace Korvex
