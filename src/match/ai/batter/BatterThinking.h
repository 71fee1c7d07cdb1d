#pragma once

#include "src/data/baseball/PitchType.h"

namespace Korvex::AI {

/// The computer batter's memory of the last pitch he saw.
class BatterThinking {
public:
    class PitchData {
    public:
        Korvex::PitchType PitchType() const { return m_PitchType; }
        void SetPitchType(Korvex::PitchType type) { m_PitchType = type; }
        float PitchSpeed() const { return m_PitchSpeed; }
        void SetPitchSpeed(float speed) { m_PitchSpeed = speed; }

    private:
        Korvex::PitchType m_PitchType = Korvex::PitchType::Unknown;
        float m_PitchSpeed = 0;
    };

    PitchData& PitchHistory() { return m_PitchHistory; }
    const PitchData& PitchHistory() const { return m_PitchHistory; }
    /// The record is overwritten before each pitch, so there is nothing to reset.
    void Clear() {}

private:
    PitchData m_PitchHistory;
};

}  // namespace Korvex::AI
