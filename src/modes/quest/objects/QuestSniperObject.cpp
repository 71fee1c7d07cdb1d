/*
 * Turns a target's percentage data into scale, place and velocity, then moves it by frame time
 * while its state is Move. Setup gives the velocity that UpdateMove applies and reverses at the
 * borders.
 */
#include "src/modes/quest/objects/QuestSniperObject.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/QuestRecords.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(QuestSniperObject)

void QuestSniperObject::Setup(const QuestSniperModel& data) {
    const float angle = static_cast<float>(data.angle) * Math::Deg2Rad;
    // Angle 90 and speed 50 give 0.5 local units per second straight up.
    m_move = Vector3(std::cos(angle), std::sin(angle), 0.0f) * (static_cast<float>(data.speed) / 100.0f);
    SetupBreakable();
    const float size = static_cast<float>(data.size) / 100.0f * DefaultSize;
    Object().SetLocalScale(Vector3(size, size, size));
    Object().SetLocalPosition(Vector3(static_cast<float>(data.positionX) / 100.0f * MoveRangeX,
                                      static_cast<float>(data.positionY) / 100.0f * MoveRangeY, 0.0f));
}

void QuestSniperObject::Appear() {
    Object().SetActive(true);
    // Without a player no completion callback would come, so the movement starts at once.
    if (!m_animationPlayer) {
        m_state = State::Move;
        return;
    }
    m_animationPlayer->Play("Appear", KuiTools::Hash("Scale", Object().LocalScale(), "oncomplete",
                                                     Action(Bind(this, [this] { m_state = State::Move; }))));
}

void QuestSniperObject::OnFrame() {
    if (m_state == State::Move) UpdateMove(TimeManager::DeltaTime3D());
}

void QuestSniperObject::UpdateMove(float deltaTime) {
    Vector3 p = Object().LocalPosition() + m_move * deltaTime;
    // The overshoot is folded back: at 0.25 with the border at 0.23, x becomes 0.46 - 0.25 = 0.21.
    if (std::abs(p.x) > MoveRangeX) {
        m_move.x = -m_move.x;
        p.x = Math::Sign(p.x) * (MoveRangeX * 2.0f - std::abs(p.x));
    }
    if (std::abs(p.y) > MoveRangeY) {
        m_move.y = -m_move.y;
        p.y = Math::Sign(p.y) * (MoveRangeY * 2.0f - std::abs(p.y));
    }
    Object().SetLocalPosition(p);
}

}  // namespace Korvex
