#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/EngineTest.h"

extern char** environ;

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;
namespace Envelope = Network::Envelope;

/// The real korvex-server, as a process of its own that can be killed.
class ServerProcessTest : public Testing::EngineTest {
protected:
    ServerProcessTest() { Testing::WriteMasterFile(TempDirectory() / "content"); }

    ~ServerProcessTest() override {
        Kill();
        Engine::Host::Install(nullptr);
    }

    /// Waits for the new process's client settings, and makes them the client's.
    void Start() {
        const fs::path settingsFile = TempDirectory() / "state" / "client-settings.json";
        fs::remove(settingsFile);
        const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "korvex-server").string();
        const std::string state = (TempDirectory() / "state").string();
        const std::string content = (TempDirectory() / "content").string();
        std::vector<const char*> arguments{program.c_str(), "--state-dir",   state.c_str(),
                                           "--content-dir", content.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(
            posix_spawn(&m_Process, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments.data()), environ),
            0);
        posix_spawn_file_actions_destroy(&quiet);
        // It writes the file once it listens; a process that ends before that, or takes a minute, has failed.
        for (int wait = 0; !fs::exists(settingsFile); ++wait) {
            int status = 0;
            ASSERT_EQ(waitpid(m_Process, &status, WNOHANG), 0) << "korvex-server ended at start";
            ASSERT_LT(wait, 6000) << "korvex-server did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_Settings = Engine::ClientSettings::Load(settingsFile);
        Engine::Host::Install(
            std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = m_Settings}));
    }

    void Kill() {
        if (m_Process > 0) {
            ::kill(m_Process, SIGKILL);
            waitpid(m_Process, nullptr, 0);
            m_Process = 0;
        }
    }

    Engine::HttpRequest Request(const std::string& path, const Engine::Value& message,
                                const RegisterResponse* login) const {
        const Network::Cipher cipher(m_Settings, login ? Engine::AsBytes(login->h) : Engine::ByteView());
        Engine::HttpRequest request{.url = m_Settings.appUrl + path, .method = Engine::HttpMethod::Post};
        if (login) {
            request.headers.emplace_back("Cookie", std::string(NetworkManager::COOKIE_KEY_PT) + '=' + login->p);
        }
        Envelope::GenerateRequestData(message, Network::ContentsType::CIPHER, cipher, request);
        return request;
    }

    template <class Request>
    typename Request::Reply Send(const Request& call, const RegisterResponse* login) const {
        const Engine::HttpResponse answer = Engine::HttpClient::Perform(
            this->Request(Request::EntryPoint.partialUrl, Network::Message::Pack(call), login));
        const Network::Cipher cipher(m_Settings, login ? Engine::AsBytes(login->h) : Engine::ByteView());
        typename Request::Reply reply{};
        const auto message = Envelope::DecodeResponse(answer, Network::ContentsType::CIPHER, cipher);
        EXPECT_TRUE(message) << answer.message;
        if (message) {
            Network::Message::Unpack(*message, reply);
        }
        return reply;
    }

    pid_t m_Process = 0;
    Engine::ClientSettings m_Settings;
};

TEST_F(ServerProcessTest, AKillInMidCallLeavesTheAccountsIntact) {
    Start();
    const RegisterResponse first =
        Send(RegisterRequest{.name = "先発投手", .teamName = "先発軍", .teamId = Baseball::Team::OWLS}, nullptr);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);

    // Calls that write, still arriving when the process dies.
    std::vector<std::shared_ptr<Engine::HttpTransfer>> calls;
    for (int i = 0; i < 24; ++i) {
        calls.push_back(Engine::HttpClient::Send(
            Request(BattleDeckRequest::EntryPoint.partialUrl, Network::Message::Pack(BattleDeckRequest{}), &first)));
        if (i == 12) {
            Kill();
        }
    }
    for (const auto& call : calls) {
        call->Abort();
    }

    Start();
    const UserResponse download = Send(UserRequest{}, &first);
    EXPECT_EQ(download.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(download.user);
    EXPECT_EQ(download.user->name, "先発投手");
    const RegisterResponse second =
        Send(RegisterRequest{.name = "二番手", .teamName = "二番手軍", .teamId = Baseball::Team::BOLTS}, nullptr);
    ASSERT_EQ(second.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(second.user && first.user);
    EXPECT_NE(second.user->id, first.user->id);
}

}  // namespace
}  // namespace Korvex::Server
