#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Widget;
}

namespace Korvex {

/// Flashes the pitcher-action graphic when a missed pitch leaves the pitcher's hand: beside the batter when the
/// user's club bats, beside the pitcher when it fields.
class UIOPitchingPitcherAction final : public KuiPanel {
public:
    /// Takes the animation player and the root's widget and makes the graphic transparent; nothing of the panel's own
    /// set-up runs, so that it stays out of the way until the first flash.
    void Setup() override;
    /// `onComplete` is not used: the flash ends by itself.
    void PlaySurprise(Action onComplete);

    float RootAlpha() const;

protected:
    /// Everything is set up by `Setup`.
    void Initialize() override {}

private:
    Routine FadeRoutine();

    Ref<KuiAnimationPlayer> m_MyPitcherActionPlayer;
    Ref<Engine::Widget> m_root;
    RoutineHandle m_Fade;

    REFLECT(UIOPitchingPitcherAction, KuiPanel)
};

}  // namespace Korvex
