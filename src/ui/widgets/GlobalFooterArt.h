#pragma once

#include <string>

namespace Korvex {

/// The art of the global footer's home button, which comes in one bundle for each club. Every scene asks for the
/// bundle of the user's club with its own, so that the footer finds it loaded wherever it is shown.
class GlobalFooterArt {
public:
    /// The bundle with the bar's art for the user's club; empty without a user or a club.
    static std::string BundleName();
    /// The name of that art, whatever the club.
    static std::string AssetName();
};

}  // namespace Korvex
