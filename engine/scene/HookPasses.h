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

private:
    static void RunPendingStarts();
    static void Run(Component::HookPass pass, void (Component::*hook)());
};

}  // namespace Engine
