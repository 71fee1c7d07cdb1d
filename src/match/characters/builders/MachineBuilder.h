#pragma once

#include "src/Prelude.h"

namespace Korvex {

class PitcherControllerSkelton;
class PitchingMachineController;

/// Puts a pitching machine, with its net, on the mound for batting practice; the replaced pitcher attends it.
class MachineBuilder {
public:
    explicit MachineBuilder(Ref<SceneObject> parent) : m_ParentTransform(std::move(parent)) {}

    /// The machine under the parent, set up with the opponent's starting pitcher; none when its template is missing.
    Ref<PitchingMachineController> CreatePitchingMachine(const Ref<PitcherControllerSkelton>& pitcher);

private:
    Ref<SceneObject> m_ParentTransform;
};

}  // namespace Korvex
