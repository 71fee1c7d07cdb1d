#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/host/OperatingSystem.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEX_TEST_OWN_ALLOCATOR 1
#endif
#endif

// Called through these so that the compiler cannot drop an allocation that is freed unread.
void* (*volatile allocate)(std::size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

/// The library's largest threshold. A block of up to this size that it maps and then frees raises the threshold to
/// its size, unless the threshold was set.
constexpr size_t kLargestThreshold = size_t{32} << 20;
constexpr size_t kFreedBlock = size_t{30} << 20;
static_assert(kFreedBlock < kLargestThreshold);

/// Frees a mapped block of 30 MB, then asks for a block larger than all the heap's free space, which cannot come out
/// of it: the heap either grows for it or maps it. Exits with 0 when it was mapped.
[[noreturn]] void MapABlockAfterALargerOneIsFreed() {
    Engine::KeepLargeBlocksMapped();
    Engine::KeepLargeBlocksMapped();
    const size_t asked = mallinfo2().fordblks + (size_t{1} << 20);
    if (asked >= kFreedBlock) {
        std::fprintf(stderr, "the heap has %zu bytes free, too many to tell\n", asked);
        std::_Exit(2);
    }
    release(allocate(kFreedBlock));
    const size_t before = mallinfo2().hblks;
    void* block = allocate(asked);
    const bool mapped = mallinfo2().hblks == before + 1;
    release(block);
    if (!mapped) std::fprintf(stderr, "a block of %zu bytes came from the main heap\n", asked);
    std::_Exit(mapped ? 0 : 1);
}

TEST(OperatingSystemTest, LargeBlocksStayMappedAfterALargerOneIsFreed) {
#ifdef KORVEX_TEST_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator places blocks its own way";
#endif
    // In a fresh process, whose heap the other tests have not left with free space of their own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(MapABlockAfterALargerOneIsFreed(), testing::ExitedWithCode(0), "");
}

/// The heaps of the C library, as it lists them.
int CountHeaps() {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    int heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++heaps;
    std::free(text);
    return heaps;
}

/// Five threads start one after another, each taking its heap and making 4 MB of small blocks, and all live on
/// until the end. Exits with 0 when the first two took heaps of their own, apart from the main heap (the one below
/// the program break, which did not grow by their blocks), and the later three shared those: three heaps in all.
[[noreturn]] void ShareThreeHeapsAmongFiveThreads() {
    Engine::LimitHeaps(3);
    constexpr size_t kBlock = 1024;
    constexpr size_t kBlocks = 4096;
    constexpr int kThreads = 5;
    std::latch end(1);
    std::vector<std::thread> threads;
    size_t mainGrewByFirstTwo = 0;
    for (int i = 0; i < kThreads; ++i) {
        const char* before = static_cast<const char*>(sbrk(0));
        std::latch made(1);
        threads.emplace_back([&made, &end] {
            Engine::TakeHeap();
            std::vector<void*> blocks(kBlocks);
            for (void*& block : blocks) block = allocate(kBlock);
            made.count_down();
            end.wait();
            for (void* block : blocks) release(block);
        });
        made.wait();
        if (i < 2) mainGrewByFirstTwo += static_cast<size_t>(static_cast<const char*>(sbrk(0)) - before);
    }
    const int heaps = CountHeaps();
    end.count_down();
    for (std::thread& thread : threads) thread.join();
    if (mainGrewByFirstTwo >= kBlock * kBlocks) {
        std::fprintf(stderr, "the main heap grew by %zu bytes for the first two threads\n", mainGrewByFirstTwo);
    }
    if (heaps != 3) std::fprintf(stderr, "%d heaps, not 3\n", heaps);
    std::_Exit(mainGrewByFirstTwo < kBlock * kBlocks && heaps == 3 ? 0 : 1);
}

/// Makes 8 MB of small blocks at the top of the heap and frees them. Exits with 0 when the heap kept them.
[[noreturn]] void FreeSmallBlocksAtTheTop() {
    Engine::KeepFreedHeapTop();
    constexpr size_t kBlock = 1024;
    constexpr size_t kBlocks = 8192;
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) block = allocate(kBlock);
    const char* grown = static_cast<const char*>(sbrk(0));
    for (void* block : blocks) release(block);
    const auto handedBack = static_cast<size_t>(grown - static_cast<const char*>(sbrk(0)));
    if (handedBack > 0) std::fprintf(stderr, "the heap handed back %zu bytes\n", handedBack);
    std::_Exit(handedBack == 0 ? 0 : 1);
}

TEST(OperatingSystemTest, FreedSmallBlocksAtTheTopOfTheHeapAreKept) {
#ifdef KORVEX_TEST_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator places blocks its own way";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FreeSmallBlocksAtTheTop(), testing::ExitedWithCode(0), "");
}

TEST(OperatingSystemTest, ThreadsShareTheHeapsUpToTheLimit) {
#ifdef KORVEX_TEST_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator places blocks its own way";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ShareThreeHeapsAmongFiveThreads(), testing::ExitedWithCode(0), "");
}

/// A loading thread with a heap of its own fills 16 MB of small blocks and frees all but every sixteenth, leaving holes
/// of 120 KB between the ones that live on, while the main heap keeps 8 MB freed at its top. Exits with 0 when
/// handing the free pages back gave at least 12 MB of the holes back to the system, left the main heap's top in place
/// and the living blocks as they were.
[[noreturn]] void HandBackTheHolesOfALoadingThreadsHeap() {
    Engine::KeepFreedHeapTop();
    Engine::LimitHeaps(2);
    constexpr size_t kBlock = 8 * 1024;
    constexpr size_t kBlocks = 2048;
    constexpr size_t kKeptEvery = 16;
    std::vector<unsigned char*> kept;
    std::thread([&kept] {
        Engine::TakeHeap();
        std::vector<unsigned char*> blocks(kBlocks);
        for (size_t i = 0; i < kBlocks; ++i) {
            blocks[i] = static_cast<unsigned char*>(allocate(kBlock));
            std::memset(blocks[i], static_cast<int>(i % 251), kBlock);
        }
        for (size_t i = 0; i < kBlocks; ++i) {
            if (i % kKeptEvery == kKeptEvery - 1) {
                kept.push_back(blocks[i]);
            } else {
                release(blocks[i]);
            }
        }
    }).join();
    std::vector<void*> top(1024);
    for (void*& block : top) std::memset(block = allocate(kBlock), 1, kBlock);
    for (void* block : top) release(block);
    const char* end = static_cast<const char*>(sbrk(0));
    const long before = Engine::ResidentKilobytes();
    Engine::ReturnFreedPages();
    const long handedBack = before - Engine::ResidentKilobytes();
    bool intact = true;
    for (size_t k = 0; k < kept.size(); ++k) {
        const auto value = static_cast<unsigned char>((k * kKeptEvery + kKeptEvery - 1) % 251);
        for (size_t at = 0; at < kBlock; ++at) intact = intact && kept[k][at] == value;
    }
    const bool topKept = static_cast<const char*>(sbrk(0)) == end;
    if (handedBack < 12 * 1024) std::fprintf(stderr, "%ld KB handed back\n", handedBack);
    if (!topKept) std::fprintf(stderr, "the main heap's top was handed back\n");
    if (!intact) std::fprintf(stderr, "a living block changed\n");
    std::_Exit(handedBack >= 12 * 1024 && topKept && intact ? 0 : 1);
}

TEST(OperatingSystemTest, FreedPagesInsideTheHeapsGoBackAndTheMainTopStays) {
#ifdef KORVEX_TEST_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator places blocks its own way";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HandBackTheHolesOfALoadingThreadsHeap(), testing::ExitedWithCode(0), "");
}

/// Exits with 0 when the local calendar's conversions give what they gave with TZ unset, and TZ now names the file.
[[noreturn]] void ReadTheTimeZoneAsWithTzUnset() {
    unsetenv("TZ");
    tzset();
    std::tm summer{.tm_min = 30, .tm_hour = 12, .tm_mday = 1, .tm_mon = 6, .tm_year = 126, .tm_isdst = -1};
    std::tm winter = summer;
    winter.tm_mon = 0;
    const std::time_t before[] = {std::mktime(&summer), std::mktime(&winter)};
    Engine::KeepTimeZoneRead();
    summer.tm_isdst = winter.tm_isdst = -1;
    const std::time_t after[] = {std::mktime(&summer), std::mktime(&winter)};
    const char* tz = std::getenv("TZ");
    const bool same = before[0] == after[0] && before[1] == after[1];
    if (!same) std::fprintf(stderr, "the local times moved\n");
    std::_Exit(same && tz && std::string_view(tz) == ":/etc/localtime" ? 0 : 1);
}

/// Exits with 0 when a TZ that was set stays as it was.
[[noreturn]] void KeepASetTimeZone() {
    setenv("TZ", "Asia/Tokyo", 1);
    Engine::KeepTimeZoneRead();
    std::_Exit(std::string_view(std::getenv("TZ")) == "Asia/Tokyo" ? 0 : 1);
}

TEST(OperatingSystemTest, TheTimeZoneIsReadOnceAndAsTheLibraryWouldReadItUnset) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReadTheTimeZoneAsWithTzUnset(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(KeepASetTimeZone(), testing::ExitedWithCode(0), "");
}

}  // namespace
