/*
 * Switches the button between a live and a greyed state while keeping it on screen. Both
 * ShowButton and HideButton first have SetupParts look up the pieces, then set the collider, the
 * animation and the tints. Pieces that were not found are skipped.
 */
#include "src/match/hud/parts/UIONextButton.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIONextButton)

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};

template <class T>
Ref<T> ChildComponent(const Ref<SceneObject>& root, const char* name) {
    const Ref<SceneObject> child = root->Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

void Tint(const Ref<Engine::Sprite>& sprite, const Color& color) {
    if (sprite) sprite->SetColor(color);
}

void Tint(const Ref<Engine::Label>& label, const Color& color) {
    if (label) label->SetColor(color);
}

}  // namespace

void UIONextButton::SetupParts() {
    // The lookup runs once. Without a root nothing is marked as done, so a later call tries again.
    if (m_IsSetuped || !m_Root) return;
    m_ButtonCollider = GetComponent<Engine::Button>();
    m_SprButtonSkipIcon = GetComponent<Engine::Sprite>();
    m_ButtonSkipAnimation = m_Root->Find("Animation");
    m_SprButtonSkipMark = ChildComponent<Engine::Sprite>(m_Root, "Mark");
    m_LbButtonSkipText = ChildComponent<Engine::Label>(m_Root, "Text");
    m_LbButtonSkipText2 = ChildComponent<Engine::Label>(m_Root, "Text2");
    // The icon's own colour has to be read before the first tint. HideButton may be the first
    // call, and reading after it would keep grey as the colour that ShowButton restores.
    if (m_SprButtonSkipIcon) m_ButtonColor = m_SprButtonSkipIcon->GetColor();
    m_IsSetuped = true;
}

void UIONextButton::ShowButton() {
    SetupParts();
    Show();
    if (m_ButtonCollider) m_ButtonCollider->SetEnabled(true);
    KuiTools::SetActive(m_ButtonSkipAnimation, true);
    Tint(m_SprButtonSkipIcon, m_ButtonColor);
    Tint(m_SprButtonSkipMark, kWhite);
    Tint(m_LbButtonSkipText, kWhite);
    Tint(m_LbButtonSkipText2, kWhite);
}

void UIONextButton::HideButton() {
    SetupParts();
    Show();  // it stays on screen, still
    if (m_ButtonCollider) m_ButtonCollider->SetEnabled(false);
    KuiTools::SetActive(m_ButtonSkipAnimation, false);
    Tint(m_SprButtonSkipIcon, kGrey);
    Tint(m_SprButtonSkipMark, kGrey);
    Tint(m_LbButtonSkipText, kGrey);
    Tint(m_LbButtonSkipText2, kGrey);
}

}  // namespace Korvex
