#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "src/pvp/net/RealtimeCipher.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RelayProbe.h"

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

    /// A figure of the process's memory from its status, in kB: "VmRSS" now, "VmHWM" at its highest so far.
    long MemoryKilobytes(const std::string& figure) const {
        std::ifstream status("/proc/" + std::to_string(m_Process) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(figure + ':')) return std::stol(line.substr(figure.size() + 1));
        }
        ADD_FAILURE() << "no " << figure << " for the server";
        return 0;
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

TEST_F(ServerProcessTest, TheRelayHoldsLittleForAMemberWhoReadsNothingAndClosesAConnectionThatNeverJoins) {
    Start();
    const RegisterResponse player =
        Send(RegisterRequest{.name = "捕手", .teamName = "捕手軍", .teamId = Baseball::Team::OWLS}, nullptr);
    ASSERT_EQ(player.Error, Network::ErrorCode::NO_ERROR);
    const BattleCreateRoomResponse made = Send(BattleCreateRoomRequest{.stadiumId = 1, .inning = 1}, &player);
    ASSERT_TRUE(made.quickRoom);
    std::smatch port;
    ASSERT_TRUE(std::regex_search(m_Settings.relayUrl, port, std::regex(R"(:(\d+)/)"))) << m_Settings.relayUrl;
    const std::string hostName = std::regex_replace(m_Settings.appUrl, std::regex("^https://"), "");
    const Testing::RelayProbe::Room room{made.quickRoom->quickRoomId, made.quickRoom->s, made.quickRoom->c,
                                         made.quickRoom->h};
    const auto relay = [&](bool smallWindow = false) {
        return std::make_unique<Testing::RelayProbe>(std::stoi(port[1]), hostName, room, smallWindow);
    };

    const auto opened = std::chrono::steady_clock::now();
    const std::unique_ptr<Testing::RelayProbe> idle = relay();
    const std::unique_ptr<Testing::RelayProbe> sender = relay();
    ASSERT_TRUE(sender->Join(1));
    const std::unique_ptr<Testing::RelayProbe> sink = relay(true);
    ASSERT_TRUE(sink->Join(2));

    // 2,500 frames of 60 kB for the member who reads nothing; one frame, sent again and again, is as good as many to
    // the relay, which drops no repeats of packets that are not promised.
    std::string error;
    const auto cipher = Network::RealtimeCipher::Make(room.session, room.cipher, room.hmac, error);
    auto chat = std::make_shared<Network::Chat>();
    chat->messageId = std::string(60000, 'x');
    const uint32_t sequence = (1U << 24) + 1000;
    const Engine::Bytes frame =
        cipher->Encrypt(sequence, Network::Packet(room.room, 1, 2, false, sequence, chat).Serialize());
    const long before = MemoryKilobytes("VmRSS");
    for (int i = 0; i < 2500; ++i) sender->SendFrame(frame);
    // The sender's join again is answered once the relay has dealt with all of them.
    ASSERT_TRUE(sender->Join(1));
    EXPECT_LT(MemoryKilobytes("VmHWM") - before, 50 * 1024) << "kB more at the highest than before";

    // On a busy machine the flood itself can take past the join's time-out; the relay's close then waits in the
    // probe's socket, and a short look is enough to read it.
    const auto left = std::max<std::chrono::steady_clock::duration>(
        std::chrono::seconds(10) - (std::chrono::steady_clock::now() - opened), std::chrono::seconds(2));
    EXPECT_EQ(idle->WaitForEnd(std::chrono::duration_cast<std::chrono::milliseconds>(left)),
              Network::RealtimeCode::SERVER_TIMEOUT)
        << "the connection that never joined is closed by the join's time-out";
}

}  // namespace
}  // namespace Korvex::Server
