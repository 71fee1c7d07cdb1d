#include "src/modes/tutorial/UITutorialFocus.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(UITutorialFocus)

void UITutorialFocus::Initialize() {
    Object().SetActive(true);
    if (m_sprite) {
        m_baseSizeX = m_sprite->Width();
        m_baseSizeY = m_sprite->Height();
    }
    EndFocus();
}

void UITutorialFocus::StartFocus(const Vector3& pos, const Vector3& scl, bool worldPos) {
    Object().SetActive(true);
    if (worldPos) {
        Object().SetPosition(pos);
    } else {
        Object().SetLocalPosition(pos);
    }
    if (m_sprite) {
        m_sprite->SetEnabled(true);
        m_sprite->SetSize(Math::ToInt(scl.x * static_cast<float>(m_baseSizeX)),
                          Math::ToInt(scl.y * static_cast<float>(m_baseSizeY)));
    }
    if (m_animator) m_animator->Play(Engine::AnimationId("Focusing"), 0);
    if (m_sprite) m_sprite->MarkChanged();
}

void UITutorialFocus::EndFocus() {
    if (m_sprite) m_sprite->SetEnabled(false);
    Object().SetActive(false);
}

void UITutorialFocus::OnFrame() {
    // The frame's animation moves the sprite, so it is drawn again each frame.
    if (m_sprite) m_sprite->MarkChanged();
}

}  // namespace Korvex
