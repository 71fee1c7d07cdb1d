#pragma once

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Where every fielder's play begins: waits through the pitch, starts the charge on an ordered bunt, and reacts to
/// the hit, or to the catcher's catch on a squeeze or a steal.
class StateDefenseIdle final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override;

    bool CheckToDelayedResponse() const { return m_ToDelayedResponse; }
    /// Straight to the first decision, without the reaction delay.
    bool CheckToRole() const { return m_ToRole; }

private:
    void ChargeOnBunt();
    void Decelerate();

    bool m_ToDelayedResponse = false;
    bool m_ToRole = false;
};

/// Holds the fielder for his reaction frames after the hit, and until the catch selection has finished.
class StateDefenseDelayedResponse final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override;

    bool IsEnd() const { return m_IsEnd; }

private:
    bool m_StartCount = false;
    /// Frames after the hit.
    int m_ReactionRate = 0;
    bool m_IsEnd = false;
};

}  // namespace Korvex::AI
