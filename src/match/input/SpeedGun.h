#pragma once

#include <string>

#include "src/Prelude.h"
#include "src/data/baseball/PitchType.h"

namespace Korvex {

/// The last pitch that reached the catcher: its kind and speed, for the ball speed panel.
class SpeedGun {
public:
    using TriggerHandler = Callback<void(PitchType, float)>;

    /// Records the pitch and tells the linked handler.
    void Trigger(PitchType type, float speed);
    /// Replaces any handler linked before.
    void AddHandler(TriggerHandler handler) { m_LinkdHandler = std::move(handler); }
    void Clear() { m_Success = false; }

    float LastSpeed() const { return m_Speed; }
    PitchType LastPitch() const { return m_PitchType; }
    bool Success() const { return m_Success; }

    /// The pitch's name from the master data, or "?" before the app's data exist.
    static std::string GetPitchTypeName(PitchType type);

private:
    TriggerHandler m_LinkdHandler;
    float m_Speed = 0.0f;
    PitchType m_PitchType = PitchType::Unknown;
    bool m_Success = false;
};

}  // namespace Korvex
