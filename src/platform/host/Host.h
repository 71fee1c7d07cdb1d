#pragma once

#include <string>

namespace Korvex::Network {

/// The two endpoint bases, from the client settings.
struct Host {
    /// The app API's origin, without a final slash.
    static std::string App();
    /// The content origin, with a final slash.
    static std::string Img();
};

}  // namespace Korvex::Network
