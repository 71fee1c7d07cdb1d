/*
 * Drives the look of a selectable item: selection scales the object by a tween and shows its
 * icons, while the toggled and invalid states tint the sprite on the same object. The flags kept
 * here record which state the item is in, so that hiding can undo a selection. Initialize must run
 * first, since it finds the sprite and turns the reflected scale factor into the target size.
 */
#include "src/match/hud/parts/UIOSelectAnimation.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOSelectAnimation)

namespace {

constexpr Color kToggled{1, 0, 0, 1};
constexpr Color kInvalid{0.5F, 0.5F, 0.5F, 1};
constexpr Color kNormal{1, 1, 1, 1};

}  // namespace

void UIOSelectAnimation::Initialize() {
    m_IsSelected = false;
    m_IsToggled = false;
    m_MySprite = GetComponent<Engine::Sprite>();
    TargetScale = {m_AnimationScale, m_AnimationScale, m_AnimationScale};
}

void UIOSelectAnimation::ShowIcons(bool shown) {
    KuiTools::SetActive(m_BalloonIcon, shown);
    KuiTools::SetActive(m_LinkIcon, shown);
}

void UIOSelectAnimation::SetColor(const Color& color) {
    if (m_MySprite) m_MySprite->SetColor(color);
}

void UIOSelectAnimation::OnSelect() {
    if (!m_DontScaleAnim) Engine::Tweens::Scale(Ref<SceneObject>(&Object()), TargetScale, kScaleSeconds);
    ShowIcons(true);
    m_IsSelected = true;
}

void UIOSelectAnimation::OnDeselect() {
    if (!m_DontScaleAnim) Engine::Tweens::Scale(Ref<SceneObject>(&Object()), Vector3{1, 1, 1}, kScaleSeconds);
    ShowIcons(false);
    m_IsSelected = false;
}

void UIOSelectAnimation::ResetAnimation() {
    // A scale tween still running would overwrite the size set on the next line, so it is killed
    // first.
    Engine::Tweens::Kill(Ref<SceneObject>(&Object()));
    Object().SetLocalScale({1, 1, 1});
    ShowIcons(false);
    m_IsSelected = false;
    m_IsToggled = false;
    m_IsInvalid = false;
}

void UIOSelectAnimation::Hide() {
    // An item hidden while selected would otherwise come back enlarged with its icons shown.
    if (m_IsSelected) ResetAnimation();
    KuiObject::Hide();
}

void UIOSelectAnimation::HideLinkIcon() {
    ShowIcons(false);
}

void UIOSelectAnimation::SetToggle(bool v) {
    SetColor(v ? kToggled : kNormal);
    m_IsToggled = v;
}

void UIOSelectAnimation::SetInvalid(bool v) {
    SetColor(v ? kInvalid : kNormal);
    // The toggled flag follows the invalid one, so SetInvalid(false) also clears a toggle set
    // before.
    m_IsToggled = v;
    m_IsInvalid = v;
}

void UIOSelectAnimation::SetLabel(const std::string& text) {
    KuiTools::SetLabelText(m_LbName, text);
}

void UIOSelectAnimation::SetBalloonPosition(const Vector3& pos) {
    if (!m_BalloonIcon) return;
    m_BalloonIcon->SetPosition(
        pos + m_BalloonIcon->TransformDirection(Vector3::Scale(m_BalloonOffset, m_BalloonIcon->WorldScale())));
}

}  // namespace Korvex
