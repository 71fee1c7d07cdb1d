/*
 * Reports the first panel that the batted ball touches. OnHit, called by the ball, only stores the
 * panel and raises a flag, and the next OnFrame delivers it through CheckEvent. The forecast is
 * made once, in OnCreated, so the flight must already be computed when this component is created.
 */
#include "src/modes/quest/objects/QuestPinballBall.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/modes/quest/objects/QuestPinballObject.h"

namespace Korvex {

REGISTER(QuestPinballBall)

void QuestPinballBall::OnCreated() {
    m_ball = Object().GetComponent<BattingBallBehaviour>();
    if (!m_ball) {
        Engine::Log::Error(Format("{0}: the pinball ball needs a batted ball", Object().Name()));
        return;
    }
    const Callback<void(const Ref<Engine::Collider>&)> onHit = Bind(this, &QuestPinballBall::OnHit);
    m_ball->SetOnHit([onHit](const Ref<Engine::Collider>& collider) { onHit(collider); });
    m_isScheduledToHitPanel = IsHitPanelFromAllFrame(*m_ball);
}

bool QuestPinballBall::IsHitPanelFromAllFrame(const BattingBallBehaviour& ball) {
    const int total = ball.TotalFrame();
    for (int f = 0; f < total; ++f) {
        const std::vector<Ref<Engine::Collider>>* colliders = ball.GetFutureColliders(f);
        if (!colliders) continue;
        for (const Ref<Engine::Collider>& collider : *colliders) {
            if (collider && collider->Object().GetComponent<QuestPinballObject>()) return true;
        }
    }
    return false;
}

void QuestPinballBall::OnHit(const Ref<Engine::Collider>& collider) {
    // `m_isHit` is not lowered again, so later panels are ignored even after the report has gone
    // out.
    if (m_isHit || !collider) return;
    if (const Ref<QuestPinballObject> panel = collider->Object().GetComponent<QuestPinballObject>()) {
        m_hitPanel = panel;
        m_isHitEvent = true;
        m_isHit = true;
    }
}

void QuestPinballBall::OnFrame() {
    CheckEvent();
}

void QuestPinballBall::CheckEvent() {
    if (!m_isHitEvent) return;
    // The flag drops before the call, so a handler that leads back here does not get the report
    // twice. If no handler is set by now, the report is lost.
    m_isHitEvent = false;
    if (m_onHitPanel) m_onHitPanel(m_hitPanel);
}

void QuestPinballBall::OnDestroyed() {
    if (m_ball) m_ball->SetOnHit(nullptr);
}

}  // namespace Korvex
