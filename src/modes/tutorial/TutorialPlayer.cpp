#include "src/modes/tutorial/TutorialPlayer.h"

#include "engine/scene/SceneObject.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(TutorialPlayer)

void TutorialPlayer::OnStarted() {
    m_Player = KuiTools::AddFSMPlayer(Object());
    m_IsPlaying = false;
}

void TutorialPlayer::Play(const AnimationArgs& args) {
    // Shown first: the player watches only an animation that starts on an active object.
    Object().SetActive(true);
    if (m_Player) {
        m_Player->Play("Play", args);
        m_IsPlaying = true;
    }
}

void TutorialPlayer::Stop() {
    if (m_Player) m_Player->StopAll();
    m_IsPlaying = false;
    Object().SetActive(false);
}

void TutorialPlayer::OnFrame() {
    if (m_IsPlaying && m_Player && !m_Player->IsPlaying()) Stop();
}

}  // namespace Korvex
