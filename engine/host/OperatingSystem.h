#pragma once

#include <string>

namespace Engine {

/// The system's name and release, such as "Linux 6.1.0".
std::string DescribeOperatingSystem();

}  // namespace Engine
