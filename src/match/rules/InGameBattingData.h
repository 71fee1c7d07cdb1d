#pragma once

#include "engine/math/Curve.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The match scene's curves of the bat-ball contact: how the vertical rate of a swing's contact becomes the vertical
/// value of the batted ball. The scene's data sets them; nothing in the code writes them.
class InGameBattingData final : public SingletonComponent<InGameBattingData> {
public:
    NESTED_ENUM(VerticalCurveType, int, MeetSwing, StrongSwing, PowerHitter)

    float EvaluateBattingVerticalCurve(float time, VerticalCurveType verticalCurveType) const;
    const Engine::Curve& buntVerticalCurve() const { return m_buntVerticalCurve; }

private:
    Engine::Curve m_battingVerticalCurve;
    Engine::Curve m_battingVerticalCurveForStrongSwing;
    Engine::Curve m_battingVerticalCurveForPowerHitter;
    Engine::Curve m_buntVerticalCurve;

    REFLECT(InGameBattingData, Component, m_battingVerticalCurve, m_battingVerticalCurveForStrongSwing,
            m_battingVerticalCurveForPowerHitter, m_buntVerticalCurve)
};

}  // namespace Korvex
