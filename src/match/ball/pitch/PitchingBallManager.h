#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/PitchType.h"

namespace Korvex {

class PitchingBall;

/// Launches one pitch from the markers of a test scene, for tuning pitch shapes by eye. No match uses it.
class PitchingBallManager final : public Component {
public:
    /// A pitch of the chosen kind, shaped by its row of the pitch shapes.
    void PlayTest(const Vector3& startPos);
    /// A pitch along the given direction, shaped by this manager's own break.
    void Play(const Vector3& startPos, const Vector3& dir);
    Vector3 GetBallPos() const;
    int GetOverPosZFrame(float z) const;
    float frameCount() const;

protected:
    void OnFrame() override;

private:
    Ref<PitchingBall> m_ball;
    Ref<Engine::SceneObject> m_transHomeBase;
    Ref<Engine::SceneObject> m_transMound;
    Ref<Engine::SceneObject> m_transStart;
    bool m_play = false;
    float m_velocity = 145.0f;  ///< km/h
    Vector3 m_dir;
    Vector3 m_angularVelocity;
    bool m_ballHistoryEnabled = false;
    Vector3 m_strikeZonePoint;
    Vector2 m_amountOfChangeOnStrikeZone;
    float m_breakingStrength = 0.0f;
    PitchType m_pitchType{};
    bool m_isLeftHand = false;
    float m_terminalVelocityRate = 0.0f;

    REFLECT(PitchingBallManager, Component, m_ball, m_transHomeBase, m_transMound, m_transStart, m_play, m_velocity,
            m_dir, m_angularVelocity, m_ballHistoryEnabled, m_strikeZonePoint, m_amountOfChangeOnStrikeZone,
            m_breakingStrength, m_pitchType, m_isLeftHand, m_terminalVelocityRate)
};

}  // namespace Korvex
