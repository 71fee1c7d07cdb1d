#pragma once

#include "engine/net/HttpClient.h"

namespace Korvex {

class WWWHelper {
public:
    /// True while the download is still under way, false once it has ended, whatever the outcome.
    static bool IsTimeout(const Engine::HttpTransfer& download) { return !download.IsDone(); }
};

}  // namespace Korvex
