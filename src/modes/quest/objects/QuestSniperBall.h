#pragma once

#include <array>
#include <functional>

#include "src/modes/quest/objects/QuestPitchTargetBall.h"

namespace Korvex {

class QuestSniperObject;

/// Rides on the pitched ball of the sniper game. The pitch path is sampled at the shot; while the ball travels, each
/// stretch it has covered since the last frame is swept with the ball's sphere against the targets' layer, and the
/// first target met is reported, once, before the path is reported finished.
class QuestSniperBall final : public QuestPitchTargetBall {
public:
    using HitPanelHandler = std::function<void(const Ref<QuestSniperObject>&)>;

    void SetOnHitPanel(HitPanelHandler value) { m_onHitPanel = std::move(value); }

    void OnShotSetup(Ref<PitchingBall> path, float startSpeed) override;
    void ShotUpdate(int f) override;
    /// The nearest target that the ball's sphere meets between the two points, or none.
    static Ref<QuestSniperObject> CheckHitPanel(const Vector3& prevPos, const Vector3& curPos);

    bool IsPanelHit() const { return m_isPanelHit; }
    const Vector3& Sample(int k) const { return m_frameParam[static_cast<size_t>(k)]; }

private:
    HitPanelHandler m_onHitPanel;
    bool m_isPanelHit = false;
    std::array<Vector3, FrameBufferMax> m_frameParam{};

    REFLECT(QuestSniperBall, QuestPitchTargetBall)
};

}  // namespace Korvex
