/*
 * Drives bundle downloads into failure against a local content server and checks how the error
 * dialog and the retry behind it behave. Each test leaves a file off the server, starts a load,
 * waits in `OpenDialog` for the error, then puts the file in place and presses the dialog's
 * button. The fixture joins the server, the fake dialogs, the bundle components and the resource
 * manager, so a request travels the whole way from `ResourceManager` to HTTP. The server's counts
 * show which files were asked for again.
 */
#include <optional>

#include "engine/assets/DataAssets.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/net/ApiClientFixture.h"
#include "tests/platform/FakeContentServer.h"
#include "tests/platform/TestBundles.h"

namespace Korvex {
namespace {

using AssetBundleManagerInternal::AssetBundleAssetManager;
using AssetBundleManagerInternal::AssetBundleFileManager;
using Network::ErrorCode;

// As long as the hex MD5 that `EntryOf` writes, 32 digits. The one test that uses it puts no such
// bundle on the server, so no bytes have to match it.
constexpr const char* kHash = "0123456789abcdef0123456789abcdef";

/// The bundle system and the resource manager with dialogs that the test answers.
class BundleRetryTest : public Testing::EngineTest {
protected:
    BundleRetryTest() {
        auto dialogs = std::make_unique<Testing::FakeDialogs>();
        // Taken before the move, which leaves `dialogs` empty. The pointer owns nothing and is
        // good only while the installed object lives.
        m_Dialogs = dialogs.get();
        ApiDialogs::Install(std::move(dialogs));
        const Ref<SceneObject> system = SceneObject::Create("AssetBundlePlugin");
        m_Bundles = system->AddComponent<AssetBundleManager>();
        m_Files = system->AddComponent<AssetBundleFileManager>();
        system->AddComponent<AssetBundleAssetManager>();
        m_Bundles->SetBaseURL(m_Server.BaseUrl());
        m_Resources = SceneObject::Create("System")->AddComponent<ResourceManager>();
    }

    // Hands the manifest straight to the file manager, so that a test of ordinary bundles needs no
    // manifest bundle "a" on the server.
    void UseManifest(std::vector<Engine::BundleManifest::Entry> entries) {
        auto manifest = std::make_shared<Engine::BundleManifest>();
        manifest->bundles = std::move(entries);
        m_Files->SetManifest(std::move(manifest));
    }

    /// Runs until a dialog is open, and tells which code it shows.
    std::optional<ErrorCode> OpenDialog() {
        // An empty result means that no dialog came in time. It compares unequal to every error
        // code, so the caller's EXPECT_EQ reports it.
        if (!RunUntil([&] { return m_Dialogs->IsShowErrorDialog(); }, 30)) return std::nullopt;
        return m_Dialogs->shown.back().code;
    }

    Testing::FakeContentServer m_Server;
    Testing::FakeDialogs* m_Dialogs = nullptr;
    Ref<AssetBundleManager> m_Bundles;
    Ref<AssetBundleFileManager> m_Files;
    Ref<ResourceManager> m_Resources;
};

// The server has no "a" at first and answers 404, which reaches the dialog as the time-out code.
TEST_F(BundleRetryTest, TheBootManifestIsRetriedAfterATimeOutUntilItArrives) {
    AllowError("ASSETBUNDLE_DOWNLOAD_TIMEOUT");
    bool booted = false;
    AssetBundlePlugin::LoadAsyncVersionManifest([&] { booted = true; });
    EXPECT_EQ(OpenDialog(), ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);

    m_Server.Put("a", Testing::ManifestBundle({{"ui__tips.abpack", kHash, {}}}));
    m_Dialogs->Press(true);
    EXPECT_TRUE(RunUntil([&] { return booted; }));
    EXPECT_TRUE(m_Bundles->IsManifestLoaded());
    EXPECT_EQ(m_Dialogs->shown.size(), 1u);

    // Once it is there, nothing more is fetched.
    booted = false;
    AssetBundlePlugin::LoadAsyncVersionManifest([&] { booted = true; });
    // No frame runs between the call and this check, so the callback has to be called within the
    // call itself when the manifest is already there.
    EXPECT_TRUE(booted);
    // One request met the 404 and one came after the press; the second call to load the manifest
    // added none.
    EXPECT_EQ(m_Server.Count("a"), 2);
}

TEST_F(BundleRetryTest, AFailedStepShowsOneDialogAndRetriesOnlyTheFailedBundles) {
    const Engine::Bytes tips = Testing::TextBundle("ui__tips.abpack", {{"Tips", "tips"}});
    const Engine::Bytes a = Testing::TextBundle("common__a.abpack", {{"A", "a"}});
    UseManifest({Testing::EntryOf("ui__tips.abpack", tips), Testing::EntryOf("common__a.abpack", a)});
    // Only the first of the two bundles is on the server, so the step is half done when the dialog
    // opens.
    m_Server.Put("ui__tips.abpack", tips);
    AllowError("ASSETBUNDLE_DOWNLOAD_TIMEOUT");
    m_Resources->RequestLoadingAssetBundle("UI/Tips");
    m_Resources->RequestLoadingAssetBundle("Common/A");
    bool loaded = false;
    m_Resources->LoadAllAssetBundle([&] { loaded = true; }, {});
    EXPECT_EQ(OpenDialog(), ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    EXPECT_FALSE(loaded);

    // The file has to be there before the press, or the retry would meet the same 404 and open a
    // second dialog.
    m_Server.Put("common__a.abpack", a);
    m_Dialogs->Press(true);
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(m_Dialogs->shown.size(), 1u);
    // Still one: the bundle that arrived in the first round was not downloaded again by the retry.
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);
    EXPECT_TRUE(m_Bundles->IsLoaded("UI/Tips"));
    EXPECT_TRUE(m_Bundles->IsLoaded("Common/A"));
}

TEST_F(BundleRetryTest, SingleLoadsFailingWithOneCodeShareADialogAndAreRetriedTogether) {
    const Engine::Bytes a = Testing::TextBundle("common__a.abpack", {{"Text", "a"}});
    const Engine::Bytes b = Testing::TextBundle("common__b.abpack", {{"Text", "b"}});
    UseManifest({Testing::EntryOf("common__a.abpack", a), Testing::EntryOf("common__b.abpack", b)});
    AllowError("ASSETBUNDLE_DOWNLOAD_TIMEOUT");
    std::vector<std::string> arrived;
    const auto note = [&](Engine::AssetPtr asset) {
        arrived.push_back(Engine::AssetCast<Engine::TextAsset>(asset)->Text());
    };
    m_Resources->LoadAsync("Common/A", "Text", note);
    m_Resources->LoadAsync("Common/B", "Text", note);
    EXPECT_EQ(OpenDialog(), ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    // Both loads fail in their own time, so the test runs on to give the second failure the chance
    // to open a dialog of its own.
    RunSeconds(12);
    EXPECT_EQ(m_Dialogs->shown.size(), 1u);

    m_Server.Put("common__a.abpack", a);
    m_Server.Put("common__b.abpack", b);
    m_Dialogs->Press(true);
    EXPECT_TRUE(RunUntil([&] { return arrived.size() == 2; }));
    // The vectors compare in order, so the retried loads must also answer in the order in which
    // they were asked for.
    EXPECT_EQ(arrived, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m_Dialogs->shown.size(), 1u);
}

}  // namespace
}  // namespace Korvex
