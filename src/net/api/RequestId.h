#pragma once

#include <string>

namespace Korvex::Network {

/// A fresh id for a request that the server must take once: 32 hexadecimal digits from the system's random source.
/// The request keeps it when the retry after a lost answer sends it again, and a deliberate new request gets a new
/// one.
std::string NewRequestId();

}  // namespace Korvex::Network
