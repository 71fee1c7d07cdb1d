/*
 * Shows pages of the app's server in a web view inside a dialog frame. The named openers pick a
 * path and caption, the caption version of `Open` turns them into a request with margins, and the
 * request version queues or runs it through `UIDialogBase`, where cookies are set, the page is
 * loaded and the view is placed. Messages from the page come back through `OnWebViewEvent`, which
 * opens the opinion form or passes them on as link actions. The web view is created at the first
 * opening and reused by later ones.
 */
#include "src/ui/dialogs/UIWebViewDialog.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/web/WebView.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/host/Host.h"
#include "src/platform/host/UrlUtil.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIOpinionInputDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIWebViewDialog)

// A link opens its page in the web view, without a caption, over the overlays.
[[maybe_unused]] static const bool kOpensLinks = [] {
    // This runs during static initialisation and only stores the handler; `UIManager` is looked up
    // when a link arrives, and without it the link does nothing.
    UrlUtil::Screens().openWebView = [](const std::string& url) {
        if (!UIManager::IsValid()) {
            return;
        }
        const Ref<UIManager> ui = UIManager::I();
        // Without a root for web views the dialog goes under the manager's own object.
        const Ref<SceneObject> root = ui->WebViewRoot() ? ui->WebViewRoot() : Ref<SceneObject>(ui->Object());
        if (const Ref<UIWebViewDialog> dialog = UIWebViewDialog::Instantiate(root)) {
            dialog->Open(url, "", WebViewModel::Layout::Default, {});
        }
    };
    return true;
}();

namespace {

constexpr int kLayer = 29;
constexpr int kDepth = 10115;
constexpr const char* kNews = "お知らせ";
constexpr const char* kHelp = "ヘルプ";

/// The host of an address: what stands between "//" and the next "/", ":" or "?".
std::string HostOf(const std::string& address) {
    const size_t scheme = address.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = address.find_first_of("/:?#", start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

Ref<UIWebViewDialog> UIWebViewDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> copy =
        resources ? resources->Instantiate(IO::Category::UI, "UIWebViewDialog", parent) : nullptr;
    // The result is null when there is no resource manager, when the copy fails or when the copy
    // lacks this component.
    if (!copy) return nullptr;
    copy->SetLocalPosition(Vector3::Zero);
    copy->SetLocalScale(Vector3::One);
    return copy->GetComponent<UIWebViewDialog>();
}

std::string UIWebViewDialog::PageAddress(const std::string& path) {
    // Takes a path, with or without its leading slash: "help/top" and "/help/top" give the same
    // address, and an empty path gives the server's root. The host is put in front of whatever is
    // passed.
    return Network::Host::App() + (path.starts_with('/') ? path : "/" + path);
}

void UIWebViewDialog::Initialize() {
    Setup();
    if (m_buttonNullOK) {
        // The copy arrives inactive and is switched on by each opening. Its Close label also makes
        // the back key press it.
        m_buttonOK = InstantiateButton(m_labelSprite, m_buttonNullOK->Object(), UIHelper::ButtonLabel::Close,
                                       Bind(this, &UIWebViewDialog::OnButtonOK));
    }
    ExtensionMethod::SetLayer(Object(), kLayer, true);
    SetDepth(kDepth);
    UIDialogBase::Initialize();
}

// Opening

void UIWebViewDialog::Open(const std::string& url, const std::string& caption, WebViewModel::Layout layout,
                           Action closeCallback) {
    // An empty caption hides the header, and the page then uses the header's top padding constant
    // below instead of the usual one.
    if (m_Header) m_Header->SetActive(!caption.empty());
    if (m_Caption) m_Caption->SetText(caption);
    WebViewModel request;
    request.l = layout;
    request.u = url;
    request.iuf = true;
    request.icb = true;
    request.SetMargins(16, 0, 16, 0, FRAME_PADDING_LEFT, caption.empty() ? FRAME_PADDING_HEADER_TOP : FRAME_PADDING_TOP,
                       FRAME_PADDING_RIGHT, FRAME_PADDING_BOTTOM);
    Open(request, std::move(closeCallback));
}

void UIWebViewDialog::Open(const WebViewModel& webViewData, Action closeCallback) {
    // Everything that belongs to one page sits in this action, so a request made while another
    // page is shown changes neither that page nor its close callback until its turn comes.
    UIDialogBase::Open(Bind(this, [this, webViewData, closeCallback] {
        m_CloseCallback = closeCallback;
        if (m_buttonOK) m_buttonOK->SetInteractable(true);
        Show();
        // Only the first opening builds the view; later ones initialise the same one again and
        // load their page into it.
        if (!m_webView) {
            const Ref<SceneObject> holder = SceneObject::Create("WebView");
            holder->SetParent(Object(), Keep::LocalValues);
            holder->SetLayer(Object().Layer());
            m_webView = holder->AddComponent<Engine::WebView>();
        }
        m_webView->Init(Bind(this, &UIWebViewDialog::OnWebViewEvent));
        try {
            // Cookies go in before `LoadUrl`, so that the first page request can already carry
            // them. They are set for the bare host, without scheme, port or path.
            const std::string host = HostOf(Network::Host::App());
            if (const Ref<NetworkManager> network = NetworkManager::I()) {
                for (const auto& [name, value] : network->Cookies()) m_webView->SetCookie(host, name, value);
            }
        } catch (const std::exception& error) {
            // A failure here is logged and the page is still loaded, without the cookies that were
            // not yet set.
            Engine::Log::Error(error.what());
        }
        m_webView->LoadUrl(PageAddress(webViewData.Url()));
        SetMargins(webViewData.MarginLeft(), webViewData.MarginTop(), webViewData.MarginRight(),
                   webViewData.MarginBottom(), webViewData.PaddingLeft(), webViewData.PaddingTop(),
                   webViewData.PaddingRight(), webViewData.PaddingBottom());
        // Made visible only after the margins are set, so the view does not appear at the place of
        // an earlier opening.
        m_webView->SetVisibility(true);
        if (m_buttonOK) KuiTools::SetActive(m_buttonOK->Object(), true);
    }));
}

void UIWebViewDialog::OpenNews(Action closeCallback) {
    Open("/news/show", kNews, WebViewModel::Layout::News, std::move(closeCallback));
}

void UIWebViewDialog::OpenNews(int id, Action closeCallback) {
    // An `id` of 12 opens "/news/show/id/12".
    Open(Format("/news/show/id/{0}", id), kNews, WebViewModel::Layout::News, std::move(closeCallback));
}

void UIWebViewDialog::OpenHelp(Action closeCallback) {
    Open("/help/top", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenHelpLeague(Action closeCallback) {
    Open("/help/top", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenTerms(Action closeCallback) {
    Open("/help/terms", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenPaymentLaw(Action closeCallback) {
    Open("/help/payment-law", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenCommercialTransactions(Action closeCallback) {
    Open("/help/specified-commercial-transactions-law", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenGoldTos(Action closeCallback) {
    Open("/help/gold-terms", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenImmediateOpen(Action closeCallback) {
    Open("/help/pack-notation", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenCareerHelp(Action closeCallback) {
    Open("/help/0007", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

void UIWebViewDialog::OpenCharaList(Action closeCallback) {
    Open("/help/chara-list", kHelp, WebViewModel::Layout::Default, std::move(closeCallback));
}

// Closing and messages

void UIWebViewDialog::Close() {
    // The page is hidden as soon as the closing starts, not when "Out" has ended.
    if (m_webView) m_webView->SetVisibility(false);
    UIDialogBase::Close();
}

void UIWebViewDialog::OnClosedAction() {
    // Runs while the dialog still counts as shown: an `Open` made inside the callback joins the
    // queue, and the base call below then lets the front of the queue in. That opening replaces
    // `m_CloseCallback`, so the callback has to run first.
    if (m_CloseCallback) m_CloseCallback();
    UIDialogBase::OnClosedAction();
}

void UIWebViewDialog::OnWebViewEvent(const std::string& msg) {
    // Only the prefix counts, and whatever follows it is ignored. The form hangs under the scene
    // root, not under this dialog, so closing the dialog does not hide it.
    if (msg.starts_with("opinion:")) {
        Close();
        if (const Ref<UIOpinionInputDialog> opinion = OpinionInputDialog()) opinion->Open();
        return;
    }
    // The link action receives a callback with which it can close this dialog.
    UrlUtil::DoUrlAction(msg, Bind(this, [this] { Close(); }));
}

Ref<UIOpinionInputDialog> UIWebViewDialog::OpinionInputDialog() {
    // The form destroys itself when it closes, so the reference is tested each time and a new form
    // is made when it is gone.
    if (!m_OpinionInputDialog) m_OpinionInputDialog = UIOpinionInputDialog::Instantiate(Object().Root());
    return m_OpinionInputDialog;
}

// Layout

void UIWebViewDialog::SetMargins(int left, int top, int right, int bottom, int paddingLeft, int paddingTop,
                                 int paddingRight, int paddingBottom) {
    // Before the first opening there is no web view, and then the frame is left alone too.
    if (!m_webView || !m_Frame) return;
    const Ref<Engine::UIRoot> root = Object().GetComponentInParent<Engine::UIRoot>(Inactive::Include);
    const float h = static_cast<float>(root ? root->ManualHeight() : Engine::UIRoot::kHeight);
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // `v` is the screen's width in UI units, cut to a whole number. On a 2000 by 1000 screen with
    // a UI height of 500 it is 1000, so side margins of 16 make the frame 968 wide.
    const float v = static_cast<float>(static_cast<int>(width / height * h));
    m_Frame->SetWidth(static_cast<int>(v) - left - right);
    // UI units become screen pixels here. In the same example both factors are 2, so a margin and
    // padding that add up to 20 units become 40 pixels. The paddings inset only the page, not the
    // frame.
    const float sx = width / v;
    const float sy = height / h;
    m_webView->SetMargins(static_cast<int>(static_cast<float>(left + paddingLeft) * sx),
                          static_cast<int>(static_cast<float>(top + paddingTop) * sy),
                          static_cast<int>(static_cast<float>(right + paddingRight) * sx),
                          static_cast<int>(static_cast<float>(bottom + paddingBottom) * sy));
}

void UIWebViewDialog::SetDepth(int depth) {
    // Without a panel the call has no effect; there is no fallback to the base.
    if (m_panel) m_panel->SetDepth(depth);
}

void UIWebViewDialog::SetLayer(int layer) {
    ExtensionMethod::SetLayer(Object(), layer, true);
}

void UIWebViewDialog::SetVisibility(bool v) {
    if (m_webView) m_webView->SetVisibility(v);
}

void UIWebViewDialog::EvaluateJS(const std::string& js) {
    // Scripts sent before the first opening are dropped, as no web view exists to run them.
    if (m_webView) m_webView->EvaluateScript(js);
}

}  // namespace Korvex
