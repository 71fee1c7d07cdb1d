#pragma once

#include <string>

#include "src/data/records/WebViewModel.h"
#include "src/ui/dialogs/UIDialogBase.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Sprite;
class WebView;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIOpinionInputDialog;

/// The in-app browser: a dialog with a caption, a frame and a close button, around a web view of the game's server
/// pages, signed in with the API's cookies. A page's "opinion:" message asks for feedback; any other is an in-app link.
class UIWebViewDialog : public UIDialogBase {
public:
    static constexpr int FRAME_PADDING_LEFT = 22;
    static constexpr int FRAME_PADDING_TOP = 100;
    static constexpr int FRAME_PADDING_RIGHT = 22;
    static constexpr int FRAME_PADDING_BOTTOM = 136;
    static constexpr int FRAME_PADDING_HEADER_TOP = 22;

    /// A new, hidden dialog under `parent`.
    static Ref<UIWebViewDialog> Instantiate(Ref<SceneObject> parent);
    /// The address of a page of the app server. A path that does not begin with "/" gets one, so that no path can
    /// name another host.
    static std::string PageAddress(const std::string& path);

    void Open(const std::string& url, const std::string& caption, WebViewModel::Layout layout, Action closeCallback);
    void Open(const WebViewModel& webViewData, Action closeCallback);
    using UIDialogBase::Open;

    void OpenNews(Action closeCallback);
    void OpenNews(int id, Action closeCallback);
    void OpenHelp(Action closeCallback);
    void OpenHelpLeague(Action closeCallback);
    void OpenTerms(Action closeCallback);
    void OpenPaymentLaw(Action closeCallback);
    void OpenCommercialTransactions(Action closeCallback);
    void OpenGoldTos(Action closeCallback);
    void OpenImmediateOpen(Action closeCallback);
    void OpenCareerHelp(Action closeCallback);
    void OpenCharaList(Action closeCallback);

    void Close() override;
    void OnButtonOK() { Close(); }
    void OnWebViewEvent(const std::string& msg);
    /// The feedback box, made on first use under the top of this dialog's hierarchy.
    Ref<UIOpinionInputDialog> OpinionInputDialog();
    /// Frame width and the web view's place, in virtual units; nothing without a web view or frame.
    void SetMargins(int left, int top, int right, int bottom, int paddingLeft, int paddingTop, int paddingRight,
                    int paddingBottom);
    void SetDepth(int depth) override;
    void SetLayer(int layer);
    void SetVisibility(bool v);
    void EvaluateJS(const std::string& js);
    void DrawLayout(const WebViewModel&) {}

    Ref<Engine::WebView> WebView() const { return m_webView; }
    Ref<Engine::Sprite> Frame() const { return m_Frame; }

protected:
    void Initialize() override;
    void OnClosedAction() override;

private:
    Ref<Engine::WebView> m_webView;
    Ref<Engine::Sprite> m_Frame;
    Ref<SceneObject> m_Header;
    Ref<Engine::Label> m_Caption;
    Ref<Engine::Widget> m_buttonNullOK;
    Ref<Engine::Button> m_buttonOK;
    Ref<Engine::Sprite> m_labelSprite;
    Ref<Engine::Panel> m_panel;
    Ref<UIOpinionInputDialog> m_OpinionInputDialog;
    Action m_CloseCallback;

    REFLECT(UIWebViewDialog, UIDialogBase, m_Frame, m_Header, m_Caption, m_buttonNullOK, m_panel, OnButtonOK)
};

}  // namespace Korvex
