/*
 * Runs a local server for each test on folders of that test's own and points the client at it, so
 * that calls travel through the game's HTTP client. `StartServer` builds its options from what the
 * fixture holds at that moment (still clock, referee program, adjuster), so these must be set
 * before a start to have an effect. The scripted match rests on `Send`, and thus on `Call`. Server
 * log lines gather in one list that outlives a restart.
 */
#include "tests/server/ServerFixture.h"

#include <algorithm>
#include <ctime>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/server/MasterFixture.h"
#include "tests/server/ReportWriter.h"
#include "tests/support/StrangerCalls.h"

namespace Testing {

namespace Envelope = Korvex::Network::Envelope;

ServerTest::ServerTest()
    : m_StateDirectory(TempDirectory() / "state"), m_ContentDirectory(TempDirectory() / "content") {
    // Read once per process and shared by every later fixture; only the writing is repeated, since
    // each test has its own content folder.
    static const Engine::Value tables = ReadMasterTables();
    WriteMasterFile(m_ContentDirectory, tables);
    StartServer();
}

ServerTest::~ServerTest() {
    // The log callback uses the mutex and the line list, which are declared after `m_Server` and
    // so destroyed before it; stopping here ends the server while both still exist.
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
    // A failed assertion leaves only this function, so the calling test goes on unless it checks
    // for the failure.
    ASSERT_FALSE(decks.myDeck.empty() || decks.targetDeck.empty());
    // The away side bats first. A host with `battingFirst` 1 is away, a guest with 1 is at home,
    // and with any other value the two swap.
    const bool playerAway = (room.battingFirst == 1) == host;
    ReportWriter writer(playerAway ? decks.myDeck : decks.targetDeck, playerAway ? decks.targetDeck : decks.myDeck);
    int pitches = 0;
    const uint32_t played = innings < 0 ? room.inning : static_cast<uint32_t>(innings);
    for (uint32_t inning = 0; inning < played; ++inning) {
        // The top half comes first: a player at home gives {false, true}, so the opponent bats
        // before him.
        for (const bool playerBats : {playerAway, !playerAway}) {
            // In the first inning the side's runs come as solo home runs, one a run, before its three outs.
            ReportWriter::Reports reports;
            for (int homer = 0; homer < (inning == 0 ? (playerBats ? runs : opponentRuns) : 0); ++homer) {
                for (BattleSaveDigestRequest& report : writer.HomeRun()) reports.push_back(std::move(report));
            }
            for (BattleSaveDigestRequest& report : writer.EndHalf()) reports.push_back(std::move(report));
            for (const BattleSaveDigestRequest& report : reports) {
                ASSERT_EQ(Send(report, login).Error, Network::ErrorCode::NO_ERROR);
                ++pitches;
            }
        }
    }
    // Each report counts as one pitch, and the time passes in one step after the last: 30 reports
    // at 8 seconds move the clock by 240.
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
    // The seconds are copied into the clock, and `m_StillSeconds` stays set, so later starts stand
    // still at the same second.
    if (m_StillSeconds) options.clock = [seconds = *m_StillSeconds] { return seconds; };
    options.refereeProgram = m_RefereeProgram;
    // The fixture's referees are scripts of the tests that play one room a process.
    options.refereeServes = false;
    // The tests look at a room's tape after its match.
    options.keptEndedTapes = 8;
    if (m_Adjust) m_Adjust(options);
    // The new server is built before the old pointer is released, so a running one must be stopped
    // first or both would use the same state folder.
    m_Server = std::make_unique<Korvex::Server::LocalServer>(std::move(options));
    // The settings come from the built server, so each start installs a fresh host.
    Engine::Host::Install(
        std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = m_Server->Settings()}));
}

void ServerTest::StopServer() {
    // Leaves `m_Server` null: `Server`, `Fetch` and `Call` need another start first.
    m_Server.reset();
}

void ServerTest::RestartOnStillClock() {
    StopServer();
    m_StillSeconds = static_cast<int64_t>(std::time(nullptr));
    // Starts with the default host name, bonus and seed, whatever an earlier start was given.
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
    // Looks at the request's body because `body` has been moved from.
    if (!request.body.empty()) {
        request.headers.emplace_back(Envelope::kContentTypeHeader, Envelope::kCipherContentType);
    }
    return Engine::HttpClient::Perform(request);
}

std::optional<Engine::Value> ServerTest::Call(const std::string& path, const Engine::Value& message,
                                              const std::optional<Korvex::Server::LocalServer::Login>& login,
                                              Engine::HttpResponse* raw) {
    return CallApi(m_Server->Settings(), path, message, login, raw);
}

}  // namespace Testing
