/*
 * Checks what the game does with a link by its scheme. The fixture installs a host that records
 * links and opens none, and `Act` runs one message and returns the links together with the number
 * of calls to the close callback, so each expectation covers both effects.
 */
#include "engine/host/DesktopHost.h"
#include "engine/net/HttpMessage.h"
#include "src/platform/host/UrlUtil.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Keeps the links that the game asks to open.
class LinkRecordingHost final : public Engine::DesktopHost {
public:
    LinkRecordingHost() : DesktopHost(Options()) {}

    // A fixed model, so that the end of the mail link can be foretold on any machine.
    std::string DeviceModel() const override { return "Desk"; }
    bool OpenLink(const std::string& url) override {
        links.push_back(url);
        return true;
    }

    std::vector<std::string> links;
};

class UrlUtilTest : public Testing::EngineTest {
protected:
    // The installed host is shared by the whole process, so the destructor takes it out again and
    // later tests do not record here.
    UrlUtilTest() : m_Host(std::make_shared<LinkRecordingHost>()) { Engine::Host::Install(m_Host); }
    ~UrlUtilTest() override { Engine::Host::Install(nullptr); }

    /// The links opened, and how often the caller was told to close.
    std::pair<std::vector<std::string>, int> Act(const std::string& msg) {
        // Several messages run within one test, so each starts with an empty record.
        m_Host->links.clear();
        int closed = 0;
        UrlUtil::DoUrlAction(msg, [&] { ++closed; });
        return {m_Host->links, closed};
    }

    std::shared_ptr<LinkRecordingHost> m_Host;
};

TEST_F(UrlUtilTest, ActsOnTheSchemeOfTheLink) {
    using Links = std::vector<std::string>;
    EXPECT_EQ(Act(""), std::pair(Links{}, 0));
    // The scheme is cut off and the rest is opened unchanged, with its own colon and query.
    EXPECT_EQ(Act("browser:https://example.org/a?b=c"), std::pair(Links{"https://example.org/a?b=c"}, 1));
    EXPECT_EQ(Act("movie:opening"), std::pair(Links{}, 1));
    EXPECT_EQ(Act("close:"), std::pair(Links{}, 1));
    // Neither a known nor an unknown target opens a link or tells the caller to close.
    EXPECT_EQ(Act("goto:trade"), std::pair(Links{}, 0));
    EXPECT_EQ(Act("goto:nowhere"), std::pair(Links{}, 0));
}

TEST_F(UrlUtilTest, AMailLinkLosesItsDeviceMapAndGainsTheVersionAndTheModel) {
    // The part from "?iOSDeviceMap=" on must be gone, while the subject before it stays. The
    // version and the model are added after the subject, their labels escaped for use in an
    // address.
    const auto [links, closed] = Act("mailto:help@example.org?subject=Hi?iOSDeviceMap=iPhone1,1");
    ASSERT_EQ(links.size(), 1u);
    // A line break and a space begin each added line.
    EXPECT_EQ(links[0], "mailto:help@example.org?subject=Hi%0A%20" + Engine::EscapeUrl("アプリバージョン：") +
                            Engine::EscapeUrl(Engine::Host::Current().VersionName()) + "%0A%20" +
                            Engine::EscapeUrl("機種情報：") + "Desk");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Korvex
