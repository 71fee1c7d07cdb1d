#pragma once

#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIWebViewDialog;

/// Asks before a won pack is opened at once for gold: it states the price and links to the help page about it. It
/// checks no gold and sends nothing; the screen that opens it does both.
class UIPackImmediateConfirm final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/UIPackImmediateConfirm";

    /// Under `parent`, at its origin.
    static Ref<UIPackImmediateConfirm> Instantiate(Ref<SceneObject> parent);

    void SetData(int useGold, Action onYes, Action onNo);
    void Show() override;
    /// Closes; once closed the help page marked for it goes, `onNo` is heard and the panel hides.
    void Hide() override;
    void OnClickYes();
    void OnClickNo();
    void OnClickAboutImmediateOpen();
    void CloseWebView();
    void EnableButtons(bool enabled);
    bool IsOpen() const { return m_isOpenFlag; }
    Ref<UIWebViewDialog> WebViewDialog();

protected:
    void Initialize() override;
    void OnLateFrame() override { DestroyWebView(); }
    void OnDestroyed() override { DestroyWebView(); }

private:
    void DestroyWebView();

    Ref<Engine::Button> m_YesButton;
    Ref<Engine::Button> m_NoButton;
    Ref<Engine::Label> m_DescLabel;
    bool m_isOpenFlag = false;
    Ref<DialogAnimationHelper> m_DialogAnimHelper;
    Action m_OnYesAction;
    Action m_OnNoAction;
    std::vector<Ref<Engine::Button>> m_ListButtons;
    bool m_DestroyWebView = false;
    Ref<UIWebViewDialog> m_WebViewDialog;

    REFLECT(UIPackImmediateConfirm, KuiPanel, m_YesButton, m_NoButton, m_DescLabel, m_ListButtons, OnClickYes,
            OnClickNo, OnClickAboutImmediateOpen)
};

/// Asks whether to spend gold on scout men or a pack slot, with a text its caller has already filled with the price.
/// The close button waits while a card pack call is under way.
class UICardPackUseDiamondConfirmDialog final : public Component {
public:
    void SetDepth(int depth);
    void Open(const std::string& text, Callback<void(bool)> onClose);
    void Close(bool addTable);
    void OnClickYes();
    void OnClickNo();
    void OnClickClose();

private:
    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Button> m_yesButton;
    Ref<Engine::Button> m_noButton;
    Ref<Engine::Button> m_closeButton;
    Ref<Engine::Label> m_textLabel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Callback<void(bool)> m_onClose;
    bool m_isShow = false;

    REFLECT(UICardPackUseDiamondConfirmDialog, Component, m_root, m_panel, m_yesButton, m_noButton, m_closeButton,
            m_textLabel, m_dialogAnimationHelper, OnClickYes, OnClickNo, OnClickClose)
};

}  // namespace Korvex
