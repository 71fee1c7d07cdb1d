/*
 * Checks how a component that fills its object with a template from an asset bundle takes and
 * gives back its hold on that bundle. The fixture serves two template bundles from a local server,
 * and the tests request them by bundle and template name. They follow the instance through the
 * callback and ask the bundle manager what is still loaded, after a swap, after a destruction in
 * mid load and after a failure.
 */
#include "engine/base/Text.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/widgets/bundles/AssetBundleTemplate.h"
#include "tests/platform/FakeContentServer.h"
#include "tests/platform/TestBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using AssetBundleManagerInternal::AssetBundleAssetManager;
using AssetBundleManagerInternal::AssetBundleFileManager;

/// Two bundles of one template each, "ui__first.abpack" with "First" and "ui__second.abpack" with "Second".
class AssetBundleTemplateTest : public Testing::EngineTest {
protected:
    AssetBundleTemplateTest() {
        const Ref<SceneObject> system = SceneObject::Create("AssetBundlePlugin");
        m_Bundles = system->AddComponent<AssetBundleManager>();
        const Ref<AssetBundleFileManager> files = system->AddComponent<AssetBundleFileManager>();
        system->AddComponent<AssetBundleAssetManager>();
        m_Bundles->SetBaseURL(m_Server.BaseUrl());
        auto manifest = std::make_shared<Engine::BundleManifest>();
        for (const char* name : {"First", "Second"}) {
            // "First" gives "ui__first.abpack", the file behind the bundle name "UI/First".
            const std::string file = "ui__" + Engine::Text::ToLower(name) + ".abpack";
            const Engine::Bytes bytes = Testing::TemplateBundle(file, name);
            manifest->bundles.push_back(Testing::EntryOf(file, bytes));
            m_Server.Put(file, bytes);
        }
        files->SetManifest(std::move(manifest));
        m_Holder = SceneObject::Create("Holder");
    }

    Testing::FakeContentServer m_Server;
    Ref<AssetBundleManager> m_Bundles;
    Ref<SceneObject> m_Holder;
};

TEST_F(AssetBundleTemplateTest, HoldsItsBundleWhileItsContentLivesAndSwapsItForAnother) {
    const Ref<AssetBundleTemplate> content = m_Holder->AddComponent<AssetBundleTemplate>();
    Ref<SceneObject> first;
    content->SetAssetBundleAsync("UI/First", "First", [&](Ref<SceneObject> instance) { first = instance; });
    // The component is disabled from the request until its content is in place.
    EXPECT_FALSE(content->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(first); }));
    EXPECT_EQ(first->Parent(), m_Holder);
    EXPECT_EQ(first->LocalPosition(), Vector3());
    EXPECT_TRUE(first->Find("Child"));
    EXPECT_EQ(content->GetTemplate(), first);
    EXPECT_TRUE(content->isLoaded());
    EXPECT_TRUE(content->IsEnabled());

    Ref<SceneObject> second;
    content->SetAssetBundleAsync("UI/Second", "Second", [&](Ref<SceneObject> instance) { second = instance; });
    // The old bundle is given up within the call, before the new one has arrived, as no frame has
    // run since.
    EXPECT_FALSE(m_Bundles->IsLoaded("UI/First"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(second); }));
    // The test never clears this reference; it reads as empty because the first instance was
    // destroyed in the swap.
    EXPECT_FALSE(first);
    EXPECT_EQ(content->GetTemplate(), second);

    Destroy(m_Holder);
    // The frame lets the destruction of the holder and its component take effect before the bundle
    // is checked.
    RunFrames(1);
    EXPECT_FALSE(m_Bundles->IsLoaded("UI/Second"));
}

TEST_F(AssetBundleTemplateTest, ALoadThatOutlivesItsComponentGivesItsReferenceBack) {
    const Ref<AssetBundleTemplate> content = m_Holder->AddComponent<AssetBundleTemplate>();
    bool completed = false;
    content->SetAssetBundleAsync("UI/First", "First", [&](Ref<SceneObject>) { completed = true; });
    // No frame has run since the request, so the load is still open. The second that follows gives
    // it time to end, and even then it must neither call back nor add a child.
    Destroy(content);
    RunSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(m_Bundles->IsLoaded("UI/First"));
    EXPECT_EQ(m_Holder->ChildCount(), 0);
}

TEST_F(AssetBundleTemplateTest, AFailedLoadLeavesItEmptyAndSaysSo) {
    AllowError("ASSETBUNDLE_DOWNLOAD_TIMEOUT");
    const Ref<AssetBundleTemplate> content = m_Holder->AddComponent<AssetBundleTemplate>();
    bool failed = false;
    content->SetAssetBundleAsync("UI/Missing", "Missing", {}, [&] { failed = true; });
    // The limit is given explicitly, since the failure may come as a timeout, the error allowed
    // above.
    ASSERT_TRUE(RunUntil([&] { return failed; }, 20));
    EXPECT_FALSE(content->isLoaded());
    EXPECT_FALSE(content->GetTemplate());
    EXPECT_FALSE(content->SetTemplate(nullptr));
    // Stays true after a failure, so it tells that a bundle was asked for, not that content is
    // there. Use isLoaded for that.
    EXPECT_TRUE(content->IsSetAssetBundleTemplate());
}

}  // namespace
}  // namespace Korvex
