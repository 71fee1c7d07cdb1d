/*
 * Follows links, loads pages and sets cookies on a WebView, and reads the outcome from its
 * address, its page text, the log and the messages that its callback collects in m_Messages.
 */
#include "engine/widgets/web/WebView.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

class WebViewTest : public UiFixture {
protected:
    WebViewTest() {
        m_View = SceneObject::Create("WebView", m_Panel->Object())->AddComponent<WebView>();
        m_View->Init(Bind(m_View, [this](const std::string& message) { m_Messages.push_back(message); }));
    }

    Ref<WebView> m_View;
    std::vector<std::string> m_Messages;
};

TEST_F(WebViewTest, LinksToThePagesServerAreFollowedAndOthersAreMessages) {
    m_View->LoadUrl("http://127.0.0.1:9/help/top");
    m_View->FollowLink("opinion:send");
    m_View->FollowLink("https://example.invalid/elsewhere");
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"opinion:send", "https://example.invalid/elsewhere"}));

    // A path with no server is taken from the page's server and replaces the whole path, /help/top
    // included.
    m_View->FollowLink("/news/show");
    EXPECT_EQ(m_View->Url(), "http://127.0.0.1:9/news/show");
    EXPECT_EQ(m_Messages.size(), 2U);
}

TEST_F(WebViewTest, AFailedLoadSaysSoOnThePage) {
    m_View->SetMargins(38, 100, 38, 136);
    m_View->SetVisibility(true);
    m_View->LoadUrl("http://127.0.0.1:9/news/show");
    ASSERT_TRUE(RunUntil([&] { return !m_View->PageText().empty(); }));
    EXPECT_NE(m_View->PageText().find("ページを表示できませんでした"), std::string::npos);
}

TEST_F(WebViewTest, ACookieThatWouldBreakItsHeaderIsRefused) {
    m_View->SetCookie("127.0.0.1", "session", "abc");
    // A line break in the value would begin a header line of its own, and a semicolon in the name
    // would end the cookie's pair early, so both are refused and logged.
    m_View->SetCookie("127.0.0.1", "evil", "x\r\nHost: elsewhere");
    m_View->SetCookie("127.0.0.1", "a;b", "c");
    EXPECT_EQ(
        std::ranges::count_if(
            LogLines(), [](const LogLine& line) { return line.text.find("refuses the cookie") != std::string::npos; }),
        2);
}

}  // namespace
}  // namespace Engine
