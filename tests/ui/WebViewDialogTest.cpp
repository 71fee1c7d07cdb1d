/*
 * Checks the address a web view opens and the state of a freshly made dialog. The address is built
 * without a scene, by joining the app host and a path. The dialog test needs the engine and a
 * resource manager, which is added before the dialog is instantiated.
 */
#include "src/platform/host/Host.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

TEST(WebViewDialogTest, EveryPathStaysOnTheAppHost) {
    const std::string base = Network::Host::App();
    // A path without a leading slash gets one, so "help/top" becomes "/help/top" and an empty path
    // the root. Without it, "@" would turn the host into the user part of the address.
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

namespace Korvex {
namespace {

using WebViewDialogTemplateTest = Testing::EngineTest;

TEST_F(WebViewDialogTemplateTest, ADialogStartsHiddenOnTheOverlayLayerWithItsCloseButton) {
    SceneObject::Create("System")->AddComponent<ResourceManager>();
    const Ref<SceneObject> parent = SceneObject::Create("Screen");
    const Ref<UIWebViewDialog> dialog = UIWebViewDialog::Instantiate(parent);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(dialog->Object().Layer(), 29);
    EXPECT_EQ(dialog->Depth(), 10115);
    EXPECT_TRUE(dialog->Object().Find("Root/OK")->ChildCount() > 0);
    EXPECT_FALSE(dialog->WebView());  // made at the first opening
}

}  // namespace
}  // namespace Korvex
