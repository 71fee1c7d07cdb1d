#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

/// Another thread makes 8 MB of small blocks. Exits with 0 when the main heap, the one below the program break,
/// grew by them.
[[noreturn]] void AllocateSmallBlocksInAnotherThread() {
    Engine::KeepOneHeap();
    constexpr size_t kBlock = 1024;
    constexpr size_t kBlocks = 8192;
    const char* before = static_cast<const char*>(sbrk(0));
    std::vector<void*> blocks(kBlocks);
    std::thread([&blocks] {
        for (void*& block : blocks) block = allocate(kBlock);
    }).join();
    const auto grown = static_cast<size_t>(static_cast<const char*>(sbrk(0)) - before);
    for (void* block : blocks) release(block);
    if (grown < kBlock * kBlocks) std::fprintf(stderr, "the main heap grew by %zu bytes only\n", grown);
    std::_Exit(grown >= kBlock * kBlocks ? 0 : 1);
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

TEST(OperatingSystemTest, AnotherThreadAllocatesFromTheMainHeap) {
#ifdef KORVEX_TEST_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator places blocks its own way";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AllocateSmallBlocksInAnotherThread(), testing::ExitedWithCode(0), "");
}

}  // namespace
