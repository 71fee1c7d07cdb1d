#pragma once

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"

namespace Korvex {

/// The eyes of a character's face, drawn from one texture that their material moves to show each look, and their
/// blink: a close of 0.165 s every 2 to 4 s, two in five followed by a quick second one. The blink runs on the
/// real-time clock, so paused game time does not stop it, and keeps its state here, so that a blink cut short by a
/// deactivated object goes on where it stopped. Taken by the components that carry a face.
class BlinkingEyes {
public:
    /// Moves the eye texture to the look; an open look is also the one that the next blink opens to.
    virtual void ChangeEye(AvatarEyeType type);

    AvatarEyeType CurrentEyeOpenType() const { return m_CurrentEyeOpenType; }
    bool IsOpenEyes() const { return m_IsOpenEyes; }

protected:
    ~BlinkingEyes() = default;

    /// The part that draws the eyes, or null while the face has none.
    virtual Ref<SceneObject> EyeObject() = 0;
    /// Blinks for ever; the owning component starts it as its routine.
    Routine EyewinkRoutine();

private:
    AvatarEyeType m_CurrentEyeOpenType = AvatarEyeType::Eyes_Open_Front;
    bool m_IsOpenEyes = false;
    bool m_IsRapidEyewink = false;
};

}  // namespace Korvex
