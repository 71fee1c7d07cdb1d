#pragma once

namespace Korvex {

class PlayerInfo;

/// Commentary that match code asks for in one call.
class InGameLiveExtension {
public:
    /// The new pitcher's introduction; a closer who comes in to hold a lead in the last inning has his own line.
    static void LiveChangePitcher(const PlayerInfo& player);
};

}  // namespace Korvex
