/*
 * Steps a texture offset through a strip of crowd frames. OnFrame counts time and moves the index,
 * ApplyOffset turns the index into an offset from m_setRect, and SetLength chooses that rectangle.
 */
#include "src/match/presentation/stage/AudienceAnimation.h"

#include "engine/render/Material.h"

namespace Korvex {

REGISTER(AudienceSide, AudienceAnimation)

const Rect AudienceAnimation::LENGTH_10_RECT = Rect(0.0f, 0.0f, 0.0f, 0.1f);
const Rect AudienceAnimation::LENGTH_7_RECT = Rect(0.0f, 0.0f, 0.0f, 0.1429f);

namespace {
constexpr int kSevenFrames = 7;
}

void AudienceAnimation::OnCreated() {
    Refresh();
}

void AudienceAnimation::SetLength(int value) {
    m_length = value;
    m_setRect = value == kSevenFrames ? LENGTH_7_RECT : LENGTH_10_RECT;
    Refresh();
}

void AudienceAnimation::Refresh() {
    if (material) material->SetMainTextureOffset(Vector2(m_setRect.x, m_setRect.y));
}

void AudienceAnimation::OnFrame() {
    if (!material) return;
    m_timer += Time::Delta();
    if (m_timer < m_interval) return;
    // The remainder is dropped, so a long frame advances the strip by one step, never by several.
    m_timer = 0.0f;
    ++m_currentIndex;
    if (m_currentIndex >= m_length) m_currentIndex = 0;
    ApplyOffset();
}

void AudienceAnimation::ApplyOffset() {
    const float index = static_cast<float>(m_currentIndex);
    if (m_direction == UI::Direction::Vertical) {
        // Frame 3 of a ten-frame strip sits at 3 * 0.1 = 0.3 above the rectangle's start.
        material->SetMainTextureOffset(Vector2(m_setRect.x, m_setRect.y + index * m_setRect.height));
    } else {
        material->SetMainTextureOffset(Vector2(m_setRect.x + index * m_setRect.width, m_setRect.y));
    }
}

}  // namespace Korvex
