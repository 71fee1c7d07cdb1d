#pragma once

#include <string>

namespace Korvex {

/// The navigation bar of the screens outside matches.
class UIGlobalFooter {
public:
    /// The bundle with the bar's art for the user's club; empty without a user or a club.
    static std::string GetHomeAssetBundleName();
};

}  // namespace Korvex
