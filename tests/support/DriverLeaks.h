#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string>
#include <vector>
#define KORVEX_TEST_LSAN 1
#endif
#endif

namespace Testing {

/// Under the leak checker, keeps every library loaded now in memory for the rest of the process. The checker looks
/// for pointers in the data of the libraries still loaded when the process ends; closing a display unloads the
/// system's GL driver, and the tables that it had kept would then read as leaks. A program that opens displays one
/// after another calls this with a display open, and the leaks left to report are its own.
inline void KeepLoadedLibraries() {
#ifdef KORVEX_TEST_LSAN
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    // Outside the walk, which holds the loader's lock: each library is only marked, none is loaded.
    for (const std::string& name : names) {
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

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
