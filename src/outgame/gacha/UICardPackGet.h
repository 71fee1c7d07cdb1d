#pragma once

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

class CardPackGetEffectHelper;
class CardPackRequestManager;
class DialogAnimationHelper;
class UIDiamondShopDialog;
class UIDialog;
class UIPackImmediateConfirm;

/// The screen's own yes/no question: whether to go to the gold shop when the gold is short.
class UICardPackGetConfirmDialog final : public Component {
public:
    void SetDepth(int depth);
    void Open(const std::string& text, Callback<void(bool)> onClose);
    void Close(bool result);
    void OnClickYes();
    void OnClickNo();

private:
    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Button> m_yesButton;
    Ref<Engine::Button> m_noButton;
    Ref<Engine::Label> m_textLabel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Callback<void(bool)> m_onClose;
    bool m_isShow = false;

    REFLECT(UICardPackGetConfirmDialog, Component, m_root, m_panel, m_yesButton, m_noButton, m_textLabel,
            m_dialogAnimationHelper, OnClickYes, OnClickNo)
};

/// Shows a won pack: it flies in with its 3D effect, then a dialog names it. A pack that found a free slot is only
/// announced and OK closes the screen; with the slots full the dialog offers to open it at once for gold or to let
/// it go. The screen never destroys itself: its owner does once `onClose` (or the refusal of an immediate opening)
/// has been heard.
class UICardPackGet final : public Component {
public:
    static constexpr int kDefaultCameraDepth = 9;

    /// `onLimitOut` hears the pack kind that the server offers when it refused to open this one at once.
    void Setup(const CardPackModel& model, bool isMax, Ref<SceneObject> root, Action onClose,
               Callback<void(int)> onLimitOut);
    /// The pack flies into the pocket, the dialog closes, and then `onComplete`.
    void Close(Action onComplete);
    void SetCameraDepth(int depth) { m_cameraDepth = depth; }
    bool IsShowDialog() const { return m_isShowDialog; }

    void OnPushOK();
    void OnPushOpen();
    void OnPushRelese();

    Ref<UICardPackGetConfirmDialog> dialog();
    Ref<UIDiamondShopDialog> diamondShopDialog();
    Ref<CardPackRequestManager> requestManager();
    Ref<UIPackImmediateConfirm> m_ImmediateConfirm();
    Ref<UIDialog> m_UIDialog();

protected:
    void OnDestroyed() override;

private:
    Routine ShowRoutine();
    Routine OpeningRoutine(CardPackModel pack, DrawCharaGachaModel result);
    void GoldCheck();
    void EnableButtons(bool enable);
    void RefreshGold();

    Ref<SceneObject> m_root;
    Ref<SceneObject> m_getPackRoot;
    Ref<SceneObject> m_maxPackRoot;
    Ref<Engine::Label> m_getText;
    Ref<Engine::Label> m_maxGetText;
    Ref<Engine::Label> m_useCountLabel;
    Ref<Engine::Label> m_hasCountLabel;
    Ref<Engine::Button> m_openButton;
    Ref<Engine::Button> m_releseButton;
    Ref<Engine::Sprite> m_bgSprite;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<UICardPackGetConfirmDialog> m_dialog;
    Ref<UIDiamondShopDialog> m_diamondShopDialog;
    Ref<CardPackRequestManager> m_requestManager;
    Ref<UIPackImmediateConfirm> m_ImmediateConfirmCache;
    Ref<UIDialog> m_UIDialogCache;
    Action m_onClose;
    Callback<void(int)> m_OnLimitOut;
    int m_cameraDepth = kDefaultCameraDepth;
    Ref<CardPackGetEffectHelper> m_effectHelper;
    bool m_isShowDialog = false;
    CardPackModel m_card;

    REFLECT(UICardPackGet, Component, m_root, m_getPackRoot, m_maxPackRoot, m_getText, m_maxGetText, m_useCountLabel,
            m_hasCountLabel, m_openButton, m_releseButton, m_bgSprite, m_dialogAnimationHelper, OnPushOK, OnPushOpen,
            OnPushRelese)
};

}  // namespace Korvex
