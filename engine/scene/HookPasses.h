#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The lists of the components that get a start, fixed, frame or late hook, each kept in creation order.
/// A component that stops living is dropped from a list the next time that list runs.
class HookPasses {
public:
    static uint64_t NextCreationOrder();
    /// Called when a component becomes active and enabled.
    static void Enter(Component& component);

    /// Each first runs the start hooks that are pending.
    static void RunFixedStep() { Run(Component::kFixedPass, &Component::OnFixedStep); }
    static void RunFrame() { Run(Component::kFramePass, &Component::OnFrame); }
    static void RunLateFrame() { Run(Component::kLatePass, &Component::OnLateFrame); }

    /// Leaves the component out of the frame pass, as if its class had no frame hook, until it joins again: for one
    /// whose frame hook has nothing to do for a while. Its clones start with the hooks of their class.
    static void LeaveFramePass(Component& component) { component.m_HasHook[Component::kFramePass] = false; }
    /// Takes one that left the frame pass back into it, in its place by creation order.
    static void JoinFramePass(Component& component);

private:
    static void RunPendingStarts();
    static void Run(Component::HookPass pass, void (Component::*hook)());
};

}  // namespace Engine
