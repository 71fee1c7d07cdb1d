#pragma once

#include <optional>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class DefenseThinking;

/// The neutral layer's own state: nothing to do.
class StateDefenseNeutral final : public StateCharacter<DefenseControllerSkelton> {};

/// A fielder without a role stops, watches the ball and stands by; an outfielder walks back once the ball is held
/// near the infield. After a fielding error he takes over a base that he reaches before its coverer.
class StateDefenseNeutralIdle final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override { m_Step = 0; }
    void OnUpdate() override;

    bool CheckToBackup() const;
    bool CheckToBaseCover() const;

private:
    DefenseThinking& Thinking() const;
    std::optional<BaseType> CheckToBaseCoverOnError() const;
    bool IsFitForCover(BaseType base) const;

    int m_Step = 0;
};

/// Runs to a point 8 m behind the base a throw goes to, until the throw is over or another fielder backs it up.
class StateDefenseNeutralBackup final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToIdle() const { return m_ToIdle; }
    bool CheckToBackup() const;

private:
    DefenseThinking& Thinking() const;
    void Backup();

    int m_Step = 0;
    bool m_ToIdle = false;
    BaseType m_TargetBase = BaseType::Home;
};

/// A neutral fielder fields the ball after all, hands his base to another fielder, and then decides where to throw.
class StateDefenseNeutralCatch final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToCatch() const;
    bool CheckToThrow() const { return m_Dest == 1; }

    /// Names the nearest fielder of the infield roles who covers no base as the cover of `base`, with a request.
    static bool ForceBaseCover(const Ref<DefenseControllerSkelton>& owner, BaseType base);

private:
    DefenseThinking& Thinking() const;
    void ThinkThrow();
    Ref<DefenseControllerSkelton> GetDefenseToThrow(const Vector3& point);

    int m_Step = 0;
    int m_Dest = 0;
};

}  // namespace Korvex::AI
