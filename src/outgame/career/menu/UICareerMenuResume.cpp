/*
 * Shows the saved career's buttons with a fade, and forwards their presses to the callbacks given
 * to Play. Show and Hide switch the 3D root together with the panel, so the two are never toggled
 * apart here.
 */
#include "src/outgame/career/menu/UICareerMenuResume.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "src/outgame/career/menu/CareerMenuLinks.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerMenuResume)

void UICareerMenuResume::Initialize() {
    HideSprites();
}

void UICareerMenuResume::HideSprites() {
    // Puts the sprites back to nearly transparent, so the next Show does not flash them at full
    // strength before their fade.
    for (const Ref<Engine::Sprite>& sprite : m_ResumeButtonSprites) KuiTools::SetAlpha(sprite, kHiddenAlpha);
}

void UICareerMenuResume::Play(Action onClickResume, Action onClickDelete) {
    m_OnClickResume = std::move(onClickResume);
    m_OnClickDelete = std::move(onClickDelete);
    Show();
}

void UICareerMenuResume::Show() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    for (const Ref<Engine::Sprite>& sprite : m_ResumeButtonSprites) {
        if (!sprite) continue;
        // Appended fades run one after another: with three sprites the last starts after 0.4
        // seconds and ends at 0.6. Sprites still waiting keep the alpha from HideSprites.
        sequence.Append(Engine::Tweens::FromTo<float>(
            [sprite](float alpha) {
                if (sprite) sprite->SetAlpha(alpha);
            },
            0.0F, 1.0F, kFadeSeconds));
    }
    KuiTools::SetActive(m_UIRoot3D, true);
    KuiPanel::Show();
}

void UICareerMenuResume::Hide() {
    HideSprites();
    KuiTools::SetActive(m_UIRoot3D, false);
    KuiPanel::Hide();
}

void UICareerMenuResume::OnClick_Resume() {
    if (m_OnClickResume) m_OnClickResume();
}

void UICareerMenuResume::OnClick_Delete() {
    if (m_OnClickDelete) m_OnClickDelete();
}

void UICareerMenuResume::OnClick_Help() {
    CareerMenuLinks::OpenHelp();
}

}  // namespace Korvex
