/*
 * Covers a camera change with the last captured picture and makes it more transparent on each
 * playing update. Show sets the picture before the panel opens; once the opacity is used up,
 * UpdateFadeOut ends the crossfade, lets go of the picture and hides the panel.
 */
#include "src/match/hud/UIFade.h"

#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/widgets/TextureWidget.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameScreenShot.h"

namespace Korvex {

REGISTER(UIFade)

int UIFade::WidthFor(int pictureWidth, int pictureHeight) {
    // A 1920 by 1080 picture gives 1280 * 1920 / 1080 = 2275.6, rounded to 2276. The height must
    // not be 0, which PickFadeTexture checks before it calls.
    const float width =
        static_cast<float>(ScreenHeight) * static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
    return static_cast<int>(std::round(width));
}

void UIFade::Show() {
    PickFadeTexture();
    KuiPanel::Show();
}

void UIFade::PickFadeTexture() {
    const Ref<InGameScreenShot> capture = InGameScreenShot::I();
    const std::shared_ptr<Engine::RenderTexture> picture = capture ? capture->LastCapturedTexture() : nullptr;
    if (!m_Texture || !picture || picture->Height() <= 0) return;
    m_Texture->SetMainTexture(picture);
    m_Texture->SetSize(WidthFor(picture->Width(), picture->Height()), ScreenHeight);
    m_Texture->SetAlpha(1);
}

void UIFade::ReleaseFadeTexture() {
    if (m_Texture) m_Texture->SetMainTexture(nullptr);
}

void UIFade::UpdateFadeOut() {
    if (!m_Texture) return;
    m_Texture->SetAlpha(m_Texture->Alpha() - Engine::Time::Delta() * DEC);
    if (m_Texture->Alpha() > 0) return;
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->SetCrossFade(false);
        // The widget drops the picture before the fade camera is reset, so it no longer holds it
        // by then.
        ReleaseFadeTexture();
        camera->ResetFadeRTCamera();
    } else {
        ReleaseFadeTexture();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::Fade);
    } else {
        Hide();
    }
}

}  // namespace Korvex
