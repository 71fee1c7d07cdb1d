#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "server/referee/TapeStore.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "src/pvp/NetPackets.h"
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

    /// Waits for the new process's client settings, and makes them the client's. `more` goes after the arguments.
    void Start(const std::vector<std::string>& more = {}) {
        const fs::path settingsFile = TempDirectory() / "state" / "client-settings.json";
        fs::remove(settingsFile);
        const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "korvex-server").string();
        const std::string state = (TempDirectory() / "state").string();
        const std::string content = (TempDirectory() / "content").string();
        std::vector<const char*> arguments{program.c_str(), "--state-dir", state.c_str(), "--content-dir",
                                           content.c_str()};
        for (const std::string& argument : more) arguments.push_back(argument.c_str());
        arguments.push_back(nullptr);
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

    /// A client of the process's relay written from the wire alone, opening the member's address of `quickRoom`, or
    /// another's token in its place.
    std::unique_ptr<Testing::RelayProbe> Probe(const QuickRoomModel& quickRoom, std::optional<std::string> token = {},
                                               bool smallWindow = false) const {
        std::smatch port;
        EXPECT_TRUE(std::regex_search(m_Settings.relayUrl, port, std::regex(R"(:(\d+)/)"))) << m_Settings.relayUrl;
        EXPECT_TRUE(quickRoom.nodeHost.starts_with(m_Settings.relayUrl + "/")) << quickRoom.nodeHost;
        const std::string hostName = std::regex_replace(m_Settings.appUrl, std::regex("^https://"), "");
        const Testing::RelayProbe::Room room{quickRoom.quickRoomId, quickRoom.s, quickRoom.c, quickRoom.h,
                                             token.value_or(quickRoom.nodeHost.substr(m_Settings.relayUrl.size() + 1))};
        return std::make_unique<Testing::RelayProbe>(std::stoi(port[1]), hostName, room, smallWindow);
    }

    /// A friend room of one inning made by a new player and joined by another: the host's answer, then the guest's.
    std::pair<BattleCreateRoomResponse, BattleMatchingManualResponse> FriendRoom() const {
        const RegisterResponse host =
            Send(RegisterRequest{.name = "捕手", .teamName = "捕手軍", .teamId = Baseball::Team::OWLS}, nullptr);
        const RegisterResponse guest =
            Send(RegisterRequest{.name = "投手", .teamName = "投手軍", .teamId = Baseball::Team::BOLTS}, nullptr);
        EXPECT_EQ(host.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(guest.Error, Network::ErrorCode::NO_ERROR);
        const BattleCreateRoomResponse made = Send(BattleCreateRoomRequest{.stadiumId = 1, .inning = 1}, &host);
        EXPECT_TRUE(made.quickRoom);
        if (!made.quickRoom) return {};
        const BattleMatchingManualResponse joined =
            Send(BattleMatchingManualRequest{.quickRoomId = made.quickRoom->quickRoomId}, &guest);
        EXPECT_TRUE(joined.quickRoom);
        return {made, joined};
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
    const auto [made, joined] = FriendRoom();
    ASSERT_TRUE(made.quickRoom && joined.quickRoom);
    const QuickRoomModel& room = *made.quickRoom;

    const auto opened = std::chrono::steady_clock::now();
    const std::unique_ptr<Testing::RelayProbe> idle = Probe(room);
    const std::unique_ptr<Testing::RelayProbe> sender = Probe(room);
    ASSERT_TRUE(sender->Join(1));
    const std::unique_ptr<Testing::RelayProbe> sink = Probe(*joined.quickRoom, {}, true);
    ASSERT_TRUE(sink->Join(2));

    // 2,500 frames of 60 kB for the member who reads nothing; one frame, sent again and again, is as good as many to
    // the relay, which drops no repeats of packets that are not promised.
    std::string error;
    const auto cipher = Network::RealtimeCipher::Make(room.s, room.c, room.h, error);
    auto chat = std::make_shared<Network::Chat>();
    chat->messageId = std::string(60000, 'x');
    const uint32_t sequence = (1U << 24) + 1000;
    const Engine::Bytes frame =
        cipher->Encrypt(sequence, Network::Packet(room.quickRoomId, 1, 2, false, sequence, chat).Serialize());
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

/// The greetings that `probe` hears within `wait`: their kinds.
std::vector<int> GreetingsHeard(Testing::RelayProbe& probe, std::chrono::milliseconds wait) {
    std::vector<int> kinds;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<Network::Packet> packet = probe.Next(std::chrono::milliseconds(1));
        if (packet && packet->Type == Network::PacketType::GREETING) {
            kinds.push_back(static_cast<const Network::Greeting&>(*packet->Body).Kind);
        }
    }
    return kinds;
}

TEST_F(ServerProcessTest, AMemberOfARoomJoinsTheRelayAsHimselfAloneThoughTheOtherHoldsTheSameKeys) {
    Start();
    const auto [made, joined] = FriendRoom();
    ASSERT_TRUE(made.quickRoom && joined.quickRoom);
    const QuickRoomModel& host = *made.quickRoom;
    const QuickRoomModel& guest = *joined.quickRoom;
    ASSERT_EQ(host.s, guest.s);
    ASSERT_EQ(host.c, guest.c);
    EXPECT_NE(host.nodeHost, guest.nodeHost) << "each member has an address of his own";

    const std::unique_ptr<Testing::RelayProbe> hostSide = Probe(host);
    ASSERT_TRUE(hostSide->Join(1));
    const std::unique_ptr<Testing::RelayProbe> guestSide = Probe(guest);
    ASSERT_TRUE(guestSide->Join(2));
    // The host, with his own answer and the keys of both, as the guest: on his own address, on the bare relay's, and
    // on the address of nobody.
    for (const std::optional<std::string>& token :
         std::initializer_list<std::optional<std::string>>{std::nullopt, std::string(), std::string(32, '0')}) {
        const std::unique_ptr<Testing::RelayProbe> third = Probe(host, token);
        EXPECT_FALSE(third->Join(2)) << "the host takes the guest's place with the token '" << token.value_or("his")
                                     << "'";
        auto greeting = std::make_shared<Network::Greeting>();
        greeting->Kind = 3;
        hostSide->Send(2, false, greeting);
        EXPECT_EQ(GreetingsHeard(*guestSide, std::chrono::milliseconds(200)), std::vector<int>{3});
        EXPECT_EQ(GreetingsHeard(*third, std::chrono::milliseconds(10)), std::vector<int>{});
    }

    // The guest himself comes back on a new connection, and is let in in his own place.
    const std::unique_ptr<Testing::RelayProbe> back = Probe(guest);
    ASSERT_TRUE(back->Join(2));
    EXPECT_TRUE(guestSide->WaitForEnd(std::chrono::milliseconds(5000))) << "his old connection is dropped";
    auto greeting = std::make_shared<Network::Greeting>();
    greeting->Kind = 4;
    hostSide->Send(2, false, greeting);
    EXPECT_EQ(GreetingsHeard(*back, std::chrono::milliseconds(200)), std::vector<int>{4});
}

TEST_F(ServerProcessTest, AKillOfTheServerKeepsOnTheRoomsTapeEveryPacketThatItsRelayCarried) {
    // The real server with its referee: the host sends greetings that the guest reads one by one, then a burst, and
    // the server is killed amid it. The room's tape in the state folder holds every packet that the guest had heard,
    // and after them a run of the burst in order, with nothing torn; the server started again keeps it for the room.
    const fs::path referee = fs::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
    ASSERT_TRUE(fs::is_regular_file(referee)) << "the referee is built beside the tests";
    Start({"--referee", referee.string()});
    const auto [made, joined] = FriendRoom();
    ASSERT_TRUE(made.quickRoom && joined.quickRoom);
    const std::unique_ptr<Testing::RelayProbe> host = Probe(*made.quickRoom);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<Testing::RelayProbe> guest = Probe(*joined.quickRoom);
    ASSERT_TRUE(guest->Join(2));
    constexpr int kHeard = 40;
    constexpr int kBurst = 400;
    const auto greeting = [](int kind) {
        auto body = std::make_shared<Network::Greeting>();
        body->Kind = kind;
        return body;
    };
    for (int kind = 1; kind <= kHeard; ++kind) {
        host->Send(2, false, greeting(kind));
        std::optional<Network::Packet> heard;
        while ((heard = guest->Next(std::chrono::milliseconds(2000))) && heard->Type != Network::PacketType::GREETING) {
        }
        ASSERT_TRUE(heard);
        ASSERT_EQ(static_cast<const Network::Greeting&>(*heard->Body).Kind, kind);
    }
    for (int kind = kHeard + 1; kind <= kHeard + kBurst; ++kind) host->Send(2, false, greeting(kind));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Kill();

    const fs::path tapes = TempDirectory() / "state" / "tapes";
    const auto greetings = [&tapes] {
        std::vector<int> kinds;
        for (const TapeStore::Stored& stored : TapeStore(tapes, {}).Load()) {
            for (const TapedPacket& taped : stored.packets) {
                std::string error;
                const std::optional<Network::Packet> packet = Network::Packet::Deserialize(taped.packet, error);
                EXPECT_TRUE(packet && packet->Type == Network::PacketType::GREETING && taped.from == 1) << error;
                if (packet && packet->Body) kinds.push_back(static_cast<const Network::Greeting&>(*packet->Body).Kind);
            }
        }
        return kinds;
    };
    const std::vector<int> kept = greetings();
    ASSERT_GE(kept.size(), static_cast<size_t>(kHeard));
    for (size_t n = 0; n < kept.size(); ++n) ASSERT_EQ(kept[n], static_cast<int>(n) + 1) << "packet " << n;
    std::cout << "kept " << kept.size() << " of " << kHeard + kBurst << " packets sent, " << kHeard
              << " of them heard\n";
    Start({"--referee", referee.string()});
    Kill();
    EXPECT_EQ(greetings(), kept) << "the tape of a running room stays";
}

}  // namespace
}  // namespace Korvex::Server
