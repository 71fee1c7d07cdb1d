#include "engine/host/OperatingSystem.h"

#include <malloc.h>
#include <sys/utsname.h>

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

void KeepOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace Engine
