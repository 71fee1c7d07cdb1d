#pragma once

#include <optional>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// The base-cover layer's own state: takes the base the fielder covers, gives up the role when another fielder
/// takes the same base over, and asks for the ball-owner layer when a finished child leaves the ball in his hand.
class StateDefenseBaseCover final : public StateCharacter<DefenseControllerSkelton> {
public:
    void Initialize() override { m_TargetBase = BaseType::Home; }
    void OnEnter() override;
    bool OnMessage(const Message& msg) override;

    BaseType TargetBase() const { return m_TargetBase; }

private:
    BaseType m_TargetBase = BaseType::Home;
};

/// Runs to the covered base; goes on to wait there, or straight to receiving when a throw to the base is announced.
class StateDefenseBaseCoverMove final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Destination, int, None, Wait, WaitForPass, ReceivePassWithRun)

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToWait() const { return m_Dest == Destination::Wait; }
    bool CheckToWaitForPass() const { return m_Dest == Destination::WaitForPass; }
    bool CheckToReceivePassWithRun() const { return m_Dest == Destination::ReceivePassWithRun; }

private:
    void EndCatchState();

    Destination m_Dest = Destination::None;
};

/// Stands at the covered base, keeping the cover action, until a throw to the base is announced.
class StateDefenseBaseCoverWait final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Destination, int, None, WaitForPass)

    /// The destination is kept over re-entries within a play.
    void Initialize() override { m_Dest = Destination::None; }
    bool OnMessage(const Message& msg) override;

    bool CheckToWaitForPass() const { return m_Dest == Destination::WaitForPass; }

private:
    Destination m_Dest = Destination::None;
};

/// The base the owner's role covers, if any.
std::optional<BaseType> CoveredBase(const Ref<DefenseControllerSkelton>& owner);

}  // namespace Korvex::AI
