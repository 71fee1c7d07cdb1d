#pragma once

#include "src/core/base/Singleton.h"

namespace Korvex {

class PlayerInfo;

/// The batter-against-pitcher soul duel: before every pitch the one with the lower soul plays below his card.
class SoulHelper final : public Singleton<SoulHelper> {
public:
    /// The smallest factor that the lowering applies.
    static constexpr float MinCorrectionCoeff = 0.5f;

    /// Resets both players' batting and pitching from their cards, retakes the snapshots and lowers the weaker.
    void InitInGamePlayerInfoWithSoul(PlayerInfo& batter, PlayerInfo& pitcher);
    void RunBatter(PlayerInfo& playerInfo, float correctionValue);
    /// A speed is never lowered below 120.
    void RunPitcher(PlayerInfo& playerInfo, float correctionValue);
    /// Raised for a factor above 1, lowered by the share `correctionCoeff` of the shortfall below 1, at most by half.
    static int GetValueWithSoul(int value, float correctionValue, float correctionCoeff);
};

}  // namespace Korvex
