#pragma once

#include "src/modes/quest/objects/QuestBreakableObject.h"

namespace Korvex {

struct QuestSniperModel;

/// A target of the sniper game. It floats in front of the catcher and bounces about a small rectangle
/// (0.23 x 0.26 local units either side of its root) once its "Appear" animation has ended; it stands still while a
/// pitch travels and shatters when the pitch passes through it.
class QuestSniperObject final : public QuestBreakableObject {
public:
    NESTED_ENUM(State, int, Idle = 0, Move = 1)

    static constexpr float MoveRangeX = 0.23f;
    static constexpr float MoveRangeY = 0.26f;
    static constexpr float DefaultSize = 0.027f;

    void Setup(const QuestSniperModel& data);
    void Appear();
    /// Starts it moving, as the end of the appear animation does.
    void Fire() { m_state = State::Move; }
    /// Stops it where it stands.
    void Fix() { m_state = State::Idle; }

    State CurrentState() const { return m_state; }
    const Vector3& MoveVelocity() const { return m_move; }
    /// One step of the movement over the given seconds.
    void UpdateMove(float deltaTime);

private:
    void OnFrame() override;

    State m_state = State::Idle;
    Vector3 m_move;

    REFLECT(QuestSniperObject, QuestBreakableObject)
};

}  // namespace Korvex
