#pragma once

namespace Korvex {

/// The opening movie of a new user's first match.
class OpeningMovieHelper {
public:
    /// Requests the bundles of the movie's cut scenes with the scene's other bundles.
    static void OpeningAssetBundleLoad();
};

}  // namespace Korvex
