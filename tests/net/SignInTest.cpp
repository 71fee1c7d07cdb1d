/*
 * Registers a user against the local server, restarts both sides and checks that the login read
 * back from storage still opens the same account. The token goes from the registration through
 * storage into the new client, whose download must bring the same user id. The last part searches
 * the preferences file and the log for the token and the hash in clear.
 */
#include <fstream>

#include "engine/storage/Directories.h"
#include "engine/storage/Preferences.h"
#include "src/data/storage/FileManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/account/RegisterNetworkManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::FileManager;
using Korvex::Network::ErrorCode;

class SignInTest : public ApiClientTest {
protected:
    void AddRegistration() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Register");
        object->AddComponent<Korvex::LocalDataManager>();
        m_Register = object->AddComponent<Korvex::RegisterNetworkManager>();
    }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Engine::Ref<Korvex::RegisterNetworkManager> m_Register;
};

TEST_F(SignInTest, TheStoredLoginOutlivesARestartOfClientAndServer) {
    AddRegistration();
    bool registered = false;
    m_Register->RequestRegister(
        "Aoi", "Aoi", static_cast<Korvex::Baseball::Team>(1), std::nullopt, "device-1",
        [&registered] { registered = true; },
        [](ErrorCode code) { ADD_FAILURE() << "refused: " << static_cast<int>(code); });
    ASSERT_TRUE(RunUntil([&registered] { return registered; }));
    const std::string token = m_Network->Pt();
    // Token, hash and id are taken as plain values here because they are compared after the client
    // that held them has been rebuilt.
    const std::string hash(Engine::AsText(m_Data->UserHash()).begin(), Engine::AsText(m_Data->UserHash()).end());
    ASSERT_FALSE(token.empty());
    ASSERT_EQ(hash.size(), 32U);
    ASSERT_TRUE(m_Data->User());
    const uint32_t userId = m_Data->User()->id;

    RestartServer();
    RestartEngine();
    BuildClient();
    EXPECT_EQ(m_Network->Pt(), "") << "a new run starts signed out";
    // The empty token checked just before shows that the value found after this load comes from
    // storage and is not left over in memory.
    ASSERT_TRUE(FileManager::LoadUserDataMeta());
    EXPECT_EQ(m_Network->Pt(), token);

    const auto download = Call<Korvex::UserResponse>(Korvex::UserRequest());
    ASSERT_TRUE(download);
    EXPECT_EQ(download->Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(download->user);
    EXPECT_EQ(download->user->id, userId);

    // Saving first puts the current preferences on disk; without it the searches below could run
    // over an older file.
    Engine::Preferences::Save();
    EXPECT_FALSE(Engine::Preferences::HasKey(FileManager::KEY_USER()));
    const std::string preferences = ReadFile(Engine::Directories::Data() / "preferences");
    EXPECT_EQ(preferences.find(token), std::string::npos);
    EXPECT_EQ(preferences.find(hash), std::string::npos);
    for (const Engine::LogLine& line : LogLines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(hash), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace Testing
