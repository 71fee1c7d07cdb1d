/*
 * Samples the pitch path once at the shot, then sweeps the ball's sphere along the samples as the
 * playback frame advances. OnShotSetup has to fill the samples before ShotUpdate can do anything,
 * and m_prevFrame carries the progress between updates, so each stretch is taken once until a
 * target is met.
 */
#include "src/modes/quest/objects/QuestSniperBall.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/modes/quest/objects/QuestSniperObject.h"

namespace Korvex {

REGISTER(QuestSniperBall)

void QuestSniperBall::OnShotSetup(Ref<PitchingBall> path, float startSpeed) {
    if (!path) return;
    m_frameParam[0] = path->GetPointAt(0.0f);
    m_frameNum = 1;
    const PitchType type =
        InGameBallShotManager::IsValid() ? InGameBallShotManager::I()->CurrentSelectPitchType() : PitchType{};
    const float v = InGameBallShotManager::ConvertSpeedToSpeedMSec(startSpeed, type);
    ForEachSampleTime(path->GetTotalFrame(), v, [&](int k, float t) {
        m_frameParam[static_cast<size_t>(k)] = path->GetPointAt(t);
        ++m_frameNum;
        return true;
    });
}

Ref<QuestSniperObject> QuestSniperBall::CheckHitPanel(const Vector3& prevPos, const Vector3& curPos) {
    const Vector3 direction = curPos - prevPos;
    // The hits come nearest first.
    for (const Engine::CastHit& hit :
         Engine::Physics::SphereCastAll(prevPos, BallRadius, direction, direction.Length(), TargetLayerMask)) {
        if (!hit.collider) continue;
        if (const Ref<QuestSniperObject> target = hit.collider->Object().GetComponent<QuestSniperObject>()) {
            return target;
        }
    }
    return {};
}

void QuestSniperBall::ShotUpdate(int f) {
    // Without samples m_frameNum is 0, so f becomes -1 and the next test returns before the array
    // is read.
    f = std::min(f, m_frameNum - 1);
    if (m_prevFrame >= f) return;
    // A jump from frame 3 to 6 sweeps 3-4, 4-5 and 5-6; from the initial -1 it starts at sample 0.
    for (int j = std::max(m_prevFrame, 0); j < f && !m_isPanelHit; ++j) {
        if (const Ref<QuestSniperObject> target =
                CheckHitPanel(m_frameParam[static_cast<size_t>(j)], m_frameParam[static_cast<size_t>(j + 1)])) {
            m_isPanelHit = true;
            if (m_onHitPanel) m_onHitPanel(target);
        }
    }
    if (m_frameNum == f + 1) {
        m_isFinish = true;
        if (m_onFinishPath) m_onFinishPath();
    }
    m_prevFrame = f;
}

}  // namespace Korvex
