/*
 * Small building blocks for panels: a slot that reports entering and leaving view, a button
 * without a default tint target, a one-clip animation and an item button. The slot does the most
 * work: each late frame it tests its box against its panel's clip area, keeping both panel and box
 * until a version, the panel census or its size differs.
 */
#include "src/ui/panel/KuiParts.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(KuiLazyContainer, KuiButton, KuiSimpleAnimation, Gear)

bool KuiLazyContainer::InView() {
    if (!IsActiveAndEnabled()) return false;
    // The panel stays the one found while no panel is made or destroyed and no parent between it and the slot is set
    // (which the version of the transforms between them would tell): rows coming and going elsewhere in the list
    // change the tree, not the slot's panel.
    const uint64_t census = Engine::Panel::Census();
    uint64_t version = m_Panel ? Object().TransformVersionBelow(m_Panel->Object()) : 0;
    if (!m_Panel || census != m_PanelCensus || version != m_PanelVersion) {
        const Ref<Engine::Panel> panel = GetPanel();
        // The box is in the old panel's space, so it cannot carry over, even if the version
        // numbers happen to match.
        if (panel.Get() != m_Panel.Get()) m_HasBox = false;
        m_Panel = panel;
        m_PanelCensus = census;
        // The earlier value was measured up to the old panel, or was 0 without one.
        if (m_Panel) version = Object().TransformVersionBelow(m_Panel->Object());
        m_PanelVersion = version;
    }
    if (!m_Panel || !m_Panel->IsActiveAndEnabled()) return false;
    if (!m_Panel->Clips()) return true;
    const Vector2 size(static_cast<float>(Width()), static_cast<float>(Height()));
    if (!m_HasBox || version != m_BoxVersion || size != m_BoxSize) {
        m_Box = RectIn(Ref<SceneObject>(m_Panel->Object()));
        m_BoxVersion = version;
        m_BoxSize = size;
        m_HasBox = true;
    }
    // The clip area is read fresh each time, so a change to it alone needs no new box.
    return m_Box.Overlaps(m_Panel->LocalRect());
}

void KuiLazyContainer::OnLateFrame() {
    const bool visible = InView();
    if (!m_Visible && visible) {
        m_Visible = true;
        OnContainerVisible();
    } else if (m_Visible && !visible) {
        m_Visible = false;
        OnContainerInvisible();
    }
}

void KuiButton::OnInit() {
    // Read before the base call, after which a target filled in there could not be told from one
    // the template named.
    const bool wasUnset = !m_Tint;
    Button::OnInit();
    if (wasUnset) m_Tint = nullptr;
}

void KuiSimpleAnimation::OnCreated() {
    m_animation = Object().GetOrAddComponent<Engine::ClipPlayer>();
    if (m_animationClip) m_animation->AddClip(m_animationClip);
}

void KuiSimpleAnimation::OnEnabled() {
    if (m_isAutomatic) Play();
}

void KuiSimpleAnimation::Play() {
    if (!m_animation || !m_animationClip) return;
    const Ref<Engine::ClipState> state = m_animation->State(m_animationClip->Name());
    if (!state) return;
    float time = m_isGlobalSync ? static_cast<float>(Time::Scaled()) : 0;
    float speed = 1;
    // A 2 s clip with the clock at 0.5 starts at 0.5 forwards and 1.5 backwards; without sync, at
    // 0 and 2. The time is not wrapped here: with the clock at 5, backwards gives -3.
    if (!m_isForward) {
        speed = -1;
        time = state->Length() - time;
    }
    state->SetTime(time);
    state->SetSpeed(speed);
    m_animation->Play(m_animationClip->Name());
}

std::string Gear::Count() const {
    return m_Count ? m_Count->Text() : std::string();
}

void Gear::SetCount(const std::string& count) {
    if (m_Count) m_Count->SetText(count);
}

void Gear::Setup(Engine::Callback<void(Ref<Gear>)> onClick) {
    m_Button = GetComponent<Engine::Button>();
    if (m_Button) m_Button->Clicked.Add(this, &Gear::OnClickGear);
    m_OnClick = std::move(onClick);
}

void Gear::OnClickGear() {
    if (m_OnClick) m_OnClick(this);
}

}  // namespace Korvex
