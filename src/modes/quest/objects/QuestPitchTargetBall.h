#pragma once

#include <algorithm>

#include "src/Prelude.h"

namespace Korvex {

class PitchingBall;

/// What the sniper and struck-out balls share: the sphere they cast, the samples of the pitch path taken at the
/// pitch's own pace in fixed steps of 1/60 s, and the pitch manager's shot hooks, which they hold from their first
/// frame until they are destroyed.
class QuestPitchTargetBall : public Component {
public:
    static constexpr float BallRadius = 0.02336f;
    static constexpr int FrameBufferMax = 100;
    static constexpr float FrameDeltaTime = 1.0f / 60.0f;
    /// The physics layer of the targets and the struck-out board.
    static constexpr int TargetLayerMask = 1 << 16;

    /// The base keeps no samples; each kind of ball samples and plays back its own.
    virtual void OnShotSetup(Ref<PitchingBall> /*path*/, float /*startSpeed*/) {}
    void OnShotUpdate(float progressTime);
    void OnShotFinish();
    virtual void ShotUpdate(int /*f*/) {}

    void SetOnFinishPath(Action value) { m_onFinishPath = std::move(value); }
    int FrameNum() const { return m_frameNum; }
    bool IsFinish() const { return m_isFinish; }

    /// The normalised times of the samples after the first: the pitch travels `speed` m/s, and its path of N
    /// entries is crossed in N metres of travel. Sampling stops at the path's end, at the buffer's, or when `sample`
    /// answers false; the result tells whether it was the path's end.
    template <class F>
    static bool ForEachSampleTime(int totalFrame, float speedMSec, F&& sample) {
        float s = 0.0f;
        for (int k = 1; k < FrameBufferMax; ++k) {
            s += speedMSec / 60.0f;
            const float t = std::min(1.0f, s / static_cast<float>(totalFrame));
            if (t >= 1.0f) return true;
            if (!sample(k, t)) return false;
        }
        return false;
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

    Action m_onFinishPath;
    bool m_isFinish = false;
    int m_frameNum = 0;
    int m_prevFrame = -1;

    REFLECT(QuestPitchTargetBall, Component)
};

}  // namespace Korvex
