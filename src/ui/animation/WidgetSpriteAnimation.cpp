/*
 * Steps a sprite through numbered names on a timer, and starts the child objects' tweens on
 * enabling. Reset prepares the names and the routine that calls NextSprite.
 */
#include "src/ui/animation/WidgetSpriteAnimation.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(WidgetSpriteAnimation, PlayTweenOnEnable)

void WidgetSpriteAnimation::Reset() {
    m_Repeating.Stop();
    m_MySprite = GetComponent<Engine::Sprite>();
    // The interval is copied into the routine, so a new one takes effect at the next Reset.
    m_Repeating = StartRoutine(Repeat(m_interval));
    m_Current = 0;
    m_SpriteNameList.clear();
    // At least one name is built, so index 0 exists even for a count of 0. Start index 3 and count
    // 2 give the endings _3 and _4.
    for (int i = 0; i < std::max(1, m_AnimationCount); ++i) {
        m_SpriteNameList.push_back(m_BaseName + "_" + Format("{0:D}", i + m_StartIndex));
    }
}

Routine WidgetSpriteAnimation::Repeat(float interval) {
    while (true) {
        co_await Seconds(interval);
        NextSprite();
    }
}

void WidgetSpriteAnimation::NextSprite() {
    if (!m_MySprite) return;
    m_Current = m_Current + 1 < m_AnimationCount ? m_Current + 1 : 0;
    m_MySprite->SetSpriteName(m_SpriteNameList[static_cast<size_t>(m_Current)]);
}

void PlayTweenOnEnable::OnEnabled() {
    for (const Ref<SceneObject>& child : Object().Children()) child->CallByName("PlayForward");
}

void PlayTweenOnEnable::OnFrame() {
    if (m_FixLabel) m_FixLabel->Object().SetEulerAngles(Vector3::Zero);
}

}  // namespace Korvex
