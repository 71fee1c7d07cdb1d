#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The camera rig of the home scene. Not built yet.
class HomeCamera : public Component {
public:
    void ApproachTarget(Ref<SceneObject> /*target*/, bool /*isImmediate*/) { Engine::Unimplemented(); }
    void LeaveTarget(bool /*isImmediate*/) { Engine::Unimplemented(); }
};

}  // namespace Korvex
