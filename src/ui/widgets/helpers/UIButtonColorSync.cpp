/*
 * Adds colour, sound and click behaviour to buttons. The colour sync records each child's own
 * colours at creation, then compares the target sprite's colour with the last one passed on, once
 * a frame, and recolours the children when it differs. The sound and disable components subscribe
 * to the button's click when they are created, and the last class is a button whose tint target is
 * removed.
 */
#include "src/ui/widgets/helpers/UIButtonColorSync.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "src/audio/SoundManager.h"

namespace Korvex {

REGISTER(UIButtonColorSync, UIButtonSound, UIButtonDisable, UIButtonNoColor)

namespace {

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// The colours are read here, at construction, and serve as the base for each later tint, so the
// entry must be made while the label shows its own colours.
UIButtonColorSync::ChildLabel::ChildLabel(Ref<Engine::Label> label)
    : label(label), defaultColor(label->GetColor()), defaultEffectColor(label->EffectColor()) {}

UIButtonColorSync::ChildSprite::ChildSprite(Ref<Engine::Sprite> sprite)
    : sprite(sprite), defaultColor(sprite->GetColor()) {}

void UIButtonColorSync::SetupSpriteAndLabel() {
    m_childLabelList.clear();
    m_childSpriteList.clear();
    for (const Ref<Engine::Label>& label : Object().GetComponentsInChildren<Engine::Label>(Inactive::Include)) {
        m_childLabelList.emplace_back(label);
    }
    for (const Ref<Engine::Sprite>& sprite : Object().GetComponentsInChildren<Engine::Sprite>(Inactive::Include)) {
        m_childSpriteList.emplace_back(sprite);
    }
    // The tint target may be an object other than the button's. Without a button, a target or a
    // sprite on it, m_target is null and UpdateColor does nothing.
    const Ref<Engine::Button> button = GetComponent<Engine::Button>();
    const Ref<SceneObject> tinted = button ? button->TintTarget() : nullptr;
    m_target = tinted ? tinted->GetComponent<Engine::Sprite>() : nullptr;
}

void UIButtonColorSync::UpdateColor() {
    const Color tint = m_target ? m_target->GetColor() : m_cacheColor;
    // The cached colour starts as transparent black, so the first tint of any other colour is
    // passed on.
    if (tint == m_cacheColor) return;
    for (const ChildLabel& child : m_childLabelList) {
        if (!child.label) continue;
        // Multiplies the recorded colour, not the current one, or the children would grow darker
        // with each change. A channel of 0.8 under a tint of 0.5 becomes 0.4, and returns to 0.8
        // when the tint is 1 again.
        child.label->SetColor(Times(tint, child.defaultColor));
        child.label->SetEffectColor(Times(tint, child.defaultEffectColor));
    }
    for (const ChildSprite& child : m_childSpriteList) {
        if (child.sprite) child.sprite->SetColor(Times(tint, child.defaultColor));
    }
    m_cacheColor = tint;
}

// Sounds

void UIButtonSound::OnCreated() {
    m_button = GetComponent<Engine::Button>();
    if (m_button) m_button->Clicked.Add(Bind(this, &UIButtonSound::PlaySe));
    const Ref<Engine::Sprite> sprite = GetComponent<Engine::Sprite>();
    const bool buttonAtlas = sprite && sprite->Atlas() && sprite->Atlas()->Name() == "ButtonAtlas";
    // The click sound is hooked up for any button, the press sound only for a sprite from this
    // atlas or when forced. The check is made once, so a later change of atlas has no effect.
    if (forcePressSe || buttonAtlas) {
        Engine::PointerEvents::Of(Object())->Pressed.Add(Bind(this, &UIButtonSound::OnPressPlaySe));
    }
}

void UIButtonSound::PlaySe() {
    if (!SoundManager::IsValid()) return;
    using SoundId::UISE;
    const auto play = [](UISE se, float volume) { SoundManager::I()->PlaySe(se, volume, false); };
    // The kind is read at the click, so SetType takes effect from the next one. Several kinds
    // share a sound, SmallSelect plays that of Select at half volume, and None falls to the
    // default and stays silent.
    switch (type) {
        case Type::Ok: play(UISE::Button2, 1); break;
        case Type::Cancel:
        case Type::Back:
        case Type::Close: play(UISE::Cancel, 1); break;
        case Type::OpenPopup:
        case Type::Select:
        case Type::Change: play(UISE::Button1, 1); break;
        case Type::Slider: play(UISE::Slider, 1); break;
        case Type::Important: play(UISE::Button3, 1); break;
        case Type::Arrow: play(UISE::ArrowButton, 1); break;
        case Type::Tab: play(UISE::TabButton, 1); break;
        case Type::InGame: play(UISE::InGameButton, 1); break;
        case Type::SmallSelect: play(UISE::Button1, 0.5f); break;
        default: break;
    }
}

void UIButtonSound::OnPressPlaySe(Ref<SceneObject> /*go*/, bool state) {
    // The event also reports the release, with a state of false, which must not sound. Neither
    // must a button that is switched off.
    if (!m_button || !m_button->IsEnabled() || !m_button->Interactable() || !state || !SoundManager::IsValid()) return;
    SoundManager::I()->PlaySe(SoundId::UISE::ButtonTap, 1, false);
}

// Small button changes

void UIButtonDisable::OnCreated() {
    m_button = GetComponent<Engine::Button>();
    if (m_button) m_button->Clicked.Add(Bind(this, &UIButtonDisable::OnClickDisabled));
}

void UIButtonDisable::OnClickDisabled() {
    // Nothing here switches the button on again; a screen that reuses it has to do so itself.
    if (m_button) m_button->SetInteractable(false);
}

void UIButtonNoColor::OnInit() {
    // The base runs first, so that a tint target it sets up is cleared afterwards and not the
    // other way round.
    Button::OnInit();
    m_Tint = nullptr;
}

}  // namespace Korvex
