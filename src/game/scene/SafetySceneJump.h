#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The only component of the transition scene. It releases what the previous scene held and loads the target of the
/// jump. On the way to the title it also takes the system object down. If the clean-up fails it goes to the title.
class SafetySceneJump final : public Component {
protected:
    void OnStarted() override;

    REFLECT(SafetySceneJump, Component)
};

}  // namespace Korvex
