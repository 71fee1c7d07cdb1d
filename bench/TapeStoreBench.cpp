#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/storage/TemporaryFolder.h"
#include "server/referee/TapeStore.h"

namespace Korvex {
namespace {

/// A packet of a real match as the relay carries it: some 30 bytes.
constexpr size_t kPacketBytes = 30;

Server::Referees::Start StartOf(uint8_t room) {
    return {.sessionKey = std::vector<uint8_t>(32, room), .roomId = room, .seed = 7, .innings = 9, .digestJson = "{}"};
}

Server::TapedPacket PacketAt(int64_t n) {
    return {.from = static_cast<uint8_t>(1 + n % 2),
            .connection = 1,
            .sequence = static_cast<uint32_t>(n),
            .type = 3,
            .at = std::chrono::milliseconds(n * 500),
            .packet = std::vector<uint8_t>(kPacketBytes, static_cast<uint8_t>(n))};
}

/// What the relay's thread pays to keep a packet on disk as it carries it: one write, no sync. The folder is the
/// temporary one (TMPDIR), which should lie on the state folder's disk.
void TapeStoreCarried(benchmark::State& state) {
    const Engine::TemporaryFolder folder;
    Server::TapeStore store(folder.Path() / "tapes", {});
    store.Begun(StartOf(1));
    int64_t n = 0;
    for (auto _ : state) store.Carried(StartOf(1).sessionKey, PacketAt(n++));
    state.SetItemsProcessed(n);
}
BENCHMARK(TapeStoreCarried)->Unit(benchmark::kMicrosecond);

/// The same with the file synced to the disk after each packet, as a policy of a sync a packet would have it.
void TapeStoreCarriedSynced(benchmark::State& state) {
    const Engine::TemporaryFolder folder;
    Server::TapeStore store(folder.Path() / "tapes", {});
    store.Begun(StartOf(1));
    int64_t n = 0;
    for (auto _ : state) {
        store.Carried(StartOf(1).sessionKey, PacketAt(n++));
        store.Sync();
    }
    state.SetItemsProcessed(n);
}
BENCHMARK(TapeStoreCarriedSynced)->Unit(benchmark::kMillisecond);

/// One round of the store's own thread with that many live rooms, each of which has had a packet since the last:
/// what it takes to have every tape on the disk.
void TapeStoreSyncRound(benchmark::State& state) {
    const Engine::TemporaryFolder folder;
    Server::TapeStore store(folder.Path() / "tapes", {});
    const auto rooms = static_cast<uint8_t>(state.range(0) - 1);
    for (int room = 0; room <= rooms; ++room) store.Begun(StartOf(static_cast<uint8_t>(room)));
    store.Sync();
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int room = 0; room <= rooms; ++room)
            store.Carried(StartOf(static_cast<uint8_t>(room)).sessionKey, PacketAt(n));
        ++n;
        state.ResumeTiming();
        store.Sync();
    }
}
BENCHMARK(TapeStoreSyncRound)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvex
