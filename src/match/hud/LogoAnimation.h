#pragma once

#include "src/Prelude.h"

namespace Engine {
class ClipPlayer;
}

namespace Korvex {

/// The logo's home-run flourish: hidden until played, shown while its clip plays and hidden again when it ends.
/// Templates and clip events start it.
class LogoAnimation final : public Component {
public:
    void PlayHomerun();
    /// A foul has no flourish.
    void PlayFoul() {}

    void OnStarted() override;

private:
    Routine WaitForAnimationEnd();

    Ref<Engine::ClipPlayer> m_Homerun;
    RoutineHandle m_Waiting;

    REFLECT(LogoAnimation, Component, m_Homerun, PlayHomerun, PlayFoul)
};

}  // namespace Korvex
