/*
 * Drives the picture widget that loads from asset bundles through failed loads, overtaken requests
 * and its loading spinner. The fixture sets up the bundle managers, points them at a local server
 * and installs a manifest of two bundles. A test then asks for an asset by bundle and name and
 * runs frames until the callback arrives. As the bundles hold no picture, a callback here means
 * that a request has ended, not that a picture is shown.
 */
#include "engine/reflect/ClassInfo.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/bundles/UIAssetLoading.h"
#include "tests/platform/FakeContentServer.h"
#include "tests/platform/TestBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using AssetBundleManagerInternal::AssetBundleAssetManager;
using AssetBundleManagerInternal::AssetBundleFileManager;

/// A texture widget without its spinner, over the bundle system with two bundles of a text each on a server on
/// loopback. A picture that is not there fails its load.
class AppUITextureTest : public Testing::EngineTest {
protected:
    AppUITextureTest() {
        const Ref<SceneObject> system = SceneObject::Create("AssetBundlePlugin");
        const Ref<AssetBundleManager> bundles = system->AddComponent<AssetBundleManager>();
        const Ref<AssetBundleFileManager> files = system->AddComponent<AssetBundleFileManager>();
        system->AddComponent<AssetBundleAssetManager>();
        bundles->SetBaseURL(m_Server.BaseUrl());
        SceneObject::Create("System")->AddComponent<ResourceManager>();
        auto manifest = std::make_shared<Engine::BundleManifest>();
        // A file name is the flattened form of the bundle name that the tests ask for: "Card/A" is
        // served from "card__a.abpack".
        for (const char* name : {"card__a.abpack", "card__b.abpack"}) {
            // The same bytes go into the manifest entry and onto the server, so the entry
            // describes what is really downloaded.
            const Engine::Bytes bytes = Testing::TextBundle(name, {{"Text", name}});
            manifest->bundles.push_back(Testing::EntryOf(name, bytes));
            m_Server.Put(name, bytes);
        }
        files->SetManifest(std::move(manifest));

        // The spinner flag is reached by its reflected name, so renaming the field breaks this at
        // run time and not at compile time. The spinner tests turn it on again before their
        // request.
        m_Texture = SceneObject::Create("Picture")->AddComponent<AppUITexture>();
        *m_Texture->Reflect().FindField("mLoadingIndicator").As<bool>() = false;
    }

    Testing::FakeContentServer m_Server;
    Ref<AppUITexture> m_Texture;
};

TEST_F(AppUITextureTest, AFailedLoadLeavesTheWidgetReadyForTheNext) {
    ExpectError("Asset:Face");
    int missing = 0;
    m_Texture->SetAssetBundleAsync("Card/A", "Face", [&] { ++missing; }, true);
    ASSERT_TRUE(RunUntil([&] { return missing > 0; }));
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(m_Texture->GetState(), AppUITexture::State::Idle);

    // This request fails too, as "Face" is in neither bundle. What counts is that its callback
    // comes at all, which shows that the first failure did not leave the widget busy.
    bool served = false;
    m_Texture->SetAssetBundleAsync("Card/B", "Face", [&] { served = true; }, true);
    EXPECT_TRUE(RunUntil([&] { return served; }));
    EXPECT_EQ(m_Texture->GetState(), AppUITexture::State::Idle);
}

TEST_F(AppUITextureTest, OnlyTheNewestWaitingRequestIsServed) {
    AllowError("ASSETBUNDLE_NOT_INCLUDE_ASSET");  // the bundles hold texts, not pictures
    std::vector<std::string> answered;
    // No frame runs between the three calls. The second request takes the place of the waiting
    // first one, and the third runs its callback inside the call without disturbing the second.
    m_Texture->SetAssetBundleAsync("Card/A", "Text", [&] { answered.push_back("first"); });
    m_Texture->SetAssetBundleAsync("Card/B", "Text", [&] { answered.push_back("second"); });
    m_Texture->SetAssetBundleAsync("Card/B", "Text", [&] { answered.push_back("again"); });  // same names: at once
    EXPECT_EQ(answered, std::vector<std::string>{"again"});
    ASSERT_TRUE(RunUntil([&] { return answered.size() == 2; }));
    // Extra frames give a late "first" the chance to show up.
    RunFrames(5);
    EXPECT_EQ(answered, (std::vector<std::string>{"again", "second"}));
    // The replaced request was dropped before its download began.
    EXPECT_EQ(m_Server.Count("card__a.abpack"), 0);
}

TEST_F(AppUITextureTest, TheSpinnerStandsAboveThePictureWhileItLoads) {
    AllowError("ASSETBUNDLE_NOT_INCLUDE_ASSET");  // the bundles hold texts, not pictures
    *m_Texture->Reflect().FindField("mLoadingIndicator").As<bool>() = true;
    m_Texture->SetSize(200, 120);
    m_Texture->SetDepth(5);
    m_Texture->SetAssetBundleAsync("Card/A", "Text", {});
    // One frame lets the spinner appear while the load is still under way.
    RunFrames(1);
    const Ref<UIAssetLoading> spinner = m_Texture->Object().GetComponentInChildren<UIAssetLoading>();
    ASSERT_TRUE(spinner);
    int dots = 0;
    for (const Ref<Engine::Widget>& part : spinner->Object().GetComponentsInChildren<Engine::Widget>()) {
        if (&part->Object() == &spinner->Object()) continue;  // its own touch area, which draws nothing
        // One above the picture's depth of 5.
        EXPECT_EQ(part->Depth(), 6);
        ++dots;
    }
    // Keeps the test from passing when the loop finds no dots.
    EXPECT_GT(dots, 0);
}

TEST_F(AppUITextureTest, TheSpinnerKeepsTheTexturesScaleUnderAScaledInterface) {
    AllowError("ASSETBUNDLE_NOT_INCLUDE_ASSET");
    // As under an interface root, which scales the screen's 1280 units to 2 world units.
    const Ref<SceneObject> interface = SceneObject::Create("Interface");
    // The scale is 0.0015625. A spinner that kept a world scale of 1 under it would get a local
    // scale of 640.
    interface->SetLocalScale({2.0F / 1280, 2.0F / 1280, 2.0F / 1280});
    m_Texture->Object().SetParent(interface, Keep::LocalValues);
    *m_Texture->Reflect().FindField("mLoadingIndicator").As<bool>() = true;
    m_Texture->SetSize(100, 100);
    m_Texture->SetAssetBundleAsync("Card/A", "Text", {});
    RunFrames(1);
    const Ref<UIAssetLoading> spinner = m_Texture->Object().GetComponentInChildren<UIAssetLoading>();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->Object().LocalScale(), Vector3(1, 1, 1));
    // Measured in the picture's own units, so the limit is its width of 100 whatever the
    // interface's scale.
    const Rect rect = spinner->Object().GetComponent<Engine::Widget>()->RectIn(m_Texture->Object());
    EXPECT_LE(rect.width, 100);
}

}  // namespace
}  // namespace Korvex
