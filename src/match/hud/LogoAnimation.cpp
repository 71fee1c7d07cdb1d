#include "src/match/hud/LogoAnimation.h"

#include "engine/animation/ClipPlayer.h"

namespace Korvex {

REGISTER(LogoAnimation)

void LogoAnimation::OnStarted() {
    if (!m_Homerun) m_Homerun = GetComponent<Engine::ClipPlayer>();  // the template may leave it to the object
    Object().SetActive(false);
}

void LogoAnimation::PlayHomerun() {
    if (!m_Homerun) return;
    m_Homerun->Stop();
    Object().SetActive(true);
    m_Homerun->Play();
    m_Waiting.Stop();  // a second home run restarts the wait with the clip
    m_Waiting = StartRoutine(WaitForAnimationEnd());
}

Routine LogoAnimation::WaitForAnimationEnd() {
    while (m_Homerun && m_Homerun->IsPlaying()) co_await NextFrame();
    if (m_Homerun) m_Homerun->Stop();
    Object().SetActive(false);
}

}  // namespace Korvex
