#pragma once

#include "src/Prelude.h"

namespace Korvex {

class Ball;

/// A developer's launcher of a test scene: flies one simulated ball from the start marker.
class BallManager final : public Component {
public:
    void PlayTest(const Vector3& startPos);
    void Play(const Vector3& startPos, const Vector3& dir);
    Vector3 GetBallPos() const;
    int GetOverPosZFrame(float z) const;
    int frameCount() const;

    /// Launches at the next frame.
    void SetPlay(bool play) { m_play = play; }

protected:
    void OnFrame() override;

private:
    Ref<Ball> m_ball;
    Ref<Engine::SceneObject> m_transHomeBase;
    Ref<Engine::SceneObject> m_transMound;
    Ref<Engine::SceneObject> m_transStart;
    bool m_play = false;
    float m_velocity = 145.0f;  ///< km/h
    Vector3 m_dir;
    Vector3 m_angularVelocity;
    bool m_ballHistoryEnabled = false;

    REFLECT(BallManager, Component, m_ball, m_transHomeBase, m_transMound, m_transStart, m_play, m_velocity, m_dir,
            m_angularVelocity, m_ballHistoryEnabled)
};

}  // namespace Korvex
