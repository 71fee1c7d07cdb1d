/*
 * Picks a curve by swing type and evaluates it at the given value.
 */
#include "src/match/rules/InGameBattingData.h"

namespace Korvex {

REGISTER(InGameBattingData)

float InGameBattingData::EvaluateBattingVerticalCurve(float time, VerticalCurveType verticalCurveType) const {
    switch (verticalCurveType) {
        case VerticalCurveType::PowerHitter: return m_battingVerticalCurveForPowerHitter.Evaluate(time);
        case VerticalCurveType::StrongSwing: return m_battingVerticalCurveForStrongSwing.Evaluate(time);
        // MeetSwing has no case of its own and is handled here.
        default: return m_battingVerticalCurve.Evaluate(time);
    }
}

}  // namespace Korvex
