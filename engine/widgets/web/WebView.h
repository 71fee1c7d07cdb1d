#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {

class HttpTransfer;
class Label;
class ScrollView;
class Widget;
struct HttpResponse;

/// Shows the text and links of a web page in a scrolling area above the panel that it is on. It starts hidden.
/// Links to the page's own server are followed; every other link goes to the message handler.
class WebView final : public Component {
public:
    void Init(Callback<void(const std::string&)> onMessage) { m_OnMessage = std::move(onMessage); }
    /// Sent with every request to exactly that host.
    void SetCookie(const std::string& host, const std::string& name, const std::string& value);
    void LoadUrl(const std::string& url);
    /// Screen pixels left free on each side.
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    /// Pages run no scripts here: this logs a warning.
    void EvaluateScript(const std::string& script);

    const std::string& Url() const { return m_Url; }
    /// The page as label markup.
    std::string PageText() const;
    void FollowLink(const std::string& link);

protected:
    void OnDestroyed() override;

private:
    void Build();
    void ScrollToTop();
    void ShowText(const std::string& markup);
    void OnLoaded(const HttpResponse& response);

    Callback<void(const std::string&)> m_OnMessage;
    std::map<std::string, std::map<std::string, std::string>> m_Cookies;
    std::string m_Url;
    std::shared_ptr<HttpTransfer> m_Transfer;
    int m_LoadCount = 0;
    Ref<Widget> m_Area;
    Ref<ScrollView> m_View;
    Ref<Label> m_Text;

    REFLECT(WebView, Component)
};

}  // namespace Engine
