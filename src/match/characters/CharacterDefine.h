#pragma once

namespace Korvex {

/// The fielders' reach, shared by every character of a match.
class CharacterDefine {
public:
    /// The height at which a fly is best caught.
    static float BestCatchFlyHeight();
};

}  // namespace Korvex
