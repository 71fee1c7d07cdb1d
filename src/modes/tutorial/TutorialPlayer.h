#pragma once

#include "src/ui/panel/AnimationArgs.h"

namespace Korvex {

class KuiAnimationPlayer;

/// Plays a tutorial animation on its own object, and hides the object when the animation is over.
class TutorialPlayer final : public Component {
public:
    /// Plays "Play" with the arguments, and shows the object.
    void Play(const AnimationArgs& args);
    void Stop();
    bool IsEnd() const { return !m_IsPlaying; }

    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<KuiAnimationPlayer> m_Player;
    bool m_IsPlaying = false;

    REFLECT(TutorialPlayer, Component)
};

}  // namespace Korvex
