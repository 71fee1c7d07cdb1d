/*
 * Drives the server's service inside the test process and feeds it the match events that a relay
 * would report. `Call` seals a request, hands it to the service and opens the answer. `Carried`,
 * `Told` and `Left` either call the service directly or, when a relay was built, act through the
 * probes that `Joined` connected to it. On the relay path the traffic is asynchronous, so
 * `UntilTold` serves as the barrier: it runs before each API call and around a departure, and
 * throws when the relay takes too long.
 */
#include "tests/server/InProcessServer.h"

#include <ctime>
#include <thread>

#include "engine/net/HttpMessage.h"
#include "server/ApiService.h"
#include "server/PreparedAccounts.h"
#include "server/ServerKeys.h"
#include "server/relay/Relay.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"
#include "src/pvp/NetPackets.h"
#include "tests/support/RelayProbe.h"

namespace Testing {

namespace Envelope = Korvex::Network::Envelope;
using Korvex::Server::ApiService;

namespace {

/// The highest user level of the master data, and the experience that reaches it.
constexpr int kTopLevel = 50;
constexpr int64_t kTopLevelExperience = 75700;
/// Lines of the server's log kept for the findings' reasons.
constexpr size_t kKeptLines = 400;
/// The host name that the server's certificate names.
constexpr const char* kHostName = "korvex.localhost";
/// How long the relay may take over what it is sent.
constexpr auto kRelayWait = Testing::kRelayCarries;

/// Reads what the probe is sent until the packets of each type that it waits for have come.
bool Hear(RelayProbe& probe, std::map<Korvex::Network::PacketType, uint64_t>& awaited) {
    // One deadline for all the awaited packets together, not one for each.
    const auto until = std::chrono::steady_clock::now() + kRelayWait;
    while (std::ranges::any_of(awaited, [](const auto& entry) { return entry.second > 0; }) &&
           std::chrono::steady_clock::now() < until) {
        // A short wait for each packet, so that the deadline is looked at again even when nothing
        // comes.
        const std::optional<Korvex::Network::Packet> packet = probe.Next(std::chrono::milliseconds(5));
        // A type that nobody waits for gets an entry of zero, which counts as heard. The check
        // before the decrement keeps the unsigned count from wrapping: a surplus packet at 0 would
        // otherwise leave a huge number still to wait for.
        if (packet && awaited[packet->Type] > 0) --awaited[packet->Type];
    }
    // The counts decide and not the clock, so a last packet that arrives just at the deadline
    // still counts.
    return std::ranges::none_of(awaited, [](const auto& entry) { return entry.second > 0; });
}

}  // namespace

InProcessServer::InProcessServer(const std::filesystem::path& stateDir, const std::filesystem::path& contentDir,
                                 int innings, uint64_t seed, bool throughRelay)
    : m_Now(static_cast<int64_t>(std::time(nullptr))) {
    // Comes first because the keys and the service are both given this directory. An existing one
    // is left as it is.
    std::filesystem::create_directories(stateDir);
    m_Keys = std::make_unique<Korvex::Server::ServerKeys>(stateDir);
    Korvex::Server::LocalServer::Options options{.stateDir = stateDir, .contentDir = contentDir};
    options.leagueInnings = innings;
    options.seed = seed;
    // Reads the atomic at each call, so `MoveClock` takes effect at the service's next look at the
    // time. The lambdas here capture `this`, so the object must stay where it was built.
    options.clock = [this] { return m_Now.load(); };
    const auto log = [this](const std::string& line) {
        const std::scoped_lock lock(m_LogLock);
        // Drops the older half in one step instead of shifting the vector for each new line: at
        // 400 lines the oldest 200 go, and the new line becomes the 201st.
        if (m_Log.size() >= kKeptLines) m_Log.erase(m_Log.begin(), m_Log.begin() + kKeptLines / 2);
        m_Log.push_back(line);
    };
    m_Api = std::make_unique<ApiService>(*m_Keys, options, log);
    // The client's side takes its keys from the same `ServerKeys` as the service, so that each can
    // open what the other seals.
    m_Settings = {
        .publicKey = m_Keys->PublicKey(), .defaultKey = m_Keys->DefaultKey(), .defaultIv = m_Keys->DefaultIv()};
    // `m_Relay` stays null here, and that null is what the other methods test to choose the direct
    // path.
    if (!throughRelay) return;
    // Wired to the service as the server wires its own, but telling it of the frames carried at once, and ending no
    // member's connection at a refused record: the streams play the same whether the relay tells the server or not.
    ApiService& api = *m_Api;
    m_Relay = std::make_unique<Korvex::Server::Relay>(
        m_Keys->CertificateFile(), m_Keys->CertificateKeyFile(), 0,
        [&api](const std::vector<uint8_t>& session) { return api.FindRelayRoom(session); }, log,
        [&api](const std::vector<uint8_t>& session, uint8_t peer, int code, bool otherStays) {
            api.MemberLeft(session, peer, code, otherStays);
        },
        [&api](const std::vector<uint8_t>& session, uint8_t peer, uint64_t frames) {
            api.MemberCarried(session, peer, frames);
        },
        Korvex::Server::RelayLimits{.tellingDelay = std::chrono::milliseconds(1)},
        [&api](const std::vector<uint8_t>& session, uint8_t peer, const Korvex::Server::RelayTold& told) {
            api.MemberTold(session, peer, told);
        });
    // The address is known only once the relay exists. `Joined` later cuts this same prefix off a
    // room's host.
    api.SetRelayUrl(m_Relay->Url(kHostName));
}

// Defined here, where the relay, the probe and the service are complete types, because the header
// only declares them and `unique_ptr` needs the full type to delete.
InProcessServer::~InProcessServer() {
    // The clients and the relay go before the service that the relay tells.
    m_Probes.clear();
    m_Relay.reset();
}

InProcessServer::Member InProcessServer::NewAccount(const std::string& name, int team) {
    Korvex::Server::PreparedAccount account{.name = name, .team = static_cast<Korvex::Baseball::Team>(team)};
    account.level = kTopLevel;
    account.experience = kTopLevelExperience;
    account.tutorialsDone = true;
    Member member{.login = m_Api->PrepareAccount(account)};
    // The login is not asked for the account's id, so a harmless request fetches it from the user
    // in its reply. The id stays 0 if no user comes back.
    const auto reply = Send(member, Korvex::GoldShowCurrentRequest{});
    member.id = reply.user ? reply.user->id : 0;
    return member;
}

Engine::Value InProcessServer::Call(const Member& member, const std::string& path, const Engine::Value& message) {
    // Events still under way in the relay have to reach the service first, or it would answer from
    // an older state of the match.
    UntilTold();
    // Made from the member's own login hash. The same cipher seals the request and opens the
    // answer.
    const Korvex::Network::Cipher cipher(m_Settings, Engine::AsBytes(member.login.hash));
    Engine::HttpRequest request{.url = path, .method = Engine::HttpMethod::Post};
    Envelope::GenerateRequestData(message, Korvex::Network::ContentsType::CIPHER, cipher, request);
    Korvex::Server::Incoming incoming{
        .method = Engine::HttpMethod::Post,
        .path = path,
        .cookies = std::string(Korvex::NetworkManager::COOKIE_KEY_PT) + '=' + member.login.token,
        .body = request.body};
    const Engine::HttpResponse answer = m_Api->Answer(incoming, Korvex::Network::ErrorCode::NO_ERROR);
    std::optional<Engine::Value> opened =
        Envelope::DecodeResponse(answer, Korvex::Network::ContentsType::CIPHER, cipher);
    if (opened) return *opened;
    // Packed like any other reply, so `Send` unpacks it in the usual way and the test sees ERROR
    // in place of an exception.
    return Korvex::Network::Message::Pack(Korvex::Network::Response{.Error = Korvex::Network::ErrorCode::ERROR});
}

void InProcessServer::Joined(const Korvex::QuickRoomModel& room, uint8_t peer) {
    if (!m_Relay) return;
    // The room's host is the relay's address, one separator and then the part that the probe
    // needs. With an address of 30 characters that part starts at index 31.
    const std::string relayUrl = m_Relay->Url(kHostName);
    auto probe = std::make_unique<RelayProbe>(
        m_Relay->Port(), kHostName,
        RelayProbe::Room{room.quickRoomId, room.s, room.c, room.h, room.nodeHost.substr(relayUrl.size() + 1)});
    if (!probe->Join(peer)) throw std::runtime_error("the relay did not take the member in");
    // Stored only after the join succeeded. Joining again under the same session and peer replaces
    // the earlier client and its counts.
    m_Probes[{room.s, peer}] = {.client = std::move(probe)};
}

void InProcessServer::UntilTold() {
    if (!m_Relay) return;
    // The clients come first: a frame that has not reached the relay yet is in neither of its
    // counts, so equal counts alone would not show that all has been carried.
    for (auto& [member, probe] : m_Probes) {
        if (!Hear(*probe.client, probe.awaited)) throw std::runtime_error("the relay did not forward what it was sent");
    }
    const auto until = std::chrono::steady_clock::now() + kRelayWait;
    while (std::chrono::steady_clock::now() < until) {
        const Korvex::Server::Relay::Counts counts = m_Relay->GetCounts();
        if (counts.framesTold == counts.framesForwarded) return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    throw std::runtime_error("the relay did not tell the server of what it carried");
}

void InProcessServer::Carried(const std::vector<uint8_t>& session, uint8_t peer, uint64_t frames) {
    if (!m_Relay) {
        m_Api->MemberCarried(session, peer, frames);
        return;
    }
    const auto from = m_Probes.find({session, peer});
    // Peers are 1 and 2, so 3 - peer is the other one: 3 - 1 = 2 and 3 - 2 = 1.
    const auto to = m_Probes.find({session, static_cast<uint8_t>(3 - peer)});
    // Both members need a client. Once one has left, the call does nothing.
    if (from == m_Probes.end() || to == m_Probes.end()) return;
    for (uint64_t frame = 0; frame < frames; ++frame) {
        from->second.client->Send(static_cast<uint8_t>(3 - peer), false, std::make_shared<Korvex::Network::Greeting>());
    }
    // Only notes what the other client has still to hear, adding to earlier calls. The waiting is
    // done by the next `UntilTold`.
    to->second.awaited[Korvex::Network::PacketType::GREETING] += frames;
}

void InProcessServer::Told(const std::vector<uint8_t>& session, uint8_t peer,
                           const Korvex::Network::MatchStatus& view) {
    if (!m_Relay) {
        // The relay hears of the view as it forwards it, and carries it as a frame.
        m_Api->MemberTold(session, peer,
                          {.view = {.awayScore = view.AwayScore,
                                    .homeScore = view.HomeScore,
                                    .strike = view.Strike,
                                    .ball = view.Ball,
                                    .outs = view.Out,
                                    .runners = {view.FirstId, view.SecondId, view.ThirdId}}});
        m_Api->MemberCarried(session, peer, 1);
        return;
    }
    const auto from = m_Probes.find({session, peer});
    const auto to = m_Probes.find({session, static_cast<uint8_t>(3 - peer)});
    if (from == m_Probes.end() || to == m_Probes.end()) return;
    // The view travels as an ordinary packet, so the relay reports both the view and its frame,
    // for which the direct path makes two calls.
    from->second.client->Send(static_cast<uint8_t>(3 - peer), false,
                              std::make_shared<Korvex::Network::MatchStatus>(view));
    ++to->second.awaited[Korvex::Network::PacketType::MATCH_STATUS];
}

void InProcessServer::Left(const std::vector<uint8_t>& session, uint8_t peer, int code, bool otherStays) {
    if (!m_Relay) {
        m_Api->MemberLeft(session, peer, code, otherStays);
        return;
    }
    const auto from = m_Probes.find({session, peer});
    const auto to = m_Probes.find({session, static_cast<uint8_t>(3 - peer)});
    if (from == m_Probes.end()) return;
    // Settles the earlier traffic while both clients are still connected, so that frames sent
    // before the departure are told before it.
    UntilTold();
    from->second.client->Abandon(code);
    // Erasing from a map leaves iterators to other entries valid, so `to` can still be used below.
    m_Probes.erase(from);
    // The other member hears of the departure once the server has been told of it.
    if (to != m_Probes.end()) {
        ++to->second.awaited[Korvex::Network::PacketType::DISCONNECT];
        UntilTold();
    }
}

std::string InProcessServer::LastLogged(const std::string& part) const {
    const std::scoped_lock lock(m_LogLock);
    // Searches from the newest line backwards, among the kept lines only. The result is a copy, so
    // it outlives the lock.
    for (auto line = m_Log.rbegin(); line != m_Log.rend(); ++line) {
        if (line->find(part) != std::string::npos) return *line;
    }
    return {};
}

// Asks the service directly, without the wait that `Call` makes, so relay traffic still under way
// may not be reflected yet. The same holds for `Record`.
int64_t InProcessServer::Money(uint32_t account) {
    return m_Api->Money(account);
}

std::array<int, 3> InProcessServer::Record(uint32_t account) {
    return m_Api->LeagueRecord(account);
}

}  // namespace Testing
