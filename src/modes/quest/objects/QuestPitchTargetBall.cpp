/*
 * Drives the target ball from the shot manager's setup, update and finish callbacks. They are
 * registered at the start and cleared on destruction, so that the manager does not call into a
 * destroyed ball.
 */
#include "src/modes/quest/objects/QuestPitchTargetBall.h"

#include <cmath>

#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/shot/InGameBallShotManager.h"

namespace Korvex {

REGISTER(QuestPitchTargetBall)

void QuestPitchTargetBall::OnStarted() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!shot) return;
    shot->SetOnShotSetup(Bind(this, &QuestPitchTargetBall::OnShotSetup));
    shot->SetOnShotUpdate(Bind(this, &QuestPitchTargetBall::OnShotUpdate));
    shot->SetOnShotFinish(Bind(this, &QuestPitchTargetBall::OnShotFinish));
}

void QuestPitchTargetBall::OnDestroyed() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!shot) return;
    shot->SetOnShotSetup(nullptr);
    shot->SetOnShotUpdate(nullptr);
    shot->SetOnShotFinish(nullptr);
}

void QuestPitchTargetBall::OnShotUpdate(float progressTime) {
    // Seconds become frames at 60 a second, rounded up: 0.51 s is 30.6, so frame 31.
    ShotUpdate(static_cast<int>(std::ceil(progressTime * 60.0f)));
}

void QuestPitchTargetBall::OnShotFinish() {
    // A shot that ends early still gets its last frame, index 39 of 40.
    if (!m_isFinish) ShotUpdate(m_frameNum - 1);
}

}  // namespace Korvex
