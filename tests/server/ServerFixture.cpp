#include "tests/server/ServerFixture.h"

#include <algorithm>
#include <ctime>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/server/MasterFixture.h"

namespace Testing {

namespace Envelope = Korvex::Network::Envelope;

ServerTest::ServerTest()
    : m_StateDirectory(TempDirectory() / "state"), m_ContentDirectory(TempDirectory() / "content") {
    static const Engine::Value tables = ReadMasterTables();
    WriteMasterFile(m_ContentDirectory, tables);
    StartServer();
}

ServerTest::~ServerTest() {
    StopServer();
    Engine::Host::Install(nullptr);
}

void ServerTest::PlayAgainstComputer(const Korvex::Server::LocalServer::Login& login,
                                     const Korvex::QuickRoomModel& room, int runs, int opponentRuns, int innings,
                                     int secondsPerPitch) {
    using namespace Korvex;
    // The opponent: the computer-run user, or the room's other member, whose side the computer plays.
    const bool host = room.type != static_cast<uint8_t>(QuickRoomModel::HostType::Guest);
    const uint32_t target = room.targetCpuUserId != 0 ? room.targetCpuUserId
                            : host                    ? room.clientUserId
                                                      : room.hostUserId;
    const BattleDeckResponse decks = Send(BattleDeckRequest{.target = target}, login);
    ASSERT_FALSE(decks.myDeck.empty() || decks.targetDeck.empty());
    const bool playerAway = (room.battingFirst == 1) == host;
    int pitches = 0;
    std::array<int, 2> battingIds{};  // the player's side's, the opponent's
    const uint32_t played = innings < 0 ? room.inning : static_cast<uint32_t>(innings);
    for (uint32_t inning = 0; inning < played; ++inning) {
        for (const bool playerBats : {playerAway, !playerAway}) {
            const CardList& batters = playerBats ? decks.myDeck : decks.targetDeck;
            const CardList& pitchers = playerBats ? decks.targetDeck : decks.myDeck;
            // In the first inning the side's runs come as solo home runs, one a run, before its three outs.
            const int homers = inning == 0 ? (playerBats ? runs : opponentRuns) : 0;
            for (int slot = 1; slot <= homers + 3; ++slot) {
                const bool homer = slot <= homers;
                BattleSaveDigestRequest pitch{.strike = 2, .pitcherId = pitchers.front()->id};
                auto data = std::make_shared<BattingData>(BattingData{
                    .BattingId = ++battingIds[playerBats ? 0 : 1],
                    .BatterId = batters.front()->id,
                    .PitcherId = pitchers.front()->id,
                    .Inning = static_cast<int>(inning),
                    .BattingResultType = homer ? BattingResultType::LeftHomeRun : BattingResultType::GrounderToShort,
                    .AddedOut = homer ? 0 : 1,
                    .PitchingCount = 1});
                data->SetLineup((slot - 1) % 9 + 1);
                data->AfterRunnerIds = {0, 0, 0};
                if (homer) data->HomeinRunnerIds = {batters.front()->id};
                pitch.stepInBattingData = data;
                ASSERT_EQ(Send(pitch, login).Error, Network::ErrorCode::NO_ERROR);
                ++pitches;
            }
        }
    }
    Server().MoveClock(pitches * secondsPerPitch);
}

void ServerTest::StartServer(const std::string& hostName, int ownClubBonus, std::optional<uint64_t> seed) {
    Korvex::Server::LocalServer::Options options{
        .stateDir = m_StateDirectory, .contentDir = m_ContentDirectory, .log = [this](const std::string& line) {
            const std::scoped_lock lock(m_LogMutex);
            m_ServerLog.push_back(line);
        }};
    options.ownClubBonus = ownClubBonus;
    if (seed) options.seed = *seed;
    if (!hostName.empty()) options.hostName = hostName;
    if (m_StillSeconds) options.clock = [seconds = *m_StillSeconds] { return seconds; };
    m_Server = std::make_unique<Korvex::Server::LocalServer>(std::move(options));
    Engine::Host::Install(
        std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = m_Server->Settings()}));
}

void ServerTest::StopServer() {
    m_Server.reset();
}

void ServerTest::RestartOnStillClock() {
    StopServer();
    m_StillSeconds = static_cast<int64_t>(std::time(nullptr));
    StartServer();
}

std::vector<std::string> ServerTest::ServerLog() const {
    const std::scoped_lock lock(m_LogMutex);
    return m_ServerLog;
}

bool ServerTest::ServerLogged(const std::string& textPart) const {
    const std::scoped_lock lock(m_LogMutex);
    return std::ranges::any_of(m_ServerLog,
                               [&](const std::string& line) { return line.find(textPart) != std::string::npos; });
}

Engine::HttpResponse ServerTest::Fetch(const std::string& path, Engine::HttpMethod method, Engine::Bytes body,
                                       const std::string& cookies) {
    Engine::HttpRequest request{.url = m_Server->Settings().appUrl + path, .method = method, .body = std::move(body)};
    if (!cookies.empty()) {
        request.headers.emplace_back("Cookie", cookies);
    }
    if (!request.body.empty()) {
        request.headers.emplace_back(Envelope::kContentTypeHeader, Envelope::kCipherContentType);
    }
    return Engine::HttpClient::Perform(request);
}

std::optional<Engine::Value> ServerTest::Call(const std::string& path, const Engine::Value& message,
                                              const std::optional<Korvex::Server::LocalServer::Login>& login,
                                              Engine::HttpResponse* raw) {
    const Korvex::Network::Cipher cipher(m_Server->Settings(),
                                         login ? Engine::AsBytes(login->hash) : Engine::ByteView());
    Engine::HttpRequest request{.url = m_Server->Settings().appUrl + path, .method = Engine::HttpMethod::Post};
    if (login) {
        request.headers.emplace_back("Cookie", std::string(Korvex::NetworkManager::COOKIE_KEY_PT) + '=' + login->token);
    }
    Envelope::GenerateRequestData(message, Korvex::Network::ContentsType::CIPHER, cipher, request);
    const Engine::HttpResponse response = Engine::HttpClient::Perform(request);
    if (raw) {
        *raw = response;
    }
    return Envelope::DecodeResponse(response, Korvex::Network::ContentsType::CIPHER, cipher);
}

}  // namespace Testing
