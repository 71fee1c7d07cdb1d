#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Button;
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIDialog;
class UIDiamondShopDialog;

/// The dialog that ends every starter's rest for an item bought with paid currency, with the way to the shop when
/// the currency owned falls short. Its buttons are named "Ok" and "Cancel".
class UIPvpStarterRecover final : public Component {
public:
    NESTED_ENUM(DialogResult, int32_t, Yes = 0, No = 1)

    /// A new dialog from its template under `parent`; none when the template is missing.
    static Ref<UIPvpStarterRecover> InstantiateUIPvpStarterRecover(Ref<SceneObject> parent);

    /// Offers the item at `refreshItemGold`; `onResult` tells whether it was used.
    void Open(int refreshItemGold, Callback<void(DialogResult)> onResult);
    void OnClickButton(Ref<Component> sender);
    /// The paid currency owned, shown again.
    void UpdateGold();
    void ActiveButtons(bool isActive);
    void ExecuteRecover();
    void Close(DialogResult dialogResult);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<Engine::Label> m_BuyDiamondLabel;
    Ref<Engine::Label> m_HaveDiamondLabel;
    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<AppUITexture> m_OxygenCapsuleTexture;
    Ref<Engine::Panel> m_Panel;
    Ref<UIDialog> m_Dialog;
    Ref<UIDiamondShopDialog> m_DiamondShopDialog;
    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    int m_RefreshItemGold = 0;
    Callback<void(DialogResult)> m_OnResult;

    REFLECT(UIPvpStarterRecover, Component, m_BuyDiamondLabel, m_HaveDiamondLabel, m_Buttons, m_OxygenCapsuleTexture,
            OnClickButton)
};

}  // namespace Korvex
