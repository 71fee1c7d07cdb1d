#include "src/net/api/Host.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

TEST(WebViewDialogTest, EveryPathStaysOnTheAppHost) {
    const std::string base = Network::Host::App();
    const std::pair<std::string, std::string> cases[] = {
        {"/news/show/id/42", "/news/show/id/42"},
        {"@other.host/page", "/@other.host/page"},  // would otherwise name another host
        {"help/top", "/help/top"},
        {"", "/"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(UIWebViewDialog::PageAddress(path), base + expected) << path;
}

}  // namespace
}  // namespace Korvex
