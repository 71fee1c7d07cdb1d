#pragma once

#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class CardPackRequestManager;
class DialogAnimationHelper;
class UICardPackUseDiamondConfirmDialog;
class UIDiamondShopDialog;
class UIDialog;

/// Hires one limited scout man into a free opener slot, or ten at once in the bulk form, for gold; in the scouting
/// tutorial the first one is free. The gold is checked before anything is sent: when it is short the dialog offers
/// the gold shop, otherwise it asks for a confirmation. It closes with true when scout men were added or the pack
/// data were reloaded.
class UICardPackScoutAddDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UICardPackScoutAddDialog";
    static constexpr int kSingleHeight = 910;
    static constexpr int kBulkHeight = 1050;
    static constexpr int kBulkCount = 10;

    void SetDepth(int depth);
    void Open(std::vector<int> addOrderNumbers, Callback<void(bool)> onClose, bool isBulkView, bool isTutorial,
              Action onReset, int packId);
    /// The bulk form's ten-scout button is the object named "Ten".
    void OnClickOk(Ref<Component> sender);
    void OnClickClose();
    void Close(bool addTable);
    void AddScoutManSingle();
    void AddScoutManMulti();
    void DialogResult(bool result);
    void DialogResultMulti(bool result);
    void DialogResultTutorial();
    void SetOnUpdateStatusHeader(Action action) { m_onUpdateStatusHeader = std::move(action); }
    void SetOnUpdateScoutCount(Action action) { OnUpdateScoutCount = std::move(action); }

    Ref<UICardPackUseDiamondConfirmDialog> useDiamondConfirmDialog();
    Ref<UIDiamondShopDialog> diamondShopDialog();
    Ref<UIDialog> dialog();
    bool isShow() const { return m_isShow; }
    bool isBulkView() const { return m_IsBulkView; }
    const std::vector<int>& addOrderNumbers() const { return m_AddOrderNumbers; }

private:
    /// Asks to buy scout men for the price in gold, through the shop when the user has too little, and hands the
    /// answer to `onAnswer`; in the tutorial, adds them at once.
    void AskToAddScoutMen(int price, void (UICardPackScoutAddDialog::*onAnswer)(bool));
    /// After a yes, with scout men to add, the pack requests; none otherwise, with the buttons back on after a no.
    Ref<CardPackRequestManager> RequestsOnYes(bool result);
    void OfferShop();
    void RefreshAfterPurchase();
    void EnableButtons(bool enabled);
    /// Reads the pack data again, then runs the reset action once and closes with true.
    void Reload();

    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Button> m_okButton;
    Ref<Engine::Button> m_closeButton;
    Ref<Engine::Label> m_openDiamond;
    Ref<Engine::Label> m_diamondCount;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<AppUITexture> m_ScoutTexture;
    Ref<Engine::Sprite> m_BaseSprite;
    Ref<Engine::Label> m_titleLabel;
    Ref<Engine::Label> m_subTitleLabel;
    Ref<Engine::Label> m_attentionLabel;
    Ref<SceneObject> m_SingleScoutObj;
    Ref<SceneObject> m_MultiScoutObj;
    Ref<SceneObject> m_Scout1MaskObj;
    Ref<SceneObject> m_Scout10MaskObj;
    Ref<Engine::Label> m_multiScou1Label;
    Ref<Engine::Label> m_multiScou10Label;
    Ref<Engine::Button> m_multiScoutCancelButton;
    Action m_onUpdateStatusHeader;
    Action OnUpdateScoutCount;
    bool m_IsBulkView = false;
    bool m_isTutorial = false;
    Ref<UICardPackUseDiamondConfirmDialog> m_useDiamondConfirmDialog;
    Ref<UIDiamondShopDialog> m_diamondShopDialog;
    Ref<UIDialog> m_dialog;
    std::vector<int> m_AddOrderNumbers;
    Callback<void(bool)> m_onClose;
    Action m_onReset;
    bool m_isShow = false;
    int m_PackId = 0;

    REFLECT(UICardPackScoutAddDialog, Component, m_root, m_panel, m_okButton, m_closeButton, m_openDiamond,
            m_diamondCount, m_dialogAnimationHelper, m_ScoutTexture, m_BaseSprite, m_titleLabel, m_subTitleLabel,
            m_attentionLabel, m_SingleScoutObj, m_MultiScoutObj, m_Scout1MaskObj, m_Scout10MaskObj, m_multiScou1Label,
            m_multiScou10Label, m_multiScoutCancelButton, OnClickOk, OnClickClose)
};

/// Adds one more pack slot for gold, with the same gold check and confirmation; closes with true when it was added.
class UICardPackAddPackDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UICardPackAddPackDialog";
    /// The dialog stands this far above the depth it is given.
    static constexpr int kDepthBand = 1000;

    void SetDepth(int depth);
    void Open(Callback<void(bool)> onClose);
    void OnClickOk();
    void OnClickClose();
    void Close(bool addTable);
    void DialogResult(bool result);

    Ref<UICardPackUseDiamondConfirmDialog> useDiamondConfirmDialog();
    Ref<UIDiamondShopDialog> diamondShopDialog();
    Ref<UIDialog> dialog();
    bool isShow() const { return m_isShow; }

private:
    void EnableButtons(bool enabled);

    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Button> m_okButton;
    Ref<Engine::Button> m_closeButton;
    Ref<Engine::Label> m_openDiamond;
    Ref<Engine::Label> m_diamondCount;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<UICardPackUseDiamondConfirmDialog> m_useDiamondConfirmDialog;
    Ref<UIDiamondShopDialog> m_diamondShopDialog;
    Ref<UIDialog> m_dialog;
    Callback<void(bool)> m_onClose;
    bool m_isShow = false;

    REFLECT(UICardPackAddPackDialog, Component, m_root, m_panel, m_okButton, m_closeButton, m_openDiamond,
            m_diamondCount, m_dialogAnimationHelper, OnClickOk, OnClickClose)
};

}  // namespace Korvex
