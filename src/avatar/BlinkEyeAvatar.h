#pragma once

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"

namespace Korvex {

/// Makes a character outside matches blink by moving the eye texture: a close of 0.165 s every 2 to 4 s, two in five
/// followed by a quick second one. It runs on the real-time clock, so paused game time does not stop it.
class BlinkEyeAvatar : public Component {
public:
    virtual void ChangeEye(AvatarEyeType type);
    /// The eye part under the head's attach root, found once: the last child of the attach root other than the cap
    /// and the hair that holds a direct child whose name contains "eye_".
    Ref<SceneObject> EyeBone();

    bool IsOpenEyes() const { return m_IsOpenEyes; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine EyewinkRoutine();

    Ref<SceneObject> m_EyeBoneCache;
    RoutineHandle m_EyewinkRoutine;
    AvatarEyeType m_CurrentEyeOpenType = AvatarEyeType::Eyes_Open_Front;
    bool m_IsOpenEyes = false;
    bool m_IsRapidEyewink = false;

    REFLECT(BlinkEyeAvatar, Component)
};

}  // namespace Korvex
