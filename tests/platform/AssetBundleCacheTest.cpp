/*
 * Drives the bundle system through manifest, download, disk cache and reference counts against a
 * local content server. Put serves bytes and notes their MD5, Served turns that note into a
 * manifest entry, UseManifest hands the entries over, and Cache or Load then run frames until a
 * callback answers. The server's request count tells whether a bundle was fetched or came from
 * disk. The server and the noted hashes outlive Relaunch, while the components are replaced and
 * need their manifest set again. Waits and stalls are measured on the engine's clock, which the
 * tests move forward with RunFrames, RunSeconds and RunUntil.
 */
#include <filesystem>
#include <optional>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/DataAssets.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/scene/PendingWork.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "tests/platform/FakeContentServer.h"
#include "tests/platform/TestBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

namespace fs = std::filesystem;
using AssetBundleManagerInternal::AssetBundleAssetManager;
using AssetBundleManagerInternal::AssetBundleFileManager;
using Network::ErrorCode;

// 32 hex digits, the length of an MD5 in hex. Served gives kHashA1 to a file that was never Put.
constexpr const char* kHashA1 = "0123456789abcdef0123456789abcdef";
constexpr const char* kHashB = "00112233445566778899aabbccddeeff";

Engine::Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The bundle system on an object of its own, pointed at a server on loopback.
class AssetBundleCacheTest : public Testing::EngineTest {
protected:
    // Boot asks m_Server for its address, which works here because members are constructed before
    // the constructor's body runs.
    AssetBundleCacheTest() { Boot(); }

    // Runs once per launch and points m_Manager and m_Files at the new components. It sets no
    // manifest, so a test calls UseManifest or LoadManifestAsync afterwards.
    void Boot() {
        const Ref<SceneObject> system = SceneObject::Create("AssetBundlePlugin");
        m_Manager = system->AddComponent<AssetBundleManager>();
        m_Files = system->AddComponent<AssetBundleFileManager>();
        system->AddComponent<AssetBundleAssetManager>();
        m_Manager->SetBaseURL(m_Server.BaseUrl());
    }

    /// A new launch of the program: the cache on disk stays.
    void Relaunch() {
        // The restart comes first, so that Boot builds its components in the new engine. m_Server
        // is not restarted: its counts add up over launches, and an unchanged count after a
        // relaunch means that nothing was fetched.
        RestartEngine();
        Boot();
    }

    // Hands the entries straight to the file manager, so no manifest is downloaded. Each call puts
    // a whole new manifest in place, without aliases.
    void UseManifest(std::vector<Engine::BundleManifest::Entry> entries) {
        auto manifest = std::make_shared<Engine::BundleManifest>();
        manifest->bundles = std::move(entries);
        m_Files->SetManifest(std::move(manifest));
    }

    /// Caches the bundles and runs until the callback answers.
    ErrorCode Cache(std::vector<std::string> names) {
        std::optional<ErrorCode> result;
        m_Manager->CacheBundles(std::move(names), [&](ErrorCode code) { result = code; }, {});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 30));
        // An unanswered call has already failed the expectation above; the fallback just gives the
        // caller a value.
        return result.value_or(ErrorCode::NO_ERROR);
    }

    // After a failure, error is set and text is empty. After a success, error is empty, and text
    // is filled if the asset is a text asset.
    struct Loaded {
        std::string text;
        std::optional<ErrorCode> error;
    };

    /// Loads a text asset and runs until the load answers.
    Loaded Load(std::string bundle, std::string asset) {
        Loaded loaded;
        // Kept apart from the result, because an asset of another type leaves both text and error
        // unset and must still end the wait.
        bool answered = false;
        m_Manager->LoadAsync(
            bundle, asset,
            [&](Engine::AssetPtr result) {
                answered = true;
                if (const auto text = Engine::AssetCast<Engine::TextAsset>(result)) loaded.text = text->Text();
            },
            [&](ErrorCode code) {
                answered = true;
                loaded.error = code;
            });
        EXPECT_TRUE(RunUntil([&] { return answered; }, 30));
        return loaded;
    }

    fs::path CachePath(const std::string& name, const std::string& hash) { return m_Files->GetCachePath(name, hash); }
    /// Where the bundle is cached under the hash that the manifest now gives it.
    fs::path CachePath(const std::string& name) { return CachePath(name, m_Files->HashOf(name)); }

    /// Serves the bytes of a bundle file, and notes their hash for the manifest.
    void Put(const std::string& file, Engine::Bytes bytes) {
        // The hash is taken before the bytes are moved away in the next line. A second Put of the
        // same file replaces the noted hash as well.
        m_Served[file] = Engine::Text::ToHex(Engine::Crypto::Md5(bytes));
        m_Server.Put(file, std::move(bytes));
    }

    /// The manifest's entry of a bundle file as it is served now; one that is not served has a hash of its own.
    Engine::BundleManifest::Entry Served(const std::string& file, std::vector<std::string> dependencies = {}) const {
        // Reads the hash at the time of the call: an entry made before a later Put keeps the older
        // hash, and a manifest built from it no longer fits what the server sends.
        const auto found = m_Served.find(file);
        return {file, found != m_Served.end() ? found->second : kHashA1, std::move(dependencies)};
    }

    Testing::FakeContentServer m_Server;
    Ref<AssetBundleManager> m_Manager;
    Ref<AssetBundleFileManager> m_Files;
    std::map<std::string, std::string> m_Served;
};

// Names are lowercased, each slash becomes two underscores, and ".abpack" is added where there is
// no extension. A name that is mapped already stays as it is, so mapping twice does no harm. A
// lone trailing dot does not count as an extension: "a/b." ends in "..abpack".
TEST(AssetBundleNamesTest, MapsResourcePathsToBundleFiles) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Common/Logos/01/primary128", "common__logos__01__primary128.abpack"},
        {"common__logos__01__primary128.abpack", "common__logos__01__primary128.abpack"},
        {"UI/Tips", "ui__tips.abpack"},
        {"a/b.c", "a__b.c"},
        {"a/b.", "a__b..abpack"},
        {"", ""},
    };
    for (const auto& [name, mapped] : cases) {
        EXPECT_EQ(AssetBundleManager::ReplaceAssetBundlePath(name), mapped) << name;
    }
    // An asset name loses its folder and its extension; a bare or empty name passes through
    // unchanged.
    EXPECT_EQ(AssetBundleManager::FixAssetName("Textures/face01.png"), "face01");
    EXPECT_EQ(AssetBundleManager::FixAssetName("face01"), "face01");
    EXPECT_EQ(AssetBundleManager::FixAssetName(""), "");
}

TEST(AssetBundleNamesTest, SpreadsTheCacheOverFoldersByNameHash) {
    // Each step multiplies the hash by 31 and adds the character, and the low byte names the
    // folder. For "abc": 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354, whose low byte
    // is 98, or 0x62. An empty name leaves 0, written with two digits.
    EXPECT_EQ(AssetBundleFileManager::CacheDirName("abc"), "62");
    EXPECT_EQ(AssetBundleFileManager::CacheDirName(""), "00");
    // 31 * 'a' + 'a' = 3104, whose low byte is 0x20.
    EXPECT_EQ(AssetBundleFileManager::CacheDirName("aa"), "20");
}

TEST_F(AssetBundleCacheTest, BuildsTheManifestAndBundleAddresses) {
    const std::string base = m_Server.BaseUrl();
    // Versions 0 and 1 share the address without a number; version 7 is appended to the file name.
    EXPECT_EQ(m_Files->GetManifestURL(0), base + "assets/540/a/a");
    EXPECT_EQ(m_Files->GetManifestURL(1), base + "assets/540/a/a");
    EXPECT_EQ(m_Files->GetManifestURL(7), base + "assets/540/a/a7");
    // The hash is part of the address, so a bundle with new content is also requested under a new
    // address.
    EXPECT_EQ(m_Files->GetURL("ui__tips.abpack", kHashB), base + "assets/540/a/ui__tips.abpack?v=" + kHashB);
}

TEST_F(AssetBundleCacheTest, ASecondLaunchFindsTheBundleInTheCache) {
    // These bytes are no archive. Caching stores them without opening them, so plain text is
    // enough wherever a test does not load the bundle.
    Put("ui__tips.abpack", BytesOf("tips"));
    UseManifest({Served("ui__tips.abpack")});

    EXPECT_EQ(Cache({"UI/Tips"}), ErrorCode::NO_ERROR);
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);
    EXPECT_EQ(Engine::Files::Read(CachePath("ui__tips.abpack", Served("ui__tips.abpack").hash)), BytesOf("tips"));

    Relaunch();
    UseManifest({Served("ui__tips.abpack")});
    EXPECT_EQ(Cache({"UI/Tips"}), ErrorCode::NO_ERROR);
    // Still the one request of the first launch, as the server kept counting across the relaunch.
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);
}

TEST_F(AssetBundleCacheTest, AChangedHashFetchesThatBundleAlone) {
    Put("a.abpack", BytesOf("a, first"));
    Put("b.abpack", BytesOf("b"));
    UseManifest({Served("a.abpack"), Served("b.abpack")});
    EXPECT_EQ(Cache({"a", "b"}), ErrorCode::NO_ERROR);
    // Taken before the second Put overwrites the noted hash; it is needed below to find the old
    // file's path.
    const std::string first = Served("a.abpack").hash;

    Relaunch();
    Put("a.abpack", BytesOf("a, second"));
    UseManifest({Served("a.abpack"), Served("b.abpack")});
    EXPECT_EQ(Cache({"a", "b"}), ErrorCode::NO_ERROR);

    // One request per version of a, and a single one for b, whose hash did not change.
    EXPECT_EQ(m_Server.Count("a.abpack"), 2);
    EXPECT_EQ(m_Server.Count("b.abpack"), 1);
    // Only one version of a bundle stays on disk.
    EXPECT_FALSE(fs::exists(CachePath("a.abpack", first)));
    EXPECT_EQ(Engine::Files::Read(CachePath("a.abpack", Served("a.abpack").hash)), BytesOf("a, second"));
}

TEST_F(AssetBundleCacheTest, AKillDuringADownloadLeavesAUsableCache) {
    Put("a.abpack", BytesOf("a"));
    Put("b.abpack", BytesOf("b"));
    UseManifest({Served("a.abpack"), Served("b.abpack")});
    EXPECT_EQ(Cache({"a"}), ErrorCode::NO_ERROR);

    // The bytes of b are still on their way when the program is killed.
    m_Server.Hold("b.abpack");
    Engine::PendingWork::HoldBack("b.abpack");
    m_Manager->CacheBundle("b", {}, {});
    RunFrames(10);
    // The download is cut off here, before the server may send b. Releasing it first could let the
    // file arrive and be stored in the first launch.
    Relaunch();
    m_Server.Release("b.abpack");
    Engine::PendingWork::ReleaseHeld();

    // The hash is passed in because the new launch has not been given its manifest yet.
    EXPECT_FALSE(fs::exists(CachePath("b.abpack", Served("b.abpack").hash)));
    // Looks for the name's beginning instead of one exact path, so that a partial file under
    // another ending would be found too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Files->cacheDir())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("b.abpack")) << entry.path();
    }
    UseManifest({Served("a.abpack"), Served("b.abpack")});
    EXPECT_EQ(Cache({"a", "b"}), ErrorCode::NO_ERROR);
    // The copy of a survived the kill. The count of b is not checked, since b was requested in
    // both launches.
    EXPECT_EQ(m_Server.Count("a.abpack"), 1);
    EXPECT_EQ(Engine::Files::Read(CachePath("b.abpack", Served("b.abpack").hash)), BytesOf("b"));
}

TEST_F(AssetBundleCacheTest, AnInvalidBundleNameFailsBeforeAnyFileIsTouched) {
    UseManifest({});
    ExpectError("ASSETBUNDLE_BUNDLE_NAME_INVALID");
    // An empty name, and two with backslashes, which are not turned into underscores the way
    // slashes are.
    for (const std::string name : {"", "..\\..\\x", "a\\b"}) {
        std::optional<ErrorCode> cached;
        m_Manager->CacheBundle(name, [&](ErrorCode code) { cached = code; }, {});
        // No frame runs in between: CacheBundle answers an invalid name within the call, while the
        // load below is given frames to answer in.
        EXPECT_EQ(cached, ErrorCode::ASSETBUNDLE_BUNDLE_NAME_INVALID) << name;

        std::optional<ErrorCode> loaded;
        m_Manager->LoadAllAsync(name, [] {}, [&](ErrorCode code) { loaded = code; });
        EXPECT_TRUE(RunUntil([&] { return loaded.has_value(); }));
        EXPECT_EQ(loaded, ErrorCode::ASSETBUNDLE_BUNDLE_NAME_INVALID) << name;
    }
    EXPECT_EQ(m_Server.TotalCount(), 0);
    // The refusal comes so early that not even the cache folder has been created.
    EXPECT_FALSE(fs::exists(m_Files->cacheDir()));
}

TEST_F(AssetBundleCacheTest, AManifestThatNeverArrivesTimesOutAfterFifteenSeconds) {
    m_Server.Hang("a");
    Engine::PendingWork::HoldBack("/assets/540/a/a");
    ExpectError("Download manifest timeout");
    std::optional<ErrorCode> failed;
    m_Manager->LoadManifestAsync([] {}, [&](ErrorCode code) { failed = code; }, {});

    // 14.5 s and then 15.5 s lie on either side of the limit of 15 s, so a time-out that came
    // early or late by more than half a second would show.
    RunSeconds(14.5f);
    EXPECT_FALSE(failed.has_value());
    RunSeconds(1.0f);
    EXPECT_EQ(failed, ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    EXPECT_FALSE(m_Manager->IsManifestLoaded());
    EXPECT_TRUE(Engine::Text::Contains(m_Manager->errorText(), "Download manifest timeout"));
    Engine::PendingWork::ReleaseHeld();
}

// Nothing is served under "a", the last part of the manifest's address. The failed answer gives
// the same code as a time-out, so a caller can treat both alike. The manifest is requested once,
// whereas a bundle download gets three tries.
TEST_F(AssetBundleCacheTest, AMissingManifestFailsWithTheRetryableCode) {
    ExpectError("ASSETBUNDLE_DOWNLOAD_TIMEOUT");
    std::optional<ErrorCode> failed;
    m_Manager->LoadManifestAsync([] {}, [&](ErrorCode code) { failed = code; }, {});
    EXPECT_TRUE(RunUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(failed, ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    EXPECT_EQ(m_Server.Count("a"), 1);
}

TEST_F(AssetBundleCacheTest, TheManifestComesFromItsOwnBundle) {
    // Version 7 makes the address end in "a7", so the manifest has to be served under that name.
    // This test skips UseManifest: the hash read at the end can only come from the downloaded
    // manifest.
    Put("a7", Testing::ManifestBundle({{"ui__tips.abpack", kHashA1, {}}}));
    m_Manager->SetManifestVersion(7);
    bool loaded = false;
    m_Manager->LoadManifestAsync([&] { loaded = true; }, [](ErrorCode) { FAIL(); }, {});
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_TRUE(m_Manager->IsManifestLoaded());
    EXPECT_EQ(m_Files->HashOf("ui__tips.abpack"), kHashA1);
}

TEST_F(AssetBundleCacheTest, ALoadedBundleOpensFromTheCacheOnTheNextLaunch) {
    Put("ui__tips.abpack", Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}}));
    UseManifest({Served("ui__tips.abpack")});
    EXPECT_EQ(Load("UI/Tips", "Hello").text, "hi");

    Relaunch();
    UseManifest({Served("ui__tips.abpack")});
    // Another case and an extension still find the asset stored as "Hello".
    EXPECT_EQ(Load("UI/Tips", "hello.txt").text, "hi");
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);
}

TEST_F(AssetBundleCacheTest, ACorruptedCacheFileIsFetchedAgain) {
    const Engine::Bytes bundle = Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}});
    Put("ui__tips.abpack", bundle);
    UseManifest({Served("ui__tips.abpack")});
    EXPECT_EQ(Load("UI/Tips", "Hello").text, "hi");

    Relaunch();
    // Uses the hash noted by Put, as this launch has no manifest to look it up in yet.
    const fs::path cached = CachePath("ui__tips.abpack", Served("ui__tips.abpack").hash);
    Engine::Bytes damaged(bundle.begin(), bundle.begin() + static_cast<std::ptrdiff_t>(bundle.size() / 2));
    // WriteAtomically returns an error that tests true on failure, so false means that the damaged
    // file is in place.
    ASSERT_FALSE(Engine::Files::WriteAtomically(cached, damaged));
    UseManifest({Served("ui__tips.abpack")});
    EXPECT_EQ(Load("UI/Tips", "Hello").text, "hi");
    // One fetch in each launch: the half file was rejected and replaced, which the last line
    // confirms on disk.
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 2);
    EXPECT_EQ(Engine::Files::Read(cached), bundle);
}

TEST_F(AssetBundleCacheTest, ACachedFileWithAFlippedBitIsFetchedAgainOnTheNextLaunch) {
    const Engine::Bytes bundle = Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}, {"Bye", "bye"}});
    Put("ui__tips.abpack", bundle);
    UseManifest({Served("ui__tips.abpack")});
    EXPECT_EQ(Load("UI/Tips", "Hello").text, "hi");

    // A bit inside an entry, so that the archive still opens: only the hash tells.
    const fs::path cached = CachePath("ui__tips.abpack");
    for (size_t flipped : {bundle.size() / 3, bundle.size() / 2}) {
        // Each round needs a launch of its own, since a bundle that is already open would not be
        // read from disk again. The second round builds on the first having restored the file.
        Relaunch();
        Engine::Bytes damaged = bundle;
        // Flips exactly one bit and leaves the length as it was.
        damaged[flipped] ^= 0x10;
        ASSERT_FALSE(Engine::Files::WriteAtomically(cached, damaged));
        UseManifest({Served("ui__tips.abpack")});
        EXPECT_EQ(Load("UI/Tips", "Bye").text, "bye") << flipped;
        EXPECT_EQ(Engine::Files::Read(cached), bundle) << flipped;
    }
    // The first download and one repair for each of the two damaged files.
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 3);
    EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const Engine::LogLine& line) {
        return Engine::Text::Contains(line.text, "does not have the digest it was stored under");
    }));
}

TEST_F(AssetBundleCacheTest, ADownloadWithOtherBytesThanItsHashIsRetriedAndNeverCached) {
    // The order matters: the manifest takes the hash of "hi", and the second Put then changes the
    // served bytes beneath it. Each download therefore arrives in full but does not match.
    Put("ui__tips.abpack", Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}}));
    UseManifest({Served("ui__tips.abpack")});
    Put("ui__tips.abpack", Testing::TextBundle("ui__tips.abpack", {{"Hello", "spoiled"}}));
    ExpectError("ASSETBUNDLE_DOWNLOAD_TIMEOUT");
    EXPECT_EQ(Load("UI/Tips", "Hello").error, ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 3);
    EXPECT_FALSE(fs::exists(CachePath("ui__tips.abpack")));
    // Each of the three tries logs its mismatch below error level. The error announced by
    // ExpectError is the final failure.
    EXPECT_EQ(std::ranges::count_if(LogLines(),
                                    [](const Engine::LogLine& line) {
                                        return !line.IsError() &&
                                               Engine::Text::Contains(line.text, "other bytes than its manifest hash");
                                    }),
              3);
}

TEST_F(AssetBundleCacheTest, ADownloadThatArrivesOnItsSecondAttemptIsAWarningAndNoError) {
    const Engine::Bytes bundle = Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}});
    Put("ui__tips.abpack", bundle);
    UseManifest({Served("ui__tips.abpack")});
    // The manifest keeps its entry while the server loses the file, so the first try is answered
    // with 404.
    m_Server.Remove("ui__tips.abpack");
    Loaded loaded;
    m_Manager->LoadAsync(
        "UI/Tips", "Hello",
        [&](Engine::AssetPtr result) {
            if (const auto text = Engine::AssetCast<Engine::TextAsset>(result)) loaded.text = text->Text();
        },
        [&](ErrorCode code) { loaded.error = code; });
    // The file may come back only after the first request has been counted. Put back earlier, it
    // could be served at once and there would be no second attempt to observe.
    ASSERT_TRUE(RunUntil([&] { return m_Server.Count("ui__tips.abpack") == 1; }, 30));
    m_Server.Put("ui__tips.abpack", bundle);
    // Also stops on an error, so that a failed load is reported by the expectations below instead
    // of by a wait that runs out.
    EXPECT_TRUE(RunUntil([&] { return !loaded.text.empty() || loaded.error; }, 30));
    EXPECT_EQ(loaded.text, "hi");
    EXPECT_FALSE(loaded.error);
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 2);
    // The fixture fails the test on an error in the log: the failed first attempt is a warning.
    EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const Engine::LogLine& line) {
        return !line.IsError() && Engine::Text::Contains(line.text, "HTTP 404");
    }));
}

TEST_F(AssetBundleCacheTest, ALoadAndACacheOfOneFileUnderTwoNamesShareOneFetch) {
    // A truncated file in the cache: the second request must neither fetch nor delete beside the first.
    const Engine::Bytes bundle = Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}});
    Put("ui__tips.abpack", bundle);
    UseManifest({Served("ui__tips.abpack")});
    // Ten bytes are too few to be the bundle, so both requests find a cache file that has to be
    // replaced.
    ASSERT_FALSE(Engine::Files::WriteAtomically(CachePath("ui__tips.abpack"),
                                                Engine::Bytes(bundle.begin(), bundle.begin() + 10)));
    std::optional<ErrorCode> cached;
    std::string loaded;
    m_Manager->LoadAsync("UI/Tips", "Hello",
                         [&](Engine::AssetPtr asset) {
                             if (const auto text = Engine::AssetCast<Engine::TextAsset>(asset)) loaded = text->Text();
                         },
                         {});
    // Issued before any frame runs, so the load is still under way. The mapped name and "UI/Tips"
    // must be recognised as the same file for the two to share a fetch.
    m_Manager->CacheBundle("ui__tips.abpack", [&](ErrorCode code) { cached = code; }, {});
    EXPECT_TRUE(RunUntil([&] { return cached.has_value() && !loaded.empty(); }));
    EXPECT_EQ(cached, ErrorCode::NO_ERROR);
    EXPECT_EQ(loaded, "hi");
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);
    EXPECT_EQ(Engine::Files::Read(CachePath("ui__tips.abpack")), bundle);
}

// Hello and Bye each add a reference, and the failed load of Missing adds none, which makes two.
// The first Release leaves one and the bundle stays usable; the second reaches zero and unloads it
// within the call. A caller that releases after a failed load would take away someone else's
// reference.
TEST_F(AssetBundleCacheTest, EachSuccessHoldsOneReferenceUntilItsRelease) {
    Put("ui__tips.abpack", Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}, {"Bye", "bye"}}));
    UseManifest({Served("ui__tips.abpack")});
    EXPECT_EQ(Load("UI/Tips", "Hello").text, "hi");
    EXPECT_EQ(Load("UI/Tips", "Bye").text, "bye");
    ExpectError("ASSETBUNDLE_NOT_INCLUDE_ASSET");
    EXPECT_EQ(Load("UI/Tips", "Missing").error, ErrorCode::ASSETBUNDLE_NOT_INCLUDE_ASSET);
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);

    m_Manager->Release("UI/Tips");
    EXPECT_TRUE(m_Manager->IsLoaded("UI/Tips"));
    EXPECT_EQ(m_Manager->Get<Engine::TextAsset>("UI/Tips", "Hello")->Text(), "hi");
    m_Manager->Release("UI/Tips");
    EXPECT_FALSE(m_Manager->IsLoaded("UI/Tips"));
    EXPECT_EQ(m_Manager->Get("UI/Tips", "Hello"), nullptr);
}

TEST_F(AssetBundleCacheTest, ADependencyNamedOutsideTheCacheFailsBeforeAnyFileIsTouched) {
    Put("ui__row.abpack", Testing::TextBundle("ui__row.abpack", {{"Row", "row"}}));
    // The dependency has a manifest entry like any other, so it is its name that is refused and
    // not a missing entry. The failure reaches the bundle that depends on it, which does not count
    // as loaded either.
    UseManifest({Served("ui__row.abpack", {"../../escape.abpack"}), Served("../../escape.abpack")});
    ExpectError("ASSETBUNDLE_BUNDLE_NAME_INVALID");
    EXPECT_EQ(Load("UI/Row", "Row").error, ErrorCode::ASSETBUNDLE_BUNDLE_NAME_INVALID);
    EXPECT_FALSE(m_Manager->IsLoaded("UI/Row"));
    // Searches the whole temporary folder, because a path with ".." would lead out of the cache
    // folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TempDirectory())) {
        EXPECT_FALSE(Engine::Text::Contains(entry.path().filename().string(), "escape")) << entry.path();
    }
}

TEST_F(AssetBundleCacheTest, CallersOfOneBundleShareOneDownloadAndAreAnsweredInTurn) {
    Put("ui__tips.abpack", Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}, {"Bye", "bye"}}));
    UseManifest({Served("ui__tips.abpack")});
    std::vector<std::string> answers;
    // The name is copied into the returned callback, since the parameter is gone by the time the
    // answer comes. The list is shared by reference.
    const auto note = [&](std::string name) { return [&answers, name](Engine::AssetPtr) { answers.push_back(name); }; };
    m_Manager->LoadAsync("UI/Tips", "Hello", note("Hello"), {});
    m_Manager->LoadAsync("ui__tips.abpack", "Bye", note("Bye"), {});
    m_Manager->LoadAllAsync("UI/Tips", [&] { answers.push_back("all"); }, {});
    EXPECT_TRUE(RunUntil([&] { return answers.size() == 3; }));

    // The caller waiting for the whole bundle is answered first, although it asked last. The
    // callers waiting for single assets follow in the order in which they asked.
    EXPECT_EQ(answers, (std::vector<std::string>{"all", "Hello", "Bye"}));
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 1);
    const auto holders = AssetBundleAssetManager::I()->Holders();
    ASSERT_EQ(holders.size(), 1u);
    // The shared download does not merge the references: each of the three callers holds one and
    // owes its own Release.
    EXPECT_EQ(holders[0]->refCount, 3);
}

TEST_F(AssetBundleCacheTest, NamesThatOneAliasAnswersForShareOneDownloadAndOneCachedFile) {
    Put("avatar__controller__player.abpack",
        Testing::TextBundle("avatar__controller__player.abpack", {{"Run", "run"}}));
    // Built by hand because UseManifest takes no aliases.
    auto manifest = std::make_shared<Engine::BundleManifest>();
    manifest->bundles = {Served("avatar__controller__player.abpack")};
    // The pattern covers all six names below. Just the player bundle has an entry; the other names
    // reach it through the alias.
    manifest->aliases = {{"avatar__controller__*", "avatar__controller__player.abpack"}};
    m_Files->SetManifest(std::move(manifest));
    int answered = 0;
    const std::vector<std::string> names{"Avatar/Controller/Pitcher", "Avatar/Controller/Batter",
                                         "Avatar/Controller/Player",  "Avatar/Controller/Catcher",
                                         "Avatar/Controller/Fielder", "Avatar/Controller/Runner"};
    for (const std::string& name : names) {
        // Counts assets that are not null, so an answer without an asset would leave the wait
        // below unfinished.
        m_Manager->LoadAsync(name, "Run", [&answered](Engine::AssetPtr asset) { answered += asset ? 1 : 0; }, {});
    }
    EXPECT_TRUE(RunUntil([&] { return answered == static_cast<int>(names.size()); }));
    EXPECT_EQ(m_Server.Count("avatar__controller__player.abpack"), 1);
    const std::string hash = Served("avatar__controller__player.abpack").hash;
    // The same hash is given for both names, so the paths can be equal only if the alias is
    // resolved before the path is built.
    EXPECT_EQ(CachePath("avatar__controller__pitcher.abpack", hash),
              CachePath("avatar__controller__player.abpack", hash));
    size_t files = 0;
    // Adds 1 for a regular file and 0 for a folder, so the hash folders do not count.
    for (const auto& entry : fs::recursive_directory_iterator(m_Files->cacheDir())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);

    // A manifest name that is no plain bundle name never becomes a path: the bundle's own name does.
    auto hostile = std::make_shared<Engine::BundleManifest>();
    hostile->bundles = {Served("../escape.abpack")};
    hostile->aliases = {{"ui__*", "../escape.abpack"}};
    m_Files->SetManifest(std::move(hostile));
    // A cached file is named after the bundle, a dot and the hash. ui__tips.abpack was never Put,
    // so Served gives it kHashA1.
    EXPECT_EQ(CachePath("ui__tips.abpack", Served("ui__tips.abpack").hash).filename(),
              std::string("ui__tips.abpack.") + kHashA1);
}

TEST_F(AssetBundleCacheTest, AListLoadReportsItsFirstFailureAndNeverSucceeds) {
    Put("ui__tips.abpack", Testing::TextBundle("ui__tips.abpack", {{"Hello", "hi"}}));
    UseManifest({Served("ui__tips.abpack")});
    ExpectError("ASSETBUNDLE_NOT_INCLUDE_ASSET");
    AssetBundleManager::RequestList list = {std::make_shared<AssetBundleManager::Request>("UI/Tips", "Hello"),
                                            std::make_shared<AssetBundleManager::Request>("UI/Tips", "Missing")};
    std::optional<ErrorCode> failed;
    bool succeeded = false;
    m_Manager->LoadAsync(list, [&] { succeeded = true; }, [&](ErrorCode code) { failed = code; });
    EXPECT_TRUE(RunUntil([&] { return failed.has_value(); }));
    // Further frames after the failure, in which a wrongly reported success would still show up.
    RunFrames(3);
    EXPECT_EQ(failed, ErrorCode::ASSETBUNDLE_NOT_INCLUDE_ASSET);
    EXPECT_FALSE(succeeded);
    // Entries keep their own state: the first one is loaded although the list as a whole failed.
    EXPECT_TRUE(list[0]->isLoaded);

    // Entries that are all held already: progress at once, success a frame later.
    list = {std::make_shared<AssetBundleManager::Request>("UI/Tips", "Hello")};
    std::vector<float> progress;
    m_Manager->LoadAsync(
        list, [&] { succeeded = true; }, {}, [&](AssetBundleProgressType, float value) { progress.push_back(value); });
    // Checked before a frame runs: the call itself reports progress, once and with 0, while
    // success has to wait. Callers can thus rely on the success callback not running inside
    // LoadAsync here.
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    EXPECT_FALSE(succeeded);
    RunFrames(1);
    EXPECT_TRUE(succeeded);
}

TEST_F(AssetBundleCacheTest, ThreeFailedAnswersEndInTheRetryableCodeAfterWaitsOfOneThreeAndFiveSeconds) {
    // The manifest lists the bundle but nothing is served under its name, so each try gets a
    // failed answer.
    UseManifest({Served("ui__tips.abpack")});
    ExpectError("Download Bundle Error");
    const double start = Time::Unscaled();
    const Loaded loaded = Load("UI/Tips", "Hello");
    EXPECT_EQ(loaded.error, ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 3);
    // 1 + 3 + 5 = 9 s on the engine's clock. Leaving out one of the waits would give 8, 6 or 4 s,
    // well outside the tolerance.
    EXPECT_NEAR(Time::Unscaled() - start, 9.0, 0.2);
    EXPECT_TRUE(Engine::Text::Contains(m_Manager->errorText(), "Download Bundle Error"));
}

TEST_F(AssetBundleCacheTest, ThreeStalledDownloadsEndInTheRetryableCodeWithoutWaiting) {
    UseManifest({Served("ui__tips.abpack")});
    m_Server.Hang("ui__tips.abpack");
    Engine::PendingWork::HoldBack("ui__tips.abpack");
    ExpectError("Download Bundle Error");
    std::optional<ErrorCode> failed;
    m_Manager->LoadAsync("UI/Tips", "Hello", {}, [&](ErrorCode code) { failed = code; });
    // Each try stalls 15 s after it began. The virtual clock outruns the network, so the test lets each try's request
    // reach the server before it moves on to that try's stall.
    RunFrames(1);
    EXPECT_EQ(m_Server.WaitForCount("ui__tips.abpack", 1), 1);
    RunSeconds(15.0f);
    EXPECT_EQ(m_Server.WaitForCount("ui__tips.abpack", 2), 2);
    RunSeconds(15.0f);
    EXPECT_EQ(m_Server.WaitForCount("ui__tips.abpack", 3), 3);
    // 15 + 15 + 14 = 44 s is just short of three stalls, and 1.5 s more passes 45 s. Had there
    // been waits between the tries, as after failed answers, the failure would come later than
    // this.
    RunSeconds(14.0f);
    EXPECT_FALSE(failed.has_value());
    RunSeconds(1.5f);
    EXPECT_EQ(failed, ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
    EXPECT_EQ(m_Server.Count("ui__tips.abpack"), 3);
    Engine::PendingWork::ReleaseHeld();
}

TEST_F(AssetBundleCacheTest, AHeadRequestOvertakesTheQueueWhenASlotFrees) {
    std::vector<Engine::BundleManifest::Entry> entries;
    for (const char* name : {"busy0", "busy1", "busy2", "busy3", "busy4", "tail0", "tail1", "tail2", "tail3", "head"}) {
        Put(std::string(name) + ".abpack", BytesOf(name));
        entries.push_back(Served(std::string(name) + ".abpack"));
    }
    UseManifest(entries);
    // The text matches part of a name, so this one call covers busy0 to busy4.
    Engine::PendingWork::HoldBack("busy");
    // Each of the five that every try failed is reported.
    AllowError("Download Bundle Error");
    // Five downloads that are held back fill the five slots, until all their tries have stalled.
    for (int i = 0; i < AssetBundleFileManager::MAX_DL_COUNT; ++i) {
        m_Manager->CacheBundle(Format("busy{0}", i), {}, {}, PosType::TAIL);
    }
    // Starts the five before anything else is queued, so that the head request finds the slots
    // taken and has the four tail requests to overtake.
    m_Manager->Dispatch();
    std::vector<std::string> cached;
    for (const char* name : {"tail0", "tail1", "tail2", "tail3"}) {
        m_Manager->CacheBundle(name, [&cached, name](ErrorCode) { cached.push_back(name); }, {}, PosType::TAIL);
    }
    m_Manager->CacheBundle("head", [&](ErrorCode) { cached.push_back("head"); }, {}, PosType::HEAD);
    // Shorter than the first stall of 15 s, so no slot has come free and nothing queued can have
    // finished.
    RunSeconds(10);
    EXPECT_TRUE(cached.empty());

    // Five answers are the four tails and the head; the busy requests have no callback and are not
    // counted. Three stalls of 15 s pass before the slots free, well within the limit.
    EXPECT_TRUE(RunUntil([&] { return cached.size() == 5; }, 120));
    // The virtual clock hands over finished downloads in the order they began, so the head request began first. The
    // order in which the requests reach the server is not asked: the five slots free at once and their requests race.
    EXPECT_EQ(cached.front(), "head");
    Engine::PendingWork::ReleaseHeld();
}

TEST_F(AssetBundleCacheTest, ASlotThatFreesTakesTheNextQueuedBundleInTheSameFrame) {
    // Three rounds of five bundles opened from the cache. A large bundle opens at the start of the next frame, so a
    // round begins in the frame in which the one before it ends and no frame passes idle between them; small ones
    // open within the call, so that the whole list is loaded before a frame passes.
    constexpr int kBundles = 3 * AssetBundleFileManager::MAX_DL_COUNT;
    // Text that stays large even if it is compressed: each character is one of 64, so 160 KiB
    // carry about 120 KiB of content. The fixed seed gives the same text on each run.
    const std::string noise = [] {
        std::string text;
        uint32_t state = 12345;
        while (text.size() < 160 * 1024) {
            // Unsigned arithmetic wraps at 32 bits by definition. The character below is taken
            // from the bits above the lowest 16, because the low bits of such a generator repeat
            // after short periods.
            state = state * 1103515245U + 12345U;
            text += static_cast<char>('0' + (state >> 16) % 64);
        }
        return text;
    }();
    const struct {
        const char* kind;
        bool large;
        // The frames expected after Dispatch: 0 when the bundles open within the call, and 15 / 5
        // = 3 when each round of five takes a frame.
        int frames;
    } cases[] = {{"small", false, 0}, {"large", true, 3}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        std::vector<Engine::BundleManifest::Entry> entries;
        std::vector<std::string> names;
        for (int i = 0; i < kBundles; ++i) {
            const std::string file = Format("{0}{1}.abpack", test.kind, i);
            Put(file, Testing::TextBundle(file, {{"Hello", test.large ? noise : "hi"}}));
            entries.push_back(Served(file));
            names.push_back(Format("{0}{1}", test.kind, i));
        }
        UseManifest(entries);
        // Puts all bundles on disk first. After the relaunch the loads open them from the cache,
        // so network timing does not enter the frame count.
        ASSERT_EQ(Cache(names), ErrorCode::NO_ERROR);

        Relaunch();
        UseManifest(entries);
        int loaded = 0;
        for (const std::string& name : names) {
            m_Manager->LoadAllAsync(
                name, [&loaded] { ++loaded; }, [](ErrorCode code) { ADD_FAILURE() << Engine::EnumName(code); });
        }
        m_Manager->Dispatch();
        int frames = 0;
        // The limit of 20 frames ends the loop if loading gets stuck; the expectations below then
        // report it.
        while (loaded < kBundles && frames < 20) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(loaded, kBundles);
        EXPECT_EQ(frames, test.frames);
        // Gives back the one reference that each LoadAllAsync took.
        for (const std::string& name : names) m_Manager->Release(name, false);
    }
}

TEST_F(AssetBundleCacheTest, AFileInPlaceOfTheCacheFolderFailsTheSave) {
    Put("abc.abpack", BytesOf("abc"));
    UseManifest({Served("abc.abpack")});
    // A regular file now stands where the folder for this bundle belongs, so the folder cannot be
    // created. The download itself works, and the code returned is the one for the folder and not
    // for the network.
    ASSERT_FALSE(Engine::Files::WriteAtomically(m_Files->GetCacheDir("abc.abpack"), BytesOf("in the way")));
    ExpectError("abc.abpack");
    EXPECT_EQ(Cache({"abc"}), ErrorCode::ASSETBUNDLE_CREATE_DIRECTORY_FAILED);
}

TEST_F(AssetBundleCacheTest, AnAbortAnswersNobodyAndCleaningEmptiesTheCache) {
    Put("a.abpack", Testing::TextBundle("a.abpack", {{"A", "a"}}));
    Put("b.abpack", BytesOf("b"));
    UseManifest({Served("a.abpack"), Served("b.abpack")});
    EXPECT_EQ(Load("a", "A").text, "a");

    Engine::PendingWork::HoldBack("b.abpack");
    bool answered = false;
    // Success and failure set the same flag, because an abort must call neither of them.
    m_Manager->LoadAllAsync("b", [&] { answered = true; }, [&](ErrorCode) { answered = true; });
    RunFrames(2);
    // Makes sure that the clean-up really interrupts a download that is under way.
    EXPECT_TRUE(m_Manager->IsDownloading());
    bool cleaned = false;
    m_Manager->CleanCache([&] { cleaned = true; });
    EXPECT_TRUE(RunUntil([&] { return cleaned; }));
    // Released after the cleaning, with frames to follow: a late end of the aborted download must
    // neither answer nor write a file into the emptied cache.
    Engine::PendingWork::ReleaseHeld();
    RunFrames(5);

    EXPECT_FALSE(answered);
    EXPECT_FALSE(m_Manager->IsLoading());
    // The reference taken by the first Load was never released; cleaning unloads the bundle all
    // the same.
    EXPECT_FALSE(m_Manager->IsLoaded("a"));
    // The cache folder itself has to remain, since is_empty throws on a path that does not exist.
    EXPECT_TRUE(fs::is_empty(m_Files->cacheDir()));
}

}  // namespace
}  // namespace Korvex
