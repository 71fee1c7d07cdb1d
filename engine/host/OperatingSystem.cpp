#include "engine/host/OperatingSystem.h"

#include <sys/utsname.h>

namespace Engine {

std::string DescribeOperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "unknown";
}

}  // namespace Engine
