#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class DefenseThinking;

/// Throws the ball that the fielder holds to the target his catching state chose, after his throw reaction; an
/// infielder may first fake a throw to hold the lead runner. A throw that no receiver can take in time is decided
/// again every 24 frames. Ends with `StateEnd` once the throw action is over.
class StateDefenseCatchThrow final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, Feint, Throw, MotionDelay)

    static constexpr int CHECK_FREQUENCY = 24;
    static constexpr int MARGIN_FEINT_FRAME = 180;
    /// Up to 15 m no throw error is drawn.
    static constexpr float NO_THROW_ERROR_LENGTH_SQR = 225.0f;

    void OnEnter() override;
    void OnUpdate() override;

    /// The outfielder who backs up a throw to the base: left for third, right for first, by the throw's line for
    /// second, nobody for home. The base-cover throw shares it.
    static void RequestThrowBackup(const Ref<DefenseControllerSkelton>& thrower, BaseType baseType);

private:
    DefenseThinking& Thinking() const;
    bool ThinkFeintInfielder();
    bool CheckToExecFeint();
    bool ThinkThrowInfielder(bool isFirst);
    bool ThinkThrowOutfielder();
    /// One decision of the wait or feint step; true when a throw was started.
    bool Decide();

    Step m_Step = Step::MotionDelay;
    int m_CheckTimer = 0;
};

}  // namespace Korvex::AI
