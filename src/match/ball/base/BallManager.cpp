/*
 * Launches a ball with the configured speed, direction and spin by handing them to the ball's own
 * simulation, and answers queries from that ball. OnFrame checks for a ball, but the other methods
 * need one to be assigned already.
 */
#include "src/match/ball/base/BallManager.h"

#include "engine/scene/SceneObject.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/rules/InGameUtility.h"

namespace Korvex {

REGISTER(BallManager)

void BallManager::OnFrame() {
    if (m_ball && m_play && m_transStart) {
        // The request stays pending until both the ball and the start marker are set, then fires
        // once.
        PlayTest(m_transStart->Position());
        m_play = false;
    }
}

void BallManager::PlayTest(const Vector3& startPos) {
    m_ball->ballHistoryEnabled = m_ballHistoryEnabled;
    if (m_transStart) m_ball->Object().SetPosition(m_transStart->Position());
    m_ball->Simulate(startPos, m_dir.Normalized() * InGameUtility::KmhToMs(m_velocity), m_angularVelocity, true, false);
}

void BallManager::Play(const Vector3& startPos, const Vector3& dir) {
    // The direction is kept, so a later PlayTest reuses it; its length has no effect.
    m_dir = dir;
    m_ball->ballHistoryEnabled = m_ballHistoryEnabled;
    m_ball->Object().SetPosition(startPos);
    m_ball->Simulate(startPos, m_dir.Normalized() * InGameUtility::KmhToMs(m_velocity), m_angularVelocity, true, false);
}

Vector3 BallManager::GetBallPos() const {
    return m_ball->Object().Position();
}

int BallManager::GetOverPosZFrame(float z) const {
    return m_ball->GetOverPosZFrame(z);
}

int BallManager::frameCount() const {
    return m_ball->frameCount();
}

}  // namespace Korvex
