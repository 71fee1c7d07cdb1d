/*
 * Plain value holder for one test pitch: its type, movement, change settings and two speed ranges,
 * each read and written through simple accessors. Setters store what they are given without
 * clamping, so a caller that changes a range must keep its minimum and maximum in order itself.
 */
#pragma once

#include "src/data/baseball/PitchType.h"

namespace Korvex {

struct PitchingParam {
    /// One pitch of the test launcher. Speeds are in km/h.
    class BalletData {
    public:
        // The accessor has the same name as the enum and hides it inside this class, so the enum
        // has to be written as Korvex::PitchType here.
        Korvex::PitchType PitchType() const { return m_PitchType; }
        void SetPitchType(Korvex::PitchType value) { m_PitchType = value; }
        float MoveX() const { return m_MoveX; }
        void SetMoveX(float value) { m_MoveX = value; }
        float MoveY() const { return m_MoveY; }
        void SetMoveY(float value) { m_MoveY = value; }
        float ChangeRateMin() const { return m_ChangeRateMin; }
        void SetChangeRateMin(float value) { m_ChangeRateMin = value; }
        float ChangePos() const { return m_ChangePos; }
        void SetChangePos(float value) { m_ChangePos = value; }
        float SpeedMin() const { return m_SpeedMin; }
        void SetSpeedMin(float value) { m_SpeedMin = value; }
        float SpeedMax() const { return m_SpeedMax; }
        void SetSpeedMax(float value) { m_SpeedMax = value; }
        float SpSpeedMin() const { return m_SpSpeedMin; }
        void SetSpSpeedMin(float value) { m_SpSpeedMin = value; }
        float SpSpeedMax() const { return m_SpSpeedMax; }
        void SetSpSpeedMax(float value) { m_SpSpeedMax = value; }

    private:
        Korvex::PitchType m_PitchType = Korvex::PitchType::Straight;
        float m_MoveX = 0.0f;
        float m_MoveY = 0.0f;
        float m_ChangeRateMin = 0.5f;
        float m_ChangePos = 0.5f;
        float m_SpeedMin = 80.0f;
        float m_SpeedMax = 110.0f;
        float m_SpSpeedMin = 150.0f;
        float m_SpSpeedMax = 160.0f;
    };
};

}  // namespace Korvex
