/*
 * Shows the gauge panel in line with the batting strike area and switches between two effects, one
 * for early and one for late. Initialize makes a copy of each effect under the root; Show starts
 * with both off, and PlayEffect then turns one on and the other off. The copies belong to this
 * panel, which destroys them in OnDestroyed.
 */
#include "src/match/input/batting/UIBattingGauge.h"

#include "engine/widgets/Sprite.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIBattingGauge)

namespace {

/// One copy of an effect of the match's effect bundle under the root, keeping its own placement.
Ref<SceneObject> MakeEffect(const char* name, const Ref<SceneObject>& root) {
    const Ref<SceneObject> effect = AssetBundleManager::IsValid()
                                        ? AssetBundleManager::I()->Get<SceneObject>(UIBattingGauge::kEffectBundle, name)
                                        : nullptr;
    // A missing manager, effect or root yields null, so every use of the two copies checks for it
    // first.
    if (!effect || !root) return nullptr;
    const Ref<SceneObject> copy = Instantiate(effect, root);
    if (copy) copy->SetLayerRecursively(UIBattingGauge::kEffectLayer);
    return copy;
}

}  // namespace

void UIBattingGauge::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(&Object());
    m_efEarly = MakeEffect(kEarlyEffect, m_ManualRoot);
    m_efLate = MakeEffect(kLateEffect, m_ManualRoot);
    KuiPanel::Hide();
}

void UIBattingGauge::Show() {
    KuiPanel::Show();
    // Must come before UpdateAnchor, which replaces only x and writes the whole position back: a
    // root at (2, 5, 1) with the strike area at x 8 moves to (8, 5, 1).
    if (m_ManualRoot) m_BaseRootPosition = m_ManualRoot->Position();
    UpdateAnchor();
    if (m_efEarly) m_efEarly->SetActive(false);
    if (m_efLate) m_efLate->SetActive(false);
    PlayAnimation(m_Player, "In", nullptr);
}

void UIBattingGauge::UpdateAnchor() {
    const Ref<InGameUI> ui = InGameUI::IsValid() ? InGameUI::I() : nullptr;
    const Ref<UINormalBatting> batting = ui ? ui->GetUINormalBatting() : nullptr;
    const Ref<Engine::Sprite> area = batting ? batting->BattingStrikeArea() : nullptr;
    // Without the strike area the root stays where it is.
    if (!area || !m_ManualRoot) return;
    m_BaseRootPosition.x = area->Object().Position().x;
    m_ManualRoot->SetPosition(m_BaseRootPosition);
}

void UIBattingGauge::Hide() {
    if (m_Player) m_Player->StopAll();
    KuiPanel::Hide();
}

void UIBattingGauge::PlayEffect(bool early) {
    if (m_efEarly) m_efEarly->SetActive(early);
    if (m_efLate) m_efLate->SetActive(!early);
}

void UIBattingGauge::OnDestroyed() {
    if (m_efEarly) Destroy(m_efEarly);
    if (m_efLate) Destroy(m_efLate);
    m_efEarly = nullptr;
    m_efLate = nullptr;
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
