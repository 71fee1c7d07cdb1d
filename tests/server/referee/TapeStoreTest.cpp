#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/storage/TemporaryFolder.h"
#include "server/referee/TapeStore.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

Referees::Start StartOf(uint8_t room, uint64_t id) {
    return {.sessionKey = {room, 0xAB, room},
            .roomId = id,
            .seed = -12345,
            .innings = 3,
            .digestJson = R"({"isHome":true,"text":"ホーム"})"};
}

TapedPacket PacketOf(uint32_t sequence, size_t bytes = 12) {
    return {.from = static_cast<uint8_t>(1 + sequence % 2),
            .connection = 40 + sequence,
            .sequence = sequence,
            .type = static_cast<uint8_t>(sequence % 7),
            .at = milliseconds(1000 + sequence * 250),
            .packet = std::vector<uint8_t>(bytes, static_cast<uint8_t>(sequence))};
}

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A clock that stands where the test puts it.
struct StillClock {
    Clock::time_point now = Clock::time_point(std::chrono::hours(1000));
    RoomTapes::Clock Get() {
        return [this] { return now; };
    }
};

TEST(TapeStoreTest, ARoomsTapeReadsAgainAsItWasKeptAndGoesOnAfterIt) {
    const Engine::TemporaryFolder folder;
    StillClock clock;
    const Referees::Start start = StartOf(1, 77);
    {
        TapeStore store(folder.Path(), {}, clock.Get());
        store.Begun(start);
        store.Begun(StartOf(2, 78));
        store.Carried(start.sessionKey, PacketOf(1));
        store.Carried(start.sessionKey, PacketOf(2, 0));
        store.Carried({9, 9}, PacketOf(3));  // no referee began there: nothing is kept
        store.Away(start.sessionKey, {.peer = 2, .at = milliseconds(1400)});
        store.Away(start.sessionKey, {.peer = 2,
                                      .at = milliseconds(9100),
                                      .back = true,
                                      .pitches = 7,
                                      .situationJson = R"({"isHome":false,"text":"再開"})",
                                      .pitchShift = {0, 0, 4}});
        store.Ended(start.sessionKey);
        store.Lost(start.sessionKey, "lost barrier {\"waiting\":[2]}", 2);
    }
    // Two tapes, each with its start kept beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 4);
    TapeStore store(folder.Path(), {}, clock.Get());
    std::vector<TapeStore::Stored> loaded = store.Load();
    ASSERT_EQ(loaded.size(), 2U);
    const TapeStore::Stored& room = loaded[0].start.roomId == 77 ? loaded[0] : loaded[1];
    const TapeStore::Stored& other = loaded[0].start.roomId == 77 ? loaded[1] : loaded[0];
    EXPECT_EQ(room.start.sessionKey, start.sessionKey);
    EXPECT_EQ(room.start.seed, start.seed);
    EXPECT_EQ(room.start.innings, start.innings);
    EXPECT_EQ(room.start.digestJson, start.digestJson);
    // The tape counts from the moment of its first packet, as the relay's clock told it.
    ASSERT_TRUE(room.first);
    EXPECT_EQ(*room.first, clock.now - PacketOf(1).at);
    EXPECT_EQ(room.packets, (std::vector<TapedPacket>{PacketOf(1), PacketOf(2, 0)}));
    ASSERT_EQ(room.aways.size(), 2U) << "the guest's leave and return";
    EXPECT_EQ(room.aways[0], (Referees::Away{.peer = 2, .at = milliseconds(1400), .packetsBefore = 2}));
    EXPECT_EQ(room.aways[1].situationJson, R"({"isHome":false,"text":"再開"})");
    EXPECT_EQ(room.aways[1].pitchShift, (std::array<int, 3>{0, 0, 4}));
    EXPECT_TRUE(room.aways[1].back);
    EXPECT_EQ(room.aways[1].pitches, 7);
    EXPECT_EQ(room.aways[1].at, milliseconds(9100));
    EXPECT_TRUE(room.ended);
    EXPECT_EQ(room.lost, "lost barrier {\"waiting\":[2]}");
    EXPECT_EQ(room.lostBy, 2) << "by the guest's conduct";
    EXPECT_FALSE(other.first);
    EXPECT_TRUE(other.packets.empty());
    EXPECT_FALSE(other.ended);
    EXPECT_FALSE(other.lost);

    // Taken up again, the tape goes on after what it held, and the moment it counts from stays the first one.
    clock.now += std::chrono::minutes(5);
    store.Carried(start.sessionKey, PacketOf(4));
    store.Forget(other.start.sessionKey);
    EXPECT_FALSE(fs::exists(store.FileOf(other.start.sessionKey)));
    EXPECT_EQ(store.Rooms(), std::vector<std::vector<uint8_t>>{start.sessionKey});
    TapeStore again(folder.Path(), {}, clock.Get());
    loaded = again.Load();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].packets, (std::vector<TapedPacket>{PacketOf(1), PacketOf(2, 0), PacketOf(4)}));
    EXPECT_EQ(loaded[0].first, room.first);

    // A room that begins again under the same session key starts a tape of its own.
    again.Begun(StartOf(1, 90));
    TapeStore third(folder.Path(), {}, clock.Get());
    loaded = third.Load();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].start.roomId, 90U);
    EXPECT_TRUE(loaded[0].packets.empty());
    EXPECT_FALSE(loaded[0].ended);
}

TEST(TapeStoreTest, ATapeCutAtAnyByteReadsAsTheRecordsWrittenWholeBeforeTheCut) {
    // A kill leaves a record half written at most, as the end of the file: wherever the file ends, what reads is the
    // records wholly written before that end, and what is written after it reads after them.
    const Engine::TemporaryFolder folder;
    StillClock clock;
    const Referees::Start start = StartOf(3, 5);
    const fs::path whole = folder.Path() / "whole";
    std::vector<size_t> ends;  // the file's size after each record
    {
        TapeStore store(whole, {}, clock.Get());
        store.Begun(start);
        ends.push_back(fs::file_size(store.FileOf(start.sessionKey)));
        for (uint32_t n = 1; n <= 4; ++n) {
            store.Carried(start.sessionKey, PacketOf(n, 3 * n));
            ends.push_back(fs::file_size(store.FileOf(start.sessionKey)));
        }
        store.Ended(start.sessionKey);
        ends.push_back(fs::file_size(store.FileOf(start.sessionKey)));
    }
    const std::string name = TapeStore(whole, {}).FileOf(start.sessionKey).filename();
    const std::vector<uint8_t> bytes = Bytes(whole / name);
    ASSERT_EQ(bytes.size(), ends.back());
    const fs::path cut = folder.Path() / "cut";
    for (size_t size = 0; size <= bytes.size(); ++size) {
        SCOPED_TRACE("cut after " + std::to_string(size) + " bytes");
        fs::remove_all(cut);
        fs::create_directories(cut);
        Write(cut / name, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
        TapeStore store(cut, {}, clock.Get());
        std::vector<TapeStore::Stored> loaded = store.Load();
        if (size < ends.front()) {
            // Not even the start is whole: there is no tape of the room, and no file.
            EXPECT_TRUE(loaded.empty());
            EXPECT_FALSE(fs::exists(cut / name));
            continue;
        }
        ASSERT_EQ(loaded.size(), 1U);
        const size_t records = static_cast<size_t>(std::ranges::upper_bound(ends, size) - ends.begin()) - 1;
        std::vector<TapedPacket> expected;
        for (uint32_t n = 1; n <= std::min<size_t>(records, 4); ++n) expected.push_back(PacketOf(n, 3 * n));
        EXPECT_EQ(loaded[0].packets, expected);
        EXPECT_EQ(loaded[0].ended, records == 5);
        // The moment that the tape counts from is a record of its own before the first packet's: 8 bytes of
        // length and checksum, its kind and its 8 bytes.
        const size_t firstEnds = ends[0] + 17;
        const size_t kept = records == 0 && size >= firstEnds ? firstEnds : ends[records];
        EXPECT_EQ(fs::file_size(cut / name), kept) << "the torn end is cut off";
        EXPECT_EQ(loaded[0].first.has_value(), size >= firstEnds);
        store.Carried(start.sessionKey, PacketOf(9));
        expected.push_back(PacketOf(9));
        loaded = TapeStore(cut, {}, clock.Get()).Load();
        ASSERT_EQ(loaded.size(), 1U);
        EXPECT_EQ(loaded[0].packets, expected);
    }
}

TEST(TapeStoreTest, ARecordThatDoesNotCheckEndsTheTapeAndAStrangeFileGoes) {
    const Engine::TemporaryFolder folder;
    const Referees::Start start = StartOf(4, 6);
    fs::path file;
    size_t secondAt = 0;
    {
        TapeStore store(folder.Path(), {});
        store.Begun(start);
        store.Carried(start.sessionKey, PacketOf(1));
        file = store.FileOf(start.sessionKey);
        secondAt = fs::file_size(file);
        store.Carried(start.sessionKey, PacketOf(2));
        store.Carried(start.sessionKey, PacketOf(3));
    }
    std::vector<uint8_t> bytes = Bytes(file);
    bytes[secondAt + 12] ^= 0x40;  // within the second packet's record
    Write(file, bytes);
    Write(folder.Path() / "0102.tape", {'n', 'o', 't', ' ', 'a', ' ', 't', 'a', 'p', 'e'});
    Write(folder.Path() / "notes.txt", {'k', 'e', 'p', 't'});
    std::vector<std::string> log;
    TapeStore store(folder.Path(), [&log](const std::string& line) { log.push_back(line); });
    const std::vector<TapeStore::Stored> loaded = store.Load();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].packets, std::vector<TapedPacket>{PacketOf(1)});
    EXPECT_EQ(fs::file_size(file), secondAt);
    EXPECT_FALSE(fs::exists(folder.Path() / "0102.tape"));
    EXPECT_TRUE(fs::exists(folder.Path() / "notes.txt")) << "only tapes are the store's";
    EXPECT_EQ(log.size(), 2U);
}

TEST(TapeStoreTest, ATapeWhoseStartIsTornOrDamagedPlaysOnFromTheStartKeptBesideIt) {
    // The start is kept twice, in the tape and in a file beside it: a tape cut within its start, or with a byte of it
    // flipped, still has its room and the packets after its start; a start beside it that is gone or damaged is
    // written again from the tape's. Only a tape that is gone, or both starts damaged, leave nothing.
    const Engine::TemporaryFolder folder;
    StillClock clock;
    Referees::Start start = StartOf(5, 50);
    start.digestJson = R"({"isHome":true,"deck":")" + std::string(3000, 'd') + R"("})";
    const fs::path whole = folder.Path() / "whole";
    {
        TapeStore store(whole, {}, clock.Get());
        store.Begun(start);
        store.Carried(start.sessionKey, PacketOf(1));
        store.Carried(start.sessionKey, PacketOf(2));
    }
    const std::string name = TapeStore(whole, {}).FileOf(start.sessionKey).filename();
    const std::string startName = fs::path(name).replace_extension(".start").string();
    const std::vector<uint8_t> tape = Bytes(whole / name);
    const std::vector<uint8_t> kept = Bytes(whole / startName);
    ASSERT_GT(kept.size(), start.digestJson.size());
    ASSERT_GT(tape.size(), kept.size());
    const size_t startEnds = kept.size();  // the tape's start ends where the kept one does: 8 bytes of magic each
    const std::vector<TapedPacket> both{PacketOf(1), PacketOf(2)};
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>& tape, std::vector<uint8_t>& kept)> damage;
        bool loads;
        std::vector<TapedPacket> packets;
    };
    const auto flip = [](std::vector<uint8_t>& bytes, size_t at) { bytes.at(at) ^= 0x10; };
    for (const Case& test : std::vector<Case>{
             {"whole", [](auto&, auto&) {}, true, both},
             {"cut to half", [](auto& t, auto&) { t.resize(t.size() / 2); }, true, {}},
             // The moment that the tape counts from (17 bytes), the first packet (39) and half the second.
             {"cut within its second packet",
              [&](auto& t, auto&) { t.resize(startEnds + 17 + 39 + 20); },
              true,
              {PacketOf(1)}},
             {"a byte of its start flipped", [&](auto& t, auto&) { flip(t, startEnds / 2); }, true, both},
             {"the length of its start flipped", [&](auto& t, auto&) { flip(t, 9); }, true, both},
             {"the start beside it flipped", [&](auto&, auto& k) { flip(k, k.size() / 2); }, true, both},
             {"the start beside it gone", [](auto&, auto& k) { k.clear(); }, true, both},
             {"both starts flipped",
              [&](auto& t, auto& k) {
                  flip(t, startEnds / 2);
                  flip(k, k.size() / 2);
              },
              false,
              {}},
             {"the tape gone", [](auto& t, auto&) { t.clear(); }, false, {}},
         }) {
        SCOPED_TRACE(test.what);
        const fs::path damaged = folder.Path() / "damaged";
        fs::remove_all(damaged);
        fs::create_directories(damaged);
        std::vector<uint8_t> tapeBytes = tape;
        std::vector<uint8_t> keptBytes = kept;
        test.damage(tapeBytes, keptBytes);
        if (!tapeBytes.empty()) Write(damaged / name, tapeBytes);
        if (!keptBytes.empty()) Write(damaged / startName, keptBytes);
        {
            TapeStore store(damaged, {}, clock.Get());
            const std::vector<TapeStore::Stored> loaded = store.Load();
            if (!test.loads) {
                EXPECT_TRUE(loaded.empty());
                EXPECT_EQ(std::distance(fs::directory_iterator(damaged), fs::directory_iterator()), 0);
                continue;
            }
            ASSERT_EQ(loaded.size(), 1U);
            EXPECT_EQ(loaded[0].start.roomId, start.roomId);
            EXPECT_EQ(loaded[0].start.digestJson, start.digestJson);
            EXPECT_EQ(loaded[0].packets, test.packets);
            store.Carried(start.sessionKey, PacketOf(3));
        }
        // Both starts are whole again, and the tape goes on after what it held.
        EXPECT_EQ(Bytes(damaged / startName), kept);
        std::vector<TapedPacket> expected = test.packets;
        expected.push_back(PacketOf(3));
        const std::vector<TapeStore::Stored> again = TapeStore(damaged, {}, clock.Get()).Load();
        ASSERT_EQ(again.size(), 1U);
        EXPECT_EQ(again[0].packets, expected);
    }
}

TEST(TapeStoreTest, ASweepForgetsTheTapesOfRoomsThatNoLongerRun) {
    const Engine::TemporaryFolder folder;
    {
        TapeStore store(folder.Path(), {});
        store.Begun(StartOf(1, 11));
        store.Begun(StartOf(2, 12));
    }
    TapeStore store(folder.Path(), {});
    ASSERT_EQ(store.Load().size(), 2U);
    // A tape begun just now may be of a room whose forming has not committed yet: it stays, whatever is asked.
    store.Begun(StartOf(3, 13));
    std::vector<uint64_t> asked;
    store.SweepWith([&asked](const std::vector<uint8_t>&, uint64_t id) {
        asked.push_back(id);
        return id == 11;
    });
    store.Sweep();
    std::ranges::sort(asked);
    EXPECT_EQ(asked, (std::vector<uint64_t>{11, 12}));
    EXPECT_EQ(store.Rooms(), (std::vector<std::vector<uint8_t>>{StartOf(1, 11).sessionKey, StartOf(3, 13).sessionKey}));
    EXPECT_TRUE(fs::exists(store.FileOf(StartOf(1, 11).sessionKey)));
    EXPECT_FALSE(fs::exists(store.FileOf(StartOf(2, 12).sessionKey)));
    EXPECT_TRUE(fs::exists(store.FileOf(StartOf(3, 13).sessionKey)));
}

}  // namespace
}  // namespace Korvex::Server
