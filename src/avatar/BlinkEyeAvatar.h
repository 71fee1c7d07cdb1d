#pragma once

#include "src/Prelude.h"
#include "src/avatar/BlinkingEyes.h"

namespace Korvex {

/// Makes a character outside matches blink (`BlinkingEyes`) while its object is active.
class BlinkEyeAvatar : public Component, public BlinkingEyes {
public:
    /// The eye part under the head's attach root, found once: the last child of the attach root other than the cap
    /// and the hair that holds a direct child whose name contains "eye_".
    Ref<SceneObject> EyeBone();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    Ref<SceneObject> EyeObject() override { return EyeBone(); }

private:
    Ref<SceneObject> m_EyeBoneCache;
    RoutineHandle m_EyewinkRoutine;

    REFLECT(BlinkEyeAvatar, Component)
};

}  // namespace Korvex
