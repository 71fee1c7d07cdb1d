#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/storage/TemporaryFolder.h"
#include "server/referee/Referees.h"

namespace Korvex {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A real-time match as its relay carries it: a pair of one inning carried 459 packets in 265 s, some 30 bytes each.
constexpr milliseconds kBetweenPackets{577};
constexpr size_t kPacketBytes = 30;
constexpr std::chrono::seconds kMeasured{10};

/// The server's own side of refereeing that many live matches at once: each room's referee program runs, is fed
/// every packet as a real match's relay carries them and the relay's clock every 50 ms. The program here only reads
/// what it is fed and answers each clock with how far it has played, as a referee that keeps up with the relay does,
/// so that the processor time measured is the server's: the carrier's queueing and the one thread that writes to every
/// referee and reads them all. What the referees themselves cost is bench/referee's.
void RefereesFeed(benchmark::State& state) {
    const auto rooms = static_cast<size_t>(state.range(0));
    const Engine::TemporaryFolder folder;
    const std::filesystem::path program = folder.Path() / "reader";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nexec awk '/^clock / { print \"caught \" $2; fflush() }'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::vector<uint8_t> bytes(kPacketBytes, 0x42);
    for (auto _ : state) {
        Server::Referees referees(program, folder.Path(), rooms);
        std::vector<std::vector<uint8_t>> keys;
        for (size_t room = 0; room < rooms; ++room) {
            keys.push_back({static_cast<uint8_t>(room >> 8), static_cast<uint8_t>(room), 0, 1});
            referees.Begin({.sessionKey = keys.back(), .digestJson = "{}"});
        }
        const Clock::time_point start = Clock::now();
        const auto since = [start] { return std::chrono::duration_cast<milliseconds>(Clock::now() - start); };
        for (const std::vector<uint8_t>& key : keys) referees.Carried(key, {.from = 1, .at = since(), .packet = bytes});
        // Every referee started before the measure.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double processorBefore = ProcessorSeconds();
        const Clock::time_point measured = Clock::now();
        uint64_t packets = 0;
        std::vector<Clock::time_point> next(rooms);
        for (size_t room = 0; room < rooms; ++room) next[room] = measured + kBetweenPackets * room / rooms;
        while (Clock::now() - measured < kMeasured) {
            for (size_t room = 0; room < rooms; ++room) {
                if (Clock::now() < next[room]) continue;
                referees.Carried(keys[room],
                                 {.from = static_cast<uint8_t>(1 + packets % 2), .at = since(), .packet = bytes});
                next[room] += kBetweenPackets;
                ++packets;
            }
            std::this_thread::sleep_for(milliseconds(5));
        }
        const double wall = std::chrono::duration<double>(Clock::now() - measured).count();
        const double processor = ProcessorSeconds() - processorBefore;
        size_t running = 0;
        for (const std::vector<uint8_t>& key : keys) running += referees.Match(key).running ? 1 : 0;
        state.counters["rooms"] = static_cast<double>(rooms);
        state.counters["running"] = static_cast<double>(running);
        state.counters["packets"] = static_cast<double>(packets);
        state.counters["core_percent"] = processor / wall * 100;
        state.counters["cpu_us_per_room_second"] = processor / wall / static_cast<double>(rooms) * 1e6;
    }
}
BENCHMARK(RefereesFeed)->Arg(16)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Korvex
