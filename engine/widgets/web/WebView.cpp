/*
 * Loads a page over HTTP, turns it into label markup and shows it in a single label inside a
 * scroll view. `Build` makes the widgets on first need, so the methods that touch them call it
 * first. `LoadUrl` starts a transfer whose completion reaches `OnLoaded`, which hands the page or
 * an error text to `ShowText`. A click on a link goes to `FollowLink`, which either loads the next
 * page or calls the message handler.
 */
#include "engine/widgets/web/WebView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/pointer/Pointer.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "engine/widgets/web/WebPage.h"

namespace Engine {
namespace {

constexpr int kFontSize = 26;
constexpr int kTextInset = 16;
constexpr int kLineSpacing = 6;
constexpr float kTimeoutSeconds = 30;

/// Whether a cookie's name or value could end the header that carries it, or start another.
bool BreaksHeader(const std::string& text) {
    // The cast matters where `char` is signed: the bytes of non-ASCII UTF-8 text would be
    // negative, and so count as control characters.
    return std::ranges::any_of(text, [](char c) { return c == ';' || static_cast<unsigned char>(c) < ' '; });
}

}  // namespace

REGISTER(WebView)

void WebView::SetCookie(const std::string& host, const std::string& name, const std::string& value) {
    // A name with '=' is refused because the header joins the pair as name=value; a value may
    // contain one.
    if (name.empty() || BreaksHeader(name) || BreaksHeader(value) || name.find('=') != std::string::npos) {
        Log::Warning("The web view refuses the cookie " + name + " for " + host + ": it would break the header");
        return;
    }
    m_Cookies[host][name] = value;
}

// Does its work once, with `m_View` as the mark. `SetMargins` calls back into this method, so all
// three widgets must be assigned before the call at the end.
void WebView::Build() {
    if (m_View) return;
    // Drawn by the camera that draws the panel that it is on.
    if (const Ref<SceneObject> parent = Object().Parent()) {
        const Ref<Panel> host = parent->GetComponentInParent<Panel>(Inactive::Include);
        Object().SetLayer(host ? host->Object().Layer() : parent->Layer());
    }
    const Ref<Panel> panel = AddChild<Panel>(Object(), "Page");
    panel->Object().SetActive(false);
    m_View = panel->Object().AddComponent<ScrollView>();
    m_Area = AddChild<Widget>(panel->Object(), "Area");
    m_Area->SetTouchable(false);
    m_Text = AddChild<Label>(panel->Object(), "Text");
    m_Text->SetFontSize(kFontSize);
    m_Text->SetSpacing({0, kLineSpacing});
    m_Text->SetPivot(Pivot::Top);
    m_Text->SetAlign(TextAlign::Left);
    m_Text->SetOverflow(Overflow::ResizeHeight);
    m_Text->SetTouchable(true);
    PointerEvents::Of(m_Text->Object())->Clicked.Add(this, [this](Ref<SceneObject>) {
        const std::string link = m_Text->LinkAt(Pointer::CurrentPointIn(m_Text->Object()));
        if (!link.empty()) FollowLink(link);
    });
    SetMargins(0, 0, 0, 0);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    Build();
    const Ref<Panel> panel = m_View->GetPanel();
    // Pixels of the screen to units of the interface, whose origin is the middle of the screen.
    const float units = static_cast<float>(UIRoot::kHeight) / static_cast<float>(Screen::Height());
    const Vector2 screen = UIRoot::ScreenSize();
    // The vertical axis points up, so the bottom margin raises the minimum and the top margin
    // lowers the maximum. With a screen 1000 units wide and 0.5 units per pixel, a left margin of
    // 100 pixels puts the left edge at -500 + 50 = -450.
    const Rect area = Rect::MinMax(-screen.x / 2 + left * units, -screen.y / 2 + bottom * units,
                                   screen.x / 2 - right * units, screen.y / 2 - top * units);
    // Margins that overlap would give a negative size; the area then shrinks to zero.
    const Vector2 size = Vector2::Max(area.Size(), Vector2());

    const Ref<UIRoot> root = Object().GetComponentInParent<UIRoot>(Inactive::Include);
    const Vector3 center(area.Center().x, area.Center().y, 0);
    panel->Object().SetPosition(root ? root->Object().TransformPoint(center) : center);
    panel->SetClipOffset({});
    panel->SetClipRegion({}, size);
    m_Area->SetSize(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    // The inset is taken off both sides, so an area 640 wide leaves 608 for text, and a very
    // narrow one still leaves 1.
    m_Text->SetSize(Math::Max(1, Math::RoundToInt(size.x) - 2 * kTextInset), kFontSize);
    ScrollToTop();
}

void WebView::SetVisibility(bool visible) {
    Build();
    m_View->Object().SetActive(visible);
    if (visible) ScrollToTop();
}

void WebView::LoadUrl(const std::string& url) {
    Build();
    m_Url = url;
    if (m_Transfer) m_Transfer->Abort();
    // Numbers this load so that a late completion can be told apart: if load 1 completes when the
    // count is 2, the callback drops it.
    const int load = ++m_LoadCount;

    HttpRequest request{.url = url, .timeoutSeconds = kTimeoutSeconds};
    // The host must match exactly, so a subdomain gets no cookies. The pairs a=1 and b=2 become
    // "a=1; b=2", in order of name.
    if (const auto cookies = m_Cookies.find(UrlHost(url)); cookies != m_Cookies.end() && !cookies->second.empty()) {
        std::string header;
        for (const auto& [name, value] : cookies->second) header += (header.empty() ? "" : "; ") + name + "=" + value;
        request.headers.emplace_back("Cookie", std::move(header));
    }
    const Ref<WebView> self = this;
    m_Transfer = HttpClient::Send(std::move(request), {.complete = [self, load](HttpResponse& response) {
                                      if (self && self->m_LoadCount == load) {
                                          self->OnLoaded(response);
                                      }
                                  }});
}

void WebView::OnLoaded(const HttpResponse& response) {
    m_Transfer.reset();
    if (response.IsSuccess()) {
        ShowText(
            HtmlToMarkup(std::string_view(reinterpret_cast<const char*>(response.body.data()), response.body.size())));
        return;
    }
    // A status of 0 carries no HTTP code to show, so the transfer's own message is used.
    const std::string reason = response.status ? std::to_string(response.status) : response.message;
    Log::Warning("The web view could not load " + m_Url + ": " + reason);
    ShowText("ページを表示できませんでした。\n(" + reason + ")");
}

void WebView::ShowText(const std::string& markup) {
    Build();
    m_Text->SetMarkup(true);
    m_Text->SetText(markup);
    ScrollToTop();
}

void WebView::ScrollToTop() {
    // The text hangs from the top of the clip area as it is before scrolling, and the list then shows its start.
    const Ref<Panel> panel = m_View->GetPanel();
    // For a clip area 400 high centred on 0, the label's top lands at 200 - 16 = 184. This depends
    // on the clip region, so `SetMargins` sets that first.
    m_Text->Object().SetLocalPosition(
        {panel->ClipCenter().x, panel->ClipCenter().y + panel->ViewSize().y / 2 - kTextInset, 0});
    m_View->ResetPosition();
}

std::string WebView::PageText() const {
    return m_Text ? m_Text->Text() : std::string();
}

void WebView::FollowLink(const std::string& link) {
    const std::string address = ResolveUrl(m_Url, link);
    // A different scheme or port counts as another server. The empty test keeps two addresses
    // without an origin from comparing equal. The handler gets the link as written, not the
    // resolved address.
    if (!address.empty() && !UrlOrigin(address).empty() && UrlOrigin(address) == UrlOrigin(m_Url)) {
        LoadUrl(address);
    } else if (m_OnMessage) {
        m_OnMessage(link);
    }
}

void WebView::EvaluateScript(const std::string& script) {
    Log::Warning("Pages run no scripts here; this one is ignored: " + script.substr(0, 80));
}

void WebView::OnDestroyed() {
    if (m_Transfer) m_Transfer->Abort();
}

}  // namespace Engine
