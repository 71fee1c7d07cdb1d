#pragma once

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class DefenseThinking;

/// Carries the ball to the chosen base and touches it for the force out, then picks the next play: tag a runner who
/// is still coming or going back, throw on to another base, or stop (with a fake throw at a running lead runner).
class StateDefenseCatchTouchBase final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, GoToBase, RunStop)

    void Initialize() override;
    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToThrow() const { return m_ToThrow; }
    bool CheckToTouchRunner() const { return m_ToTouchRunner; }

private:
    DefenseThinking& Thinking() const;
    void ThinkNext();

    // Kept from one entry to the next within a play.
    bool m_ToThrow = false;
    bool m_ToTouchRunner = false;
    Step m_Step = Step::GoToBase;
};

/// Tags the runner that the thinking names by his starting base, when the fielder covers a base and the runner is
/// still running; ends at once otherwise.
class StateDefenseCatchTouchRunner final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

/// The tag shared by the catch layer and the base-cover layer: starts the tag and tells whether it did.
bool StartTagOfThinkingRunner(const Ref<DefenseControllerSkelton>& owner);

}  // namespace Korvex::AI
