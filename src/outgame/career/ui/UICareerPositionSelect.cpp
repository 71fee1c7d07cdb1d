/*
 * Drives the choice between batter and pitcher at the start of a career. Play stores the two
 * callbacks, fades the position buttons in and loads the ticket icons, and the click handlers then
 * run whichever callback was stored. The ticket counts are written once by Play and again on every
 * item update, through a subscription made in Initialize and dropped in OnDestroyed.
 */
#include "src/outgame/career/ui/UICareerPositionSelect.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UICareerPositionSelect)

namespace {

constexpr const char* kTicketBundle = "UI/Icon/Present/Item/m/";
constexpr const char* kTicketAsset = "icon";
constexpr const char* kBatterButton = "Batter";

}  // namespace

void UICareerPositionSelect::Initialize() {
    // The buttons stay at this faint alpha through Show; Play is what raises them.
    for (const Ref<Engine::Sprite>& sprite : m_PositionButtonSprites) {
        if (sprite) sprite->SetAlpha(kHiddenAlpha);
    }
    if (GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->OnUpdateUserItem.Add(Bind(this, &UICareerPositionSelect::RefreshTicketCount));
    }
}

void UICareerPositionSelect::OnDestroyed() {
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->OnUpdateUserItem.RemoveAll(Ref<const Referable>(this));
    KuiPanel::OnDestroyed();
}

void UICareerPositionSelect::Play(Action onClickBatter, Action onClickPitcher) {
    m_OnClickBatter = std::move(onClickBatter);
    m_OnClickPitcher = std::move(onClickPitcher);
    // An earlier fade must stop first, or two sequences would set the same sprites' alpha.
    m_Fade.Kill(false);
    m_Fade = Engine::Tweens::NewSequence();
    for (const Ref<Engine::Sprite>& sprite : m_PositionButtonSprites) {
        if (!sprite) continue;
        // Appended fades run in series: with two buttons the first takes 0 to 0.1 s and the second
        // 0.1 to 0.2 s. An empty slot adds no delay.
        m_Fade.Append(Engine::Tweens::FromTo<float>(Bind(sprite, [sprite](float alpha) { sprite->SetAlpha(alpha); }),
                                                    0.0F, 1.0F, kFadeSeconds));
    }
    for (int i = 0; i < kTicketCount && i < static_cast<int>(m_TicketTextures.size()); ++i) {
        if (const Ref<AppUITexture>& texture = m_TicketTextures[static_cast<size_t>(i)]) {
            // Slot 2 gives 101 + 2, so its bundle is "UI/Icon/Present/Item/m/103".
            texture->SetAssetBundleAsync(kTicketBundle + std::to_string(kFirstTicketItemId + i), kTicketAsset, {},
                                         true);
        }
    }
    RefreshTicketCount();
}

void UICareerPositionSelect::RefreshTicketCount() {
    if (!GlobalDataManager::IsValid()) return;
    // Bounded by the list as well, so a layout with fewer labels than tickets is accepted.
    for (int i = 0; i < kTicketCount && i < static_cast<int>(m_TicketLabels.size()); ++i) {
        if (const Ref<Engine::Label>& label = m_TicketLabels[static_cast<size_t>(i)]) {
            label->SetText(std::to_string(GlobalDataManager::I()->GetUserItemCount(kFirstTicketItemId + i)));
        }
    }
}

void UICareerPositionSelect::OnClick_Batter() {
    if (m_OnClickBatter) m_OnClickBatter();
}

void UICareerPositionSelect::OnClick_Pither() {
    if (m_OnClickPitcher) m_OnClickPitcher();
}

void UICareerPositionSelect::OnClick_Help() {
    if (const Ref<CareerUI> ui = CareerUI::I()) ui->OpenHelp();
}

void UICareerPositionSelect::SetupTutorial() {
    for (const Ref<Engine::Sprite>& sprite : m_PositionButtonSprites) {
        // The match is on the scene object's name, so renaming that object would lock the batter
        // button too.
        if (!sprite || sprite->Object().Name() == kBatterButton) continue;
        if (const Ref<Engine::Button> button = sprite->Object().GetComponent<Engine::Button>()) {
            button->SetDefaultColor(button->DefaultColor());
            button->SetInteractable(false);
        }
    }
}

void UICareerPositionSelect::Hide() {
    for (const Ref<Engine::Sprite>& sprite : m_PositionButtonSprites) {
        if (sprite) sprite->SetAlpha(kHiddenAlpha);
    }
    // The backdrop is held by its own reference and is switched here and in Show along with the
    // panel.
    if (m_UIRoot3D) m_UIRoot3D->SetActive(false);
    KuiPanel::Hide();
}

void UICareerPositionSelect::Show() {
    if (m_UIRoot3D) m_UIRoot3D->SetActive(true);
    KuiPanel::Show();
}

}  // namespace Korvex
