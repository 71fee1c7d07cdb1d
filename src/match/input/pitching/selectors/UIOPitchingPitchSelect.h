#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Korvex {

class KuiAnimationPlayer;

/// Plays the pitch-type icons of a six-direction icon set after the directions the current pitcher has.
class UIOPitchingPitchSelect final : public KuiObject {
public:
    void Initialize() override;
    void PlayAnimationIn();
    void PlayAnimationDropinMode();
    void PlayAnimationOut();
    void SetPitchIcons();
    static bool IsEnableCourse(int course) { return course > 0; }

private:
    Ref<KuiAnimationPlayer> m_Player;

    REFLECT(UIOPitchingPitchSelect, KuiObject)
};

}  // namespace Korvex
