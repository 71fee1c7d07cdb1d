/*
 * Test launcher that feeds its own tuning fields to a PitchingBall, which simulates the path; the
 * position and frame queries simply forward to that ball. Setting m_play fires one PlayTest on the
 * next frame that has both a ball and a start marker. m_ball has to be assigned before the other
 * methods are called.
 */
#include "src/match/ball/pitch/PitchingBallManager.h"

#include "engine/scene/SceneObject.h"
#include "src/match/ball/pitch/BreakingBallDataCluster.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/rules/InGameUtility.h"

namespace Korvex {

REGISTER(PitchingBallManager)

void PitchingBallManager::OnFrame() {
    if (m_ball && m_play && m_transStart) {
        PlayTest(m_transStart->Position());
        // Cleared after one launch, otherwise the pitch would restart on every frame.
        m_play = false;
    }
}

void PitchingBallManager::PlayTest(const Vector3& startPos) {
    m_ball->ballHistoryEnabled = m_ballHistoryEnabled;
    if (m_transStart) m_ball->Object().SetPosition(m_transStart->Position());
    const Ref<BreakingBallDataCluster> cluster = BreakingBallDataCluster::I();
    if (!cluster) return;
    const BreakingBallData& data = cluster->GetBreakingBallData(m_pitchType);
    // Only the direction of u0 counts, because it is normalized; the speed comes from m_velocity,
    // so 144 km/h launches at 40 m/s.
    m_ball->Simulate(startPos, data.u0.Normalized() * InGameUtility::KmhToMs(m_velocity), Vector3::Zero,
                     m_strikeZonePoint, data.changeOnStrikeZone, m_terminalVelocityRate, data.breakingStrength,
                     m_isLeftHand);
}

void PitchingBallManager::Play(const Vector3& startPos, const Vector3& dir) {
    m_dir = dir;
    m_ball->Object().SetPosition(startPos);
    m_ball->Simulate(startPos, dir.Normalized() * InGameUtility::KmhToMs(m_velocity), Vector3::Zero, m_strikeZonePoint,
                     m_amountOfChangeOnStrikeZone, m_terminalVelocityRate, m_breakingStrength, m_isLeftHand);
}

Vector3 PitchingBallManager::GetBallPos() const {
    return m_ball->Object().Position();
}

int PitchingBallManager::GetOverPosZFrame(float z) const {
    return m_ball->GetOverPosZFrame(z);
}

float PitchingBallManager::frameCount() const {
    return m_ball->frameCount();
}

}  // namespace Korvex
