/*
 * Requests the button's picture asynchronously during initialisation and forwards a press to the
 * stored skip action, doing nothing while none is set.
 */
#include "src/match/hud/UIInGameReplaySkipButton.h"

#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIInGameReplaySkipButton)

void UIInGameReplaySkipButton::Initialize() {
    if (m_texture) m_texture->SetAssetBundleAsync("InGame/Tutorial", "ingame_tutorial_button_next", {}, true);
}

void UIInGameReplaySkipButton::OnPushSkip() {
    if (m_onSkip) m_onSkip();
}

}  // namespace Korvex
