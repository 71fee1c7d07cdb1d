#pragma once

#include <functional>

#include "src/Prelude.h"

namespace Engine {
class Collider;
}

namespace Korvex {

class BattingBallBehaviour;
class QuestPinballObject;

/// Rides on the batted ball of the pinball game. At its creation it tells from the flight computed ahead whether the
/// ball will touch a panel at all; while the flight plays it reports the first panel touched, once, from the frame
/// update that follows the contact and never from inside the ball's own step.
class QuestPinballBall final : public Component {
public:
    using HitPanelHandler = std::function<void(const Ref<QuestPinballObject>&)>;

    bool IsScheduledToHitPanel() const { return m_isScheduledToHitPanel; }
    void SetOnHitPanel(HitPanelHandler handler) { m_onHitPanel = std::move(handler); }

    /// Whether any frame of the ball's computed flight touches a panel.
    static bool IsHitPanelFromAllFrame(const BattingBallBehaviour& ball);
    void OnHit(const Ref<Engine::Collider>& collider);
    /// Delivers a waiting hit report.
    void CheckEvent();

    const Ref<QuestPinballObject>& HitPanel() const { return m_hitPanel; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Ref<BattingBallBehaviour> m_ball;
    Ref<QuestPinballObject> m_hitPanel;
    bool m_isHitEvent = false;
    bool m_isHit = false;
    bool m_isScheduledToHitPanel = false;
    HitPanelHandler m_onHitPanel;

    REFLECT(QuestPinballBall, Component)
};

}  // namespace Korvex
