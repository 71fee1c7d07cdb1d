/*
 * Measures the real-time connection at two scales: one received frame on its own, and a relay that
 * serves 100 rooms of two clients within this same process. The first benchmark decrypts and
 * decodes one prepared frame repeatedly and takes percentiles from its own clock samples. The
 * second makes a single long pass in which one thread polls all the clients, sends numbered
 * packets and waits for their acknowledgements. It then compares the numbers sent with those
 * received, and reports losses and repeats as counters rather than as a failed run.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "engine/host/OperatingSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/ServerKeys.h"
#include "server/referee/RoomTape.h"
#include "server/relay/Relay.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeNet.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/net/RealtimeCipher.h"
#include "src/pvp/net/WebSocket.h"

namespace Korvex {
namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

/// One received frame, as the connection and the main thread take it: decryption and decoding of a hit (the largest
/// packet of a pitch), then the hub's dispatch of the match status that follows it.
void FrameReceive(benchmark::State& state) {
    Engine::World::Reset();
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    managers->AddComponent<RealtimeNet>();
    const Ref<InGameNet> hub = managers->AddComponent<InGameNet>();
    std::string error;
    const auto cipher =
        Network::RealtimeCipher::Make(Engine::Bytes(4, 1), Engine::Bytes(16, 2), Engine::Bytes(32, 3), error);
    auto hit = std::make_shared<Network::Hit>();
    hit->DefensesPos = std::vector<Vector3>(5, {1.5F, 0, 20});
    hit->DefensesVel = std::vector<Vector3>(5, {0.5F, 0, 1});
    hit->RunnersPos = hit->RunnersVel = hit->RunnersRot = std::vector<Vector3>(3, {3, 0, 3});
    const Network::Packet packet(9, 2, 1, true, (2U << 24) + 5, hit);
    // Encrypted once, outside the loop, so that only the receiving half is timed.
    const Engine::Bytes frame = cipher->Encrypt(packet.Sequence, packet.Serialize());
    Network::MatchStatus status;
    status.Version = "1.0.0";
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        Engine::Bytes bytes;
        uint32_t sequence = 0;
        cipher->Decrypt(frame, bytes, sequence, error);
        const std::optional<Network::Packet> read = Network::Packet::Deserialize(bytes, error);
        benchmark::DoNotOptimize(read);
        hub->OnReceive(Network::PacketType::MATCH_STATUS, status);
        // The clock is read before push_back runs, so growth of the vector stays out of the
        // sample, though it does count in the benchmark's own time.
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.counters["p50_us"] = Percentile(samples, 0.5);
    state.counters["p99_us"] = Percentile(samples, 0.99);
    Engine::World::Reset();
}
BENCHMARK(FrameReceive)->Unit(benchmark::kMicrosecond);

// User and system time of the whole process with all its threads. A difference between two calls
// therefore covers the relay and the clients together.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// 100 rooms of two scripted clients on loopback: each sends a promised packet every 100 ms, as a match does around
/// a pitch. Every packet must arrive exactly once, and be taped once as the server's relay tapes it.
/// KORVEX_RELAY_SECONDS sets the length (20 s by default).
void RelayRooms(benchmark::State& state) {
    constexpr int kRooms = 100;
    const char* length = std::getenv("KORVEX_RELAY_SECONDS");
    // Text that is not a number reads as 0, and then the pass ends without sending anything.
    const double seconds = length ? std::strtod(length, nullptr) : 20.0;
    Engine::TemporaryFolder folder;
    const Server::ServerKeys keys(folder.Path());
    // One client's tally. `sent` is both the count and the next number to send. The callbacks keep
    // raw pointers to a Member, so it must not move: the vector holds unique_ptrs, and may grow
    // without changing their targets.
    struct Member {
        std::shared_ptr<Network::WebSocket> socket;
        std::vector<int32_t> received;
        int32_t sent = 0;
        int32_t acknowledged = 0;
    };
    // Carries the room number in the two middle bytes, high byte first, and the relay's lookup
    // below reverses it: room 300 becomes 1 and 44, and 1 << 8 | 44 is 300 again.
    const auto sessionOf = [](int room) {
        return std::vector<uint8_t>{0x52, static_cast<uint8_t>(room >> 8), static_cast<uint8_t>(room), 1};
    };
    const std::vector<uint8_t> cipherKey(16, 0x21);
    const std::vector<uint8_t> hmacKey(32, 0x22);
    for (auto _ : state) {
        // Both baselines are taken before the relay and the clients exist, so the later
        // differences include the cost of setting them up.
        const long memoryBefore = Engine::ResidentKilobytes();
        const double processorBefore = ProcessorSeconds();
        // The relay tapes what it carries, as the server's does.
        Server::RoomTapes tapes;
        // Declared after `tapes`, which the last callback holds by reference: locals are destroyed
        // in reverse order, so the tapes outlive the relay.
        Server::Relay relay(
            keys.CertificateFile(), keys.CertificateKeyFile(), 0,
            [&](const std::vector<uint8_t>& session) -> std::optional<Server::RelayRoom> {
                // The length is tested first because the bytes are indexed right after. Any other
                // session gets no room.
                if (session.size() != 4 || session[0] != 0x52) return std::nullopt;
                return Server::RelayRoom{static_cast<uint32_t>(session[1] << 8 | session[2]),
                                         session,
                                         cipherKey,
                                         hmacKey,
                                         {"", "host", "guest"}};
            },
            nullptr, nullptr, nullptr, {}, nullptr,
            [&tapes](const std::vector<uint8_t>& session, const Server::RelayCarried& carried) {
                return !tapes.Carried(session, carried).refused;
            });
        std::vector<std::unique_ptr<Member>> members;
        Engine::WebSocketClient::Options options;
        options.caFile = keys.CertificateFile().string();
        // The URL carries the host name that goes with the server keys, while the connection
        // itself is directed to this machine.
        options.connectHost = "127.0.0.1";
        for (int room = 0; room < kRooms; ++room) {
            for (uint8_t peer = 1; peer <= 2; ++peer) {
                auto member = std::make_unique<Member>();
                Member* raw = member.get();
                Network::WebSocket::Callbacks callbacks;
                callbacks.onReceivePacket = [raw](const Network::Packet& packet) {
                    // The type must be checked before the cast, because static_cast does not
                    // verify that the body is a Greeting.
                    if (packet.Type == Network::PacketType::GREETING)
                        raw->received.push_back(static_cast<const Network::Greeting&>(*packet.Body).Kind);
                };
                std::string error;
                member->socket = Network::WebSocket::Make(
                    relay.Url(Server::ServerKeys::kHostName) + (peer == 1 ? "/host" : "/guest"),
                    static_cast<uint32_t>(room), peer, sessionOf(room), cipherKey, hmacKey, std::move(callbacks),
                    options, error);
                // Pushing in this order puts both members of room r at 2r and 2r + 1, which `index
                // ^ 1` relies on to find the partner: 6 and 7 give each other, both in room 3.
                members.push_back(std::move(member));
            }
        }
        const auto start = Clock::now();
        auto nextSend = start;
        const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        // The extra ten seconds leave time for the last acknowledgements; the loop ends sooner
        // once all of them are in.
        while (elapsed() < seconds + 10) {
            const double now = elapsed();
            const bool sending = now < seconds;
            const bool sendNow = sending && Clock::now() >= nextSend;
            // Advances from the schedule and not from the present time, so a slow pass does not
            // lower the sending rate: the following passes catch up. A slot that falls before a
            // room is joined is skipped for that room and uses up no number.
            if (sendNow) nextSend += std::chrono::milliseconds(100);
            // Starts false during the sending period, when a momentary balance of sent and
            // acknowledged must not end the run.
            bool settled = !sending;
            for (size_t index = 0; index < members.size(); ++index) {
                const std::unique_ptr<Member>& member = members[index];
                member->socket->OnUpdate(now);
                // Several packets can wait in one frame's queue: the bench drains them as fast frames would.
                for (int extra = 0; extra < 4; ++extra) member->socket->OnUpdate(now);
                // A room plays once both members are in it.
                const auto joined_ = [](const Member& one) {
                    return one.socket->CurrentConnectionStatus() == Network::WebSocket::ConnectionStatus::CONNECTING;
                };
                const bool joined = joined_(*member) && joined_(*members[index ^ 1]);
                if (sendNow && joined) {
                    auto greeting = std::make_shared<Network::Greeting>();
                    // Each sender numbers its packets 0, 1, 2 and so on, which lets the receiver's
                    // list reveal repeats and gaps.
                    greeting->Kind = member->sent++;
                    Member* raw = member.get();
                    member->socket->Send(greeting, member->socket->From() == 1 ? 2 : 1, true,
                                         [raw](const Network::Ack& ack) { raw->acknowledged += ack.Count > 0; });
                }
                settled = settled && member->acknowledged == member->sent;
            }
            if (settled) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        int64_t sent = 0;
        int64_t lost = 0;
        int64_t doubled = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            const Member& receiver = *members[i];
            const Member& sender = *members[i ^ 1];
            sent += sender.sent;
            // The set drops repeats. If 4 were sent and 0, 1, 1, 3 arrived, it holds 3 numbers:
            // one doubled, one lost.
            const std::set<int32_t> unique(receiver.received.begin(), receiver.received.end());
            doubled += static_cast<int64_t>(receiver.received.size() - unique.size());
            lost += sender.sent - static_cast<int64_t>(unique.size());
        }
        state.counters["rooms"] = kRooms;
        state.counters["seconds"] = seconds;
        state.counters["packets"] = static_cast<double>(sent);
        state.counters["lost"] = static_cast<double>(lost);
        state.counters["doubled"] = static_cast<double>(doubled);
        // Read while the relay, the tapes and the clients are still alive, so it covers both ends
        // of a room. The relay's own share of processor time is given separately below.
        state.counters["kb_per_room"] = static_cast<double>(Engine::ResidentKilobytes() - memoryBefore) / kRooms;
        state.counters["cpu_ms_per_room"] = (ProcessorSeconds() - processorBefore) * 1000 / kRooms;
        state.counters["relay_cpu_ms_per_room"] = relay.GetCounts().processorSeconds * 1000 / kRooms;
        state.counters["relay_refused"] = static_cast<double>(relay.GetCounts().framesRefused);
        size_t taped = 0;
        for (const std::vector<uint8_t>& room : tapes.Rooms()) {
            if (const std::optional<Server::RoomTape> tape = tapes.Tape(room)) taped += tape->Packets().size();
        }
        state.counters["taped_packets"] = static_cast<double>(taped);
        members.clear();
    }
}
// One iteration, because a pass lasts a set wall-clock time and each pass would overwrite the
// counters of the one before.
BENCHMARK(RelayRooms)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Korvex
