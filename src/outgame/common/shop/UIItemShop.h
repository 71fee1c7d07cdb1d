/*
 * Declares the shop panel and its list rows. A row keeps a copy of its item and hands it over
 * through a callback when tapped; the panel holds the chosen item, the current state and the
 * callbacks of whoever opened it. SetData starts a full purchase and SetupEffect only its result,
 * and both report back through End. Closing from the list hides the shop without running either
 * callback.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/data/records/ItemRecords.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIDiamondShopDialog;
class UIDialog;
class UIWebViewDialog;

/// One row of the item shop: the item's picture, name, price and description.
class UIItemListItem final : public UIItemBase {
public:
    // Also activates the row and enables its button; `onPush` receives a copy of the model on a
    // tap.
    void SetData(const ItemModel& model, Callback<void(ItemModel)> onPush);
    void OnPush();

    void OnCreated() override;

private:
    Ref<AppUITexture> m_ItemTexture;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_NumLabel;
    Ref<Engine::Label> m_DiscriptionLabel;
    Callback<void(ItemModel)> m_OnPush;
    ItemModel m_Model;
    Ref<Engine::Button> m_Button;

    REFLECT(UIItemListItem, UIItemBase, m_ItemTexture, m_NameLabel, m_NumLabel, m_DiscriptionLabel, OnPush)
};

/// The item shop of the card-pack boost, bought with paid gold: a list page, a detail page with the balance, a
/// confirmation, the purchase and its result, an effect with a jingle when the boost starts or a message with its
/// remaining count when it was running. With too little gold it offers the paid-currency shop. The present box uses
/// the result alone, through `SetupEffect`.
class UIItemShop final : public KuiPanel {
public:
    // The usual way is None, List, Main, Confirm, then Effect for a first boost or EffectDialog
    // for a running one, and None again through Hide. Cancel steps back from Confirm to Main and
    // from Main to List.
    NESTED_ENUM(State, int, None, List, Main, Confirm, Effect, EffectDialog)

    static constexpr const char* FORMAT_CONFIRM = "vuzeジュエル{0}個で\n{1}を購入します。\nよろしいですか？";

    static Ref<UIItemShop> Instantiate(Ref<SceneObject> parent);

    // `onUse` runs when a result has been shown and accepted, not when the shop is merely closed.
    // `depth` becomes the panel's own depth, and the boxes are placed above it.
    void SetData(Action onUse, int depth);
    void SetupEffect(int itemId, bool isFirstUse, Action onComplete);
    void Show() override;
    void Hide() override;
    // Plays the list's closing animation before hiding, whereas Hide takes effect at once.
    void Close();
    void End();

    void OnPushListCloseButton();
    void OnPushMainOkButton();
    void OnPushMainCancelButton();
    void OnPushConfirmOkButton();
    void OnPushConfirmCancelButton();
    void OnPushEffectOK();
    void OnClickPaymentLaw();
    void OnClickCommercialTransactions();
    void OnClickGoldTos();
    void EnableButtons(bool enabled);

    State CurrentState() const { return m_State; }

protected:
    void Initialize() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void SetState(State state);
    void SetDataMain(ItemModel model);
    void PlayEffect();
    Ref<UIDialog> Dialog();
    Ref<UIWebViewDialog> WebView();
    void CloseWebView();
    void ShowGold(const Ref<Engine::Label>& label) const;

    Ref<DialogAnimationHelper> m_HelperList;
    Ref<SceneObject> m_ListRoot;
    std::vector<Ref<Engine::Button>> m_ListButtons;
    Ref<Engine::Grid> m_ListItemGrid;
    // Set when the web view reports its closing; OnLateUpdate then destroys the view and clears
    // this.
    bool m_DestroyWebView = false;
    Ref<DialogAnimationHelper> m_HelperMain;
    Ref<SceneObject> m_MainRoot;
    Ref<AppUITexture> m_MainTexture;
    Ref<Engine::Label> m_MainNameLabel;
    Ref<Engine::Label> m_MainDescLabel;
    Ref<Engine::Label> m_MainPriceLabel;
    Ref<Engine::Label> m_MainUserNumLabel;
    Ref<SceneObject> m_MainEffectRoot;
    Ref<Engine::Button> m_MainOkButton;
    Ref<Engine::Button> m_MainCancelButton;
    Ref<DialogAnimationHelper> m_HelperConfirm;
    Ref<SceneObject> m_ConfirmRoot;
    Ref<Engine::Label> m_ConfirmDescLabel;
    Ref<Engine::Label> m_ConfirmUserNumLabel;
    Ref<Engine::Button> m_ConfirmOkButton;
    Ref<Engine::Button> m_ConfirmCancelButton;
    Ref<SceneObject> m_EffectRoot;
    Ref<Engine::Sprite> m_SampleSprite;
    Ref<SceneObject> m_FadeRoot;
    Ref<SceneObject> m_Mask;
    Action m_OnUse;
    // Empty until a row is tapped for an item that may still be bought.
    std::optional<ItemModel> m_CurrentItem;
    // The instance of the first-use effect, owned by the shop: End destroys it, or OnDestroyed if
    // the shop goes first.
    Ref<SceneObject> m_effect;
    std::vector<Ref<UIItemListItem>> m_ItemList;
    // Set by SetupEffect and emptied by End just before it is called.
    Action m_onCompleteEffect;
    // True when no boost was running before the purchase, which selects the effect instead of the
    // message.
    bool m_IsFirstUse = false;
    Ref<UIDialog> m_dialog;
    Ref<UIDiamondShopDialog> m_diamondShopDialog;
    // True while the shop owes the tutorial its arrow: set in Show, paid back in Hide.
    bool m_isTutorialArrowEnable = false;
    Ref<UIWebViewDialog> m_WebViewDialog;
    State m_State = State::None;

    REFLECT(UIItemShop, KuiPanel, m_HelperList, m_ListRoot, m_ListButtons, m_ListItemGrid, m_HelperMain, m_MainRoot,
            m_MainTexture, m_MainNameLabel, m_MainDescLabel, m_MainPriceLabel, m_MainUserNumLabel, m_MainEffectRoot,
            m_MainOkButton, m_MainCancelButton, m_HelperConfirm, m_ConfirmRoot, m_ConfirmDescLabel,
            m_ConfirmUserNumLabel, m_ConfirmOkButton, m_ConfirmCancelButton, m_EffectRoot, m_SampleSprite, m_FadeRoot,
            m_Mask, OnPushListCloseButton, OnPushMainOkButton, OnPushMainCancelButton, OnPushConfirmOkButton,
            OnPushConfirmCancelButton, OnPushEffectOK, OnClickPaymentLaw, OnClickCommercialTransactions, OnClickGoldTos)
};

}  // namespace Korvex
