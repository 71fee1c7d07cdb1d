#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class TextureWidget;
}

namespace Korvex {

/// The crossfade between two camera views: the picture captured of the old view is laid over the screen and fades out
/// in half a second; then the camera controller hears that the crossfade is over and the panel hides itself.
class UIFade final : public KuiPanel {
public:
    /// Opacity lost per second.
    static constexpr float DEC = 2.0F;
    /// The virtual height of the screen, in units.
    static constexpr int ScreenHeight = 1280;

    /// The width at which a picture of that size fills the screen's height, in whole units.
    static int WidthFor(int pictureWidth, int pictureHeight);

    void Show() override;
    /// The captured picture of the old view over the whole height of the screen, at full opacity; without one the
    /// widget keeps what it had.
    void PickFadeTexture();
    void ReleaseFadeTexture();
    void UpdateFadeOut();

protected:
    void Initialize() override {}
    void OnPlayingUpdate() override { UpdateFadeOut(); }

private:
    Ref<Engine::TextureWidget> m_Texture;

    REFLECT(UIFade, KuiPanel, m_Texture)
};

}  // namespace Korvex
