/*
 * Exercises the resource manager over the real bundle system and a local server: loading by
 * category and by bundle name, loading in steps, and bundles that are only cached. A test asks for
 * bundles, runs `LoadStep`, and then looks at three things: the reference count of the bundle,
 * whether it is loaded, and how often the server was asked for it. Together these tell a bundle
 * that was kept from one that was released and loaded again.
 */
#include <optional>

#include "engine/assets/DataAssets.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/CacheAssetBundleLoader.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/FakeContentServer.h"
#include "tests/platform/TestBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using AssetBundleManagerInternal::AssetBundleAssetManager;
using AssetBundleManagerInternal::AssetBundleFileManager;

/// A resource manager over the bundle system, with bundles of one text each on a server on loopback.
class ResourceManagerTest : public Testing::EngineTest {
protected:
    ResourceManagerTest() {
        const Ref<SceneObject> system = SceneObject::Create("AssetBundlePlugin");
        m_Bundles = system->AddComponent<AssetBundleManager>();
        const Ref<AssetBundleFileManager> files = system->AddComponent<AssetBundleFileManager>();
        system->AddComponent<AssetBundleAssetManager>();
        m_Bundles->SetBaseURL(m_Server.BaseUrl());
        m_Resources = SceneObject::Create("System")->AddComponent<ResourceManager>();

        auto manifest = std::make_shared<Engine::BundleManifest>();
        for (const char* name : {"ui__tips.abpack", "common__a.abpack", "common__b.abpack"}) {
            // The text of each bundle is its own file name. The manifest entry and the server get
            // the same bytes, so the hash in the manifest fits what is downloaded.
            const Engine::Bytes bytes = Testing::TextBundle(name, {{"Text", name}});
            manifest->bundles.push_back(Testing::EntryOf(name, bytes));
            m_Server.Put(name, bytes);
        }
        // A bundle for a category asset: the file name is the lower-case directory and asset name,
        // with two underscores for each slash.
        const std::string girl = "avatarnpc__animatorcontroller__homegirl.abpack";
        const Engine::Bytes girlBytes = Testing::TextBundle(girl, {{"HomeGirl", "girl"}});
        manifest->bundles.push_back(Testing::EntryOf(girl, girlBytes));
        m_Server.Put(girl, girlBytes);
        // Set directly, so no test has to download a manifest before its first load.
        files->SetManifest(std::move(manifest));
    }

    /// Runs one bundle-load step to its end.
    void LoadStep(bool gc = true) {
        // Also runs with nothing asked for, which the tests use to see what the step lets go. The
        // callback writes to a local variable, so the wait has to end before this returns.
        bool loaded = false;
        m_Resources->LoadAllAssetBundle([&] { loaded = true; }, {}, gc);
        EXPECT_TRUE(RunUntil([&] { return loaded; }));
    }

    // Takes the readable name, such as "UI/Tips", and turns it into the key that the asset manager
    // uses. A bundle without a holder counts as 0.
    int References(std::string_view bundle) const {
        const auto holder =
            AssetBundleAssetManager::I()->GetAssetHolder(AssetBundleManager::ReplaceAssetBundlePath(bundle));
        return holder ? holder->refCount : 0;
    }

    Testing::FakeContentServer m_Server;
    Ref<AssetBundleManager> m_Bundles;
    Ref<ResourceManager> m_Resources;
};

TEST_F(ResourceManagerTest, AssetsOfABundleCategoryAreTheirOwnBundles) {
    using IO::Category;
    // The load without a callback does not fetch: it finds nothing until the bundle is in, and
    // then succeeds below.
    EXPECT_EQ(m_Resources->Load(Category::NpcAnimatorController, "HomeGirl.controller"), nullptr);

    Engine::AssetPtr loaded;
    m_Resources->LoadAsync(Category::NpcAnimatorController, "HomeGirl.controller",
                           [&](Engine::AssetPtr asset) { loaded = asset; });
    EXPECT_TRUE(RunUntil([&] { return loaded != nullptr; }));
    EXPECT_EQ(m_Server.Count("avatarnpc__animatorcontroller__homegirl.abpack"), 1);

    const auto text = m_Resources->Load<Engine::TextAsset>(Category::NpcAnimatorController, "HomeGirl.controller");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "girl");
    // Compares the pointers: both ways of asking must reach the same object, with or without the
    // extension in the name.
    EXPECT_EQ(m_Resources->GetResource<Engine::TextAsset>(Category::NpcAnimatorController, "HomeGirl", "HomeGirl"),
              text);
    // The key is the number of the category, two underscores and the name; UI is number 13.
    EXPECT_EQ(ResourceManager::GetResourceCashKey(Category::UI, "UIAgeDialog"), "13__UIAgeDialog");
}

TEST_F(ResourceManagerTest, AStepReleasesWhatTheNextNoLongerAsksForAndKeepsTheRestHeldThroughout) {
    m_Resources->RequestLoadingAssetBundle("UI/Tips");
    m_Resources->RequestLoadingAssetBundle("UI/Tips");
    m_Resources->RequestLoadingAssetBundle("Common/A");
    LoadStep();
    // Asked for twice in one step, yet held once: repeated requests within a step do not add
    // references.
    EXPECT_EQ(References("UI/Tips"), 1);
    EXPECT_EQ(References("Common/A"), 1);

    m_Resources->RequestLoadingAssetBundle("UI/Tips");
    m_Resources->RequestLoadingAssetBundle("Common/B");
    LoadStep();
    EXPECT_FALSE(m_Bundles->IsLoaded("Common/A"));
    // Asked for by both steps, it ends with one reference and not two, as the second step gives
    // back what the first one held.
    EXPECT_EQ(References("UI/Tips"), 1);
    EXPECT_EQ(References("Common/B"), 1);
    // A single download shows that the bundle was not dropped and fetched again between the steps.
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);

    // Without gc nothing is let go, and what is asked for again gains a reference.
    m_Resources->RequestLoadingAssetBundle("Common/B");
    LoadStep(false);
    // One reference from the step before and one from this step, since without gc the older one is
    // not given back.
    EXPECT_EQ(References("Common/B"), 2);
    // This step did not ask for it, but without gc it stays.
    EXPECT_TRUE(m_Bundles->IsLoaded("UI/Tips"));

    m_Resources->ClearRequestAssetBundles();
    EXPECT_FALSE(m_Bundles->IsLoaded("UI/Tips"));
    // Clearing gives back all that the steps took, including both references to this bundle.
    EXPECT_FALSE(m_Bundles->IsLoaded("Common/B"));
}

TEST_F(ResourceManagerTest, MusicBundlesAreAskedForAgainByTheNextStep) {
    // The first step loads the bundle. The second is asked for nothing, yet holds it, because the
    // flag carries the request over once. The third no longer does and lets it go.
    m_Resources->RequestAudioLoadingAssetBundle("Common/A", true);
    LoadStep();
    LoadStep();
    EXPECT_EQ(References("Common/A"), 1);
    // The carried request is met by what is already there, without another download.
    EXPECT_EQ(m_Server.Count("common__a.abpack"), 1);
    // Only the step after the one that asked for it.
    LoadStep();
    EXPECT_FALSE(m_Bundles->IsLoaded("Common/A"));
}

TEST_F(ResourceManagerTest, ACachedBundleLoadsOnlyWhenAskedAndAnUnknownOneNeverAnswers) {
    m_Resources->RequestCacheAssetBundle("Common/A");
    m_Resources->RequestCacheAssetBundle("UI/Tips");
    m_Resources->RequestLoadingAssetBundle("UI/Tips");
    LoadStep();
    EXPECT_FALSE(m_Bundles->IsLoaded("Common/A"));
    // The step did download the file, though the bundle is not loaded: caching fetches the bytes
    // and stops there.
    EXPECT_EQ(m_Server.Count("common__a.abpack"), 1);
    EXPECT_TRUE(m_Bundles->IsLoaded("UI/Tips"));

    bool cachedLoaded = false;
    m_Resources->CacheLoadAsync("Common/A", [&] { cachedLoaded = true; });
    EXPECT_TRUE(RunUntil([&] { return cachedLoaded; }));
    // Unchanged, so the load was served from the cached file and not from the server.
    EXPECT_EQ(m_Server.Count("common__a.abpack"), 1);

    bool unknownLoaded = false;
    // This bundle is in the manifest and on the server, but was never asked to be cached. The call
    // then neither fetches it nor reports an error, so a caller that waits for the callback waits
    // for good.
    m_Resources->CacheLoadAsync("Common/B", [&] { unknownLoaded = true; });
    RunSeconds(2);
    EXPECT_FALSE(unknownLoaded);
    EXPECT_EQ(m_Server.Count("common__b.abpack"), 0);
}

TEST_F(ResourceManagerTest, SingleLoadsByBundleNameAreReleasedByTheNextStep) {
    bool loaded = false;
    m_Resources->LoadAsync("Common/B", "Text", [&](Engine::AssetPtr) { loaded = true; });
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
    // A single load holds a reference of its own, though no step asked for the bundle.
    EXPECT_EQ(References("Common/B"), 1);
    // The step has no requests, so it has no reason to keep the bundle and releases it.
    LoadStep();
    EXPECT_FALSE(m_Bundles->IsLoaded("Common/B"));
}

TEST_F(ResourceManagerTest, StepProgressIsTheMeanOfItsBundlesAndNeverPassesOne) {
    // Before any step the progress is 0, not 1, although there is nothing left to load.
    EXPECT_EQ(m_Resources->loadAssetBundleProgress(), 0.0f);
    m_Resources->RequestLoadingAssetBundle("UI/Tips");
    m_Resources->RequestLoadingAssetBundle("Common/A");
    std::vector<float> seen;
    bool loaded = false;
    m_Resources->LoadAllAssetBundle([&] { loaded = true; }, [&](float progress) { seen.push_back(progress); });
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
    ASSERT_FALSE(seen.empty());
    // The reported values may repeat but must not fall, even as the bundles advance at different
    // rates.
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_LE(seen.back(), 1.0f);
    EXPECT_EQ(m_Resources->loadAssetBundleProgress(), 1.0f);
}

TEST_F(ResourceManagerTest, ACachedLoaderCompletesOnceAllItsBundlesAreIn) {
    CacheAssetBundleLoader none;
    int noneCompleted = 0;
    // A loader without requests is finished at once, but does not call the callback: code that
    // goes on only from there would never continue.
    EXPECT_FALSE(none.Load([&] { ++noneCompleted; })->keepWaiting());
    EXPECT_EQ(noneCompleted, 0);

    // All three are cached by the step first, so the loader finds their files in place.
    for (const char* name : {"UI/Tips", "Common/A", "Common/B"}) {
        m_Resources->RequestCacheAssetBundle(name);
    }
    LoadStep();
    CacheAssetBundleLoader loader;
    loader.AddRequest<Engine::TextAsset>("UI/Tips", "");
    loader.AddRequest<Engine::TextAsset>("Common/A", "Text");
    loader.AddRequest<Engine::TextAsset>("Common/B", "Text");
    int completed = 0;
    const auto waiting = loader.Load([&] { ++completed; });
    EXPECT_TRUE(RunUntil([&] { return !waiting->keepWaiting(); }));
    // A few more frames, in which a second call of the callback would show.
    RunFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(loader.IsLoad());
}

}  // namespace
}  // namespace Korvex
