#pragma once

#include "engine/base/Callback.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class AppUITexture;

/// The button that skips the replays after the game set of a real-time match.
class UIInGameReplaySkipButton final : public KuiPanel {
public:
    /// Handler of the button: runs the skip action, when the replay flow has set one.
    void OnPushSkip();
    void SetOnSkip(Action onSkip) { m_onSkip = std::move(onSkip); }

protected:
    /// Starts loading the button's picture.
    void Initialize() override;

private:
    Ref<AppUITexture> m_texture;
    Action m_onSkip;

    REFLECT(UIInGameReplaySkipButton, KuiPanel, m_texture, OnPushSkip)
};

}  // namespace Korvex
