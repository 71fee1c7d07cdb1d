#include "src/match/hud/UIFade.h"

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"

namespace Korvex {

REGISTER(UIFade)

void UIFade::Show() {
    PickFadeTexture();
    KuiPanel::Show();
}

void UIFade::PickFadeTexture() {
    // The picture of the old view comes from the match's frame capture, which comes with the presentation; until
    // then the widget keeps what it has and fades that out.
    Engine::Unimplemented();
    if (m_Texture) m_Texture->SetAlpha(1);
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
        ReleaseFadeTexture();
        camera->ResetFadeRTCamera();
    } else {
        ReleaseFadeTexture();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::Fade);
}

}  // namespace Korvex
