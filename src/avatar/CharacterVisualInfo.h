#pragma once

namespace Korvex {

/// The looks of one player's body that the match reads.
class CharacterVisualInfo {
public:
    /// Index into the body types.
    int body = 0;
    bool elbowGuard = false;
    bool footGuard = false;
};

}  // namespace Korvex
