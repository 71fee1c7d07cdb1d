// The commentator's lines on the type of the last pitch.

#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"

namespace Korvex {

namespace {

/// The type's place among the lines of each pitch type, which follow the order of the types from the straight one;
/// the high knuckleball shares the knuckleball's line. None for a type without a line.
std::optional<int> LineIndex(PitchType type) {
    if (type == PitchType::HKnuckleball) type = PitchType::Knuckleball;
    const int index = static_cast<int>(type) - static_cast<int>(PitchType::Straight);
    if (index < 0 || type > PitchType::OneSeam) return std::nullopt;
    return index;
}

}  // namespace

void InGameBallShotManager::OnPlayLiveLastSelectPitchType() const {
    const std::optional<int> index = LineIndex(m_LastSelectPitchType);
    if (!index) return;
    // The straight one's line stands apart from the other types'.
    FireLive(*index == 0 ? LiveEventId::D_PR_Straight
                         : static_cast<LiveEventId>(static_cast<int>(LiveEventId::D_PR_TwoSeam) + *index - 1));
}

void InGameBallShotManager::OnPlayLiveLastSelectPitchTypeBall() const {
    const std::optional<int> index = LineIndex(m_LastSelectPitchType);
    if (!index) {
        FireLive(LiveEventId::D_PR_BallUn3_Default);
        return;
    }
    FireLive(*index == 0 ? LiveEventId::D_PR_BallUn3_Straight
                         : static_cast<LiveEventId>(static_cast<int>(LiveEventId::D_PR_BallUn3_TwoSeam) + *index - 1));
}

}  // namespace Korvex
