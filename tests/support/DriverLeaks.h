#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define KORVEX_TEST_LSAN 1
#endif
#endif

namespace Testing {

/// For as long as it lives, the leak checker ignores what this thread allocates. The system's GL driver keeps a few
/// strings and tables for the life of the process and frees them in no way a program can reach; a test that opens a
/// real display holds one of these so that those allocations do not read as the game's leaks.
class DriverLeaks {
public:
    DriverLeaks() {
#ifdef KORVEX_TEST_LSAN
        __lsan_disable();
#endif
    }
    ~DriverLeaks() {
#ifdef KORVEX_TEST_LSAN
        __lsan_enable();
#endif
    }
    DriverLeaks(const DriverLeaks&) = delete;
    DriverLeaks& operator=(const DriverLeaks&) = delete;
};

}  // namespace Testing
