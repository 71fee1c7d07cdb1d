/*
 * Exercises the stored login from the outside: FileManager writes a token and a hash, a restart
 * drops the running managers, and loading must hand the token to NetworkManager and the hash to
 * GlobalDataManager. The checks read the managers and also the files on disk, because where the
 * login is kept matters as much as whether it comes back. Preferences reach the disk through an
 * explicit save, so the tests save before they look there.
 */
#include "engine/host/DesktopHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/net/api/NetworkManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

// Both values are distinctive enough to be searched for in raw files, and neither contains a
// comma, which separates the two parts of a preferences record.
constexpr const char* kToken = "session-token-Zq81";
constexpr const char* kHash = "0123456789abcdefghijABCDEFGHIJ-_";

class StoredLoginTest : public Testing::EngineTest {
protected:
    StoredLoginTest() {
        // The host goes in before the managers are created, so they start with its settings.
        Engine::Host::Install(std::make_shared<Engine::DesktopHost>(
            Engine::DesktopHost::Options{.settings = {.appUrl = "https://korvex.localhost"}}));
        StartManagers();
    }
    ~StoredLoginTest() override { Engine::Host::Install(nullptr); }

    void StartManagers() {
        const auto managers = Engine::SceneObject::Create("Managers");
        managers->AddComponent<GlobalDataManager>();
        managers->AddComponent<NetworkManager>();
        RunFrames();
    }

    void Restart() {
        RestartEngine();
        StartManagers();
    }

    /// Every file that the game keeps, as one text.
    static std::string StoredBytes() {
        // The order of the files is unspecified, which is harmless as callers only ask whether a
        // text occurs. A file that cannot be read adds nothing.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Directories::Data())) {
            if (entry.is_regular_file()) {
                all += Engine::Files::ReadText(entry.path()).value_or("");
            }
        }
        return all;
    }

    static bool PreferencesHold(const std::string& text) {
        // This looks at the file and not at the values in memory. A missing file reads as empty,
        // so false can also mean that nothing was saved yet.
        return Engine::Files::ReadText(Engine::Directories::Data() / "preferences").value_or("").find(text) !=
               std::string::npos;
    }
};

TEST_F(StoredLoginTest, ALoginOutlivesTheRunButNotThePlainPreferences) {
    FileManager::SaveUserDataMeta(kToken, kHash);
    Engine::Preferences::Save();
    Restart();
    ASSERT_TRUE(FileManager::VerifyUserDataMeta());
    ASSERT_TRUE(FileManager::LoadUserDataMeta());
    EXPECT_EQ(NetworkManager::I()->Pt(), kToken);
    EXPECT_EQ(Engine::AsText(GlobalDataManager::I()->UserHash()), kHash);
    EXPECT_FALSE(PreferencesHold(kToken));
    EXPECT_FALSE(PreferencesHold(kHash));
    EXPECT_NE(StoredBytes().find(kToken), std::string::npos) << "the login is stored somewhere";
}

TEST_F(StoredLoginTest, ALoginThatAnEarlierVersionLeftInThePreferencesMovesOut) {
    Engine::Preferences::SetString(FileManager::KEY_USER(), std::string(kToken) + ',' + kHash);
    Engine::Preferences::Save();
    // Proves that the record did reach the disk; otherwise the check for its absence after the
    // load would pass for nothing.
    ASSERT_TRUE(PreferencesHold(kToken));
    ASSERT_TRUE(FileManager::LoadUserDataMeta());
    EXPECT_EQ(NetworkManager::I()->Pt(), kToken);
    // The test does not save again after the load, so the load itself must both drop the key and
    // write the preferences out.
    EXPECT_FALSE(Engine::Preferences::HasKey(FileManager::KEY_USER()));
    EXPECT_FALSE(PreferencesHold(kToken));
    // The preferences no longer hold the login, so a second successful load shows that it was
    // stored elsewhere.
    Restart();
    EXPECT_TRUE(FileManager::LoadUserDataMeta());
}

TEST_F(StoredLoginTest, SigningOutForgetsTheLoginEverywhere) {
    FileManager::SaveUserDataMeta(kToken, kHash);
    // Loading first fills both managers, so the empty values after the deletion show that they
    // were cleared.
    ASSERT_TRUE(FileManager::LoadUserDataMeta());
    FileManager::DeleteUserDataMeta();
    EXPECT_EQ(NetworkManager::I()->Pt(), "");
    EXPECT_TRUE(GlobalDataManager::I()->UserHash().empty());
    Restart();
    EXPECT_FALSE(FileManager::VerifyUserDataMeta());
    EXPECT_FALSE(FileManager::LoadUserDataMeta());
    EXPECT_EQ(StoredBytes().find(kToken), std::string::npos);
}

TEST_F(StoredLoginTest, ARecordWithoutBothPartsIsNoLogin) {
    // One record is empty and one has no comma, so neither yields a token and a hash.
    for (const std::string record : {"", "only-a-token"}) {
        SCOPED_TRACE(record);
        Engine::Preferences::SetString(FileManager::KEY_USER(), record);
        EXPECT_FALSE(FileManager::VerifyUserDataMeta());
        EXPECT_FALSE(FileManager::LoadUserDataMeta());
        FileManager::DeleteUserDataMeta();
    }
}

}  // namespace
}  // namespace Korvex
