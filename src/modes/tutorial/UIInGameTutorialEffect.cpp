/*
 * Plays the success effect once per Show and hides the panel through the animation's completion
 * callback.
 */
#include "src/modes/tutorial/UIInGameTutorialEffect.h"

#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameTutorialEffect)

void UIInGameTutorialEffect::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(Object());
}

void UIInGameTutorialEffect::Show() {
    if (m_Player) m_Player->StopAll();
    KuiPanel::Show();
    // Hiding hangs on that callback, so without a player the panel stays up until other code hides
    // it.
    if (!m_Player) return;
    m_Player->Play("In", KuiTools::Hash("oncomplete", Action(Bind(this, [this] { Hide(); }))));
}

}  // namespace Korvex
