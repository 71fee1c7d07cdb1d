#pragma once

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Throws on from the covered base to the base the deciding state chose, as the pivot of a double play does; never
/// with a throw error. Decides again every 24 frames while no receiver can take the throw in time.
class StateDefenseBaseCoverThrow final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, Throw, MotionDelay)

    static constexpr int CHECK_FREQUENCY = 24;

    void OnEnter() override;
    void OnUpdate() override;

private:
    bool ThinkThrow();

    Step m_Step = Step::MotionDelay;
    int m_CheckTimer = 0;
};

/// Tags the runner at the covered base, as the catch layer's tag state does.
class StateDefenseBaseCoverTouchRunner final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace Korvex::AI
