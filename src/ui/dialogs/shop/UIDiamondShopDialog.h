/*
 * Pairs a shop row with the dialog that holds the list of such rows. A row keeps its own copy of a
 * product and reports a tap through a callback whose signature matches OnClickBillingProduct, so
 * the button and its product arrive together. Loading and confirming are separate routines, each
 * with a handle in the dialog. Two independent flags tell callers whether a purchase is running or
 * still being checked.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/records/ItemRecords.h"
#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIAgeDialog;
class UIDialog;
class UIListAnimationHelper;
class UIParentalPasswordSettingDialog;
class UIWebViewDialog;

/// One product of the paid-currency shop: its price, the gold it gives and the picture of its place in the list.
class UIDiamondProduct final : public Component {
public:
    // The placeholder takes the row's place: position 3 gives "menu_shop_diamond_3", so a sprite
    // of that name has to exist.
    static constexpr const char* DIAMOND_SPRITE_FORMAT = "menu_shop_diamond_{0}";

    // Init has to follow, since until then the row holds a default product and an empty callback.
    static Ref<UIDiamondProduct> Instantiate(Ref<SceneObject> parent);
    /// `position` counts from 1.
    void Init(Ref<Engine::ScrollView> scrollView, const GoldModel& product, int position,
              Callback<void(Ref<Engine::Button>, GoldModel)> onClick);
    void OnClick();

    const GoldModel& Product() const { return m_billingProduct; }

private:
    Ref<Engine::Label> m_labelPice;
    Ref<Engine::Label> m_labelCount;
    Ref<Engine::Label> m_labelBonusCount;
    Ref<Engine::Label> m_labelBonusDetailCount;
    Ref<Engine::Button> m_buttonProduct;
    Ref<Engine::Sprite> m_DiamondImage;
    GoldModel m_billingProduct;
    // Takes the product by value, so a handler's copy stays good even if the row is destroyed
    // meanwhile.
    Callback<void(Ref<Engine::Button>, GoldModel)> m_onClick;

    REFLECT(UIDiamondProduct, Component, m_labelPice, m_labelCount, m_labelBonusCount, m_labelBonusDetailCount,
            m_buttonProduct, m_DiamondImage, OnClick)
};

/// The paid-currency shop: the server's products, and a purchase through the host's store after the birthday, the
/// parental password and the server's can-purchase check with its spending stopper. Every caller makes a new one,
/// which destroys itself once it has closed.
class UIDiamondShopDialog final : public UIDepthOfField {
public:
    static constexpr int CONTENT_DISP_MAX = 6;
    static constexpr int kDefaultDepth = 1200;

    static Ref<UIDiamondShopDialog> Instantiate(Ref<SceneObject> parent);
    void SetDepth(int depth) override;
    void Open(Action onClosed);
    using UIDepthOfField::Open;
    void Close() override;
    void Show() override;

    void OnClickClose();
    void OnClickBillingProduct(Ref<Engine::Button> button, GoldModel product);
    void ConfirmToBuy(GoldModel product, Action goToBuy);
    // Both strings are references, certain to live only for the call, so work that finishes later
    // needs its own copies.
    void CheckCanPurchase(const std::string& productId, const std::string& password, Action onConfirm);
    void OnCompleted(GoldModel product, bool isSuccess);
    void OnClickPaymentLaw();
    void OnClickCommercialTransactions();
    void OnClickGoldTos();
    void EnableButtons(bool enabled);
    void CloseWebView();
    void Clean() { isBuying = false; }
    // Has the same effect as Clean: it resets the buying flag only, destroys nothing and leaves
    // the checking flag and both routines alone.
    void ClearObjects() { isBuying = false; }

    bool IsBuying() const { return isBuying; }
    bool IsCheckingPurchase() const { return m_checkingPurchase; }
    // Refers to the live list, so don't hold iterators across a change to it.
    const std::vector<Ref<UIDiamondProduct>>& Products() const { return m_uiDiamondProducts; }

    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnLateUpdate() override;

private:
    Routine LoadRoutine();
    // Parameters are values because the routine can outlive the call that started it.
    Routine ConfirmRoutine(GoldModel product, Action goToBuy);
    void BuildList(const std::vector<GoldModel>& products);
    void OnRepositioned();
    void ShowBirthdayCaution();
    void GoToBuy(Ref<Engine::Button> button, GoldModel product);
    Ref<UIDialog> Dialog();
    Ref<UIAgeDialog> AgeDialog();
    Ref<UIParentalPasswordSettingDialog> ParentalDialog();
    Ref<UIWebViewDialog> WebView();
    int ChildDepth() const;

    Ref<UIWebViewDialog> m_webViewDialog;
    Ref<UIDialog> m_dialog;
    Ref<UIAgeDialog> m_uiAgeDialog;
    Ref<UIParentalPasswordSettingDialog> m_parentalDialog;
    std::vector<Ref<Engine::Button>> m_buttons;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<Engine::ScrollView> m_scrollView;
    Ref<Engine::Panel> m_panel;
    bool m_IsSetDepth = false;
    Action m_onClosedAction;
    // The type is only declared here and the class has no destructor of its own, so code that
    // makes the compiler generate one needs the helper's full definition.
    std::unique_ptr<UIListAnimationHelper> m_uiListAnimationHelper;
    bool m_IsDialogOpen = false;
    std::vector<GoldModel> m_billingProducts;
    Ref<Engine::Grid> m_diamondProductGrid;
    bool m_CanPurcaseGold = false;
    std::vector<Ref<UIDiamondProduct>> m_uiDiamondProducts;
    bool m_destroyWebView = false;
    bool m_checkingPurchase = false;
    bool isBuying = false;
    RoutineHandle m_Loading;
    RoutineHandle m_Confirming;

    // Names here must match the members, so rename both together.
    REFLECT(UIDiamondShopDialog, UIDepthOfField, m_buttons, m_dialogAnimationHelper, m_scrollView, m_panel,
            m_diamondProductGrid, OnClickClose, OnClickPaymentLaw, OnClickCommercialTransactions, OnClickGoldTos)
};

}  // namespace Korvex
