#include "engine/host/OperatingSystem.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Engine {
namespace {

/// The C library's own starting threshold. Setting it at all is what stops the library from moving it.
constexpr int kMappedBlockBytes = 128 * 1024;
constexpr int kKeptTopBytes = 64 * 1024 * 1024;

}  // namespace

std::string DescribeOperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "unknown";
}

void KeepLargeBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

void KeepFreedHeapTop() {
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
}

void ReturnFreedPages() {
    malloc_trim(kKeptTopBytes);
}

void LimitHeaps(int count) {
    mallopt(M_ARENA_MAX, count);
}

void TakeHeap() {
    // Through a pointer that the compiler cannot see through, which could otherwise drop a block freed unused.
    static void* (*volatile allocate)(std::size_t) = std::malloc;
    std::free(allocate(1));
}

void KeepTimeZoneRead() {
    // The file that the library reads when TZ is unset; the colon says that a file is named.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace Engine
