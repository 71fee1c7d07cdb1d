/*
 * Wraps an infielder's tree in a root typed for the catcher and forwards its life cycle and
 * messages there, so that his play runs in the inner tree.
 */
#pragma once

#include <memory>

#include "src/match/ai/defense/tree/StateInfielder.h"

namespace Korvex {
class CatcherControllerSkelton;
}

namespace Korvex::AI {

/// The catcher's tree: an infielder's tree, whose states take their branches from his role.
class StateCatcher final : public StateCharacterRoot<CatcherControllerSkelton> {
public:
    StateCatcher();

    void OnEnter() override { m_Infielder->OnEnter(); }
    void OnUpdate() override { m_Infielder->OnUpdate(); }
    void OnExit() override { m_Infielder->OnExit(); }
    bool OnMessage(const Message& msg) override { return m_Infielder->OnMessage(msg); }
    void Initialize() override;
    void SetOwner(Ref<GameCharacterController> owner) override;
    void Setup(Ref<GameCharacterController> owner) override;

    // The reference is good for as long as this object lives, which owns the tree from
    // construction on.
    StateInfielder& Infielder() const { return *m_Infielder; }

private:
    std::unique_ptr<StateInfielder> m_Infielder;
};

}  // namespace Korvex::AI
