/*
 * Ties bundle content to the widgets around it, in depth and in transparency. The base class hands
 * a target sprite and offset to a depth helper; the scroll view class collects the content's
 * sprites and particles when a template is set. In each late frame it compares the centre of a
 * widget with the panel's soft border, both in world units, and turns the distance into an alpha.
 * SetRange supplies the borders, and SetAlpha passes the result to sprites and particles only when
 * it matters.
 */
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"

#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIAssetBundleTemplate, UIAssetBundleTemplateScrollViewItem)

// Depth

void UIAssetBundleTemplate::SetTarget(Ref<Engine::Sprite> targetWidget, int offset) {
    m_targetWidget = targetWidget;
    m_offset = offset;
    // The helper exists only once content was accepted while a target was set; until then the
    // stored values wait for SetTemplate.
    if (m_depthHelper) PointDepthHelper();
}

bool UIAssetBundleTemplate::SetTemplate(Ref<SceneObject> instance) {
    const bool accepted = AssetBundleTemplate::SetTemplate(instance);
    if (accepted && m_targetWidget) {
        if (!m_depthHelper) m_depthHelper = Object().GetOrAddComponent<SyncWidgetDepthHelper>();
        PointDepthHelper();
    }
    return accepted;
}

void UIAssetBundleTemplate::PointDepthHelper() {
    m_depthHelper->SetTargetWidget(m_targetWidget, m_offset, false);
    m_depthHelper->Refresh(false);
}

// Fading in a scroll view

const Color UIAssetBundleTemplateScrollViewItem::SHOW_COLOR{1, 1, 1, 1};
const Color UIAssetBundleTemplateScrollViewItem::HIDE_COLOR{1, 1, 1, 0};

bool UIAssetBundleTemplateScrollViewItem::SetTemplate(Ref<SceneObject> instance) {
    const bool accepted = UIAssetBundleTemplate::SetTemplate(instance);
    // Collected after the base call, so that the new content is searched. Objects inactive at this
    // moment are left out and take no part in the fade.
    m_sprites = Object().GetComponentsInChildren<Engine::SpriteRenderer>(Inactive::Skip);
    m_particles = Object().GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Skip);
    // The content is set, so this starts no load.
    AssetBundleTemplate::OnFrame();
    return accepted;
}

void UIAssetBundleTemplateScrollViewItem::SetRange() {
    const std::array<Vector3, 4> corners = m_panel->WorldCorners();
    const Vector3& bottomLeft = corners[0];
    const Vector3& topLeft = corners[1];
    const Vector3& topRight = corners[2];
    const Vector3& bottomRight = corners[3];
    // The diagonal between opposite corners holds the panel's width in x and its height in y.
    const Vector3 size = topRight - bottomLeft;
    const Vector2 pixels = m_panel->ViewSize();
    const Vector2 softness = m_panel->ClipSoftness();
    // Converts the softness from pixels to world units: a width of 4, a view of 800 pixels, a
    // softness of 40 and a scale of 1 give 4 * 40 / 800 = 0.2. An empty view gives no border
    // instead of a division by zero.
    const float x = pixels.x > 0 ? m_clipOffsetScale * size.x * (softness.x / pixels.x) : 0;
    const float y = pixels.y > 0 ? m_clipOffsetScale * size.y * (softness.y / pixels.y) : 0;
    m_scrollViewOffset = {x, y, 0, 0};
    m_range = {bottomLeft.x, topRight.x, topLeft.y, bottomRight.y};
    // Each edge moves inwards by its border: -2 and 2 with a border of 0.2 become -1.8 and 1.8.
    // The top lies at the larger y, so it is lowered and the bottom raised.
    m_clipRange = {m_range.x + x, m_range.y - x, m_range.z - y, m_range.w + y};
}

void UIAssetBundleTemplateScrollViewItem::OnLateFrame() {
    if (!m_fadeRectWidget || !m_template) return;
    if (!m_initialize) {
        m_panel = m_fadeRectWidget->GetPanel();
        // The widget may have no panel yet; m_initialize stays false, so the next frame tries
        // again.
        if (!m_panel) return;
        SetRange();
        m_initialize = true;
    }
    if (!m_panel || !m_panel->IsVisible(*m_fadeRectWidget)) {
        SetAlpha(0);
        return;
    }
    // A static panel keeps the range measured at initialization; otherwise it is measured anew, as
    // the panel may move or change size.
    if (!m_staticPanel) SetRange();

    m_widgetCorners = m_fadeRectWidget->WorldCorners();
    const float centerX = (m_widgetCorners[0].x + m_widgetCorners[2].x) * 0.5f;
    const float centerY = (m_widgetCorners[0].y + m_widgetCorners[2].y) * 0.5f;
    const float borderX = m_scrollViewOffset.x;
    const float borderY = m_scrollViewOffset.y;
    // Without a soft border the content is either shown or, past the edge, hidden.
    const auto share = [](float beyond, float border) { return border > 0 ? beyond / border : 1.0f; };
    // The first side passed decides, left and right before top and bottom. With a right limit of
    // 1.8 and a border of 0.2, a centre at 1.9 gives 0.5. Further out the share exceeds 1, and
    // SetAlpha takes the negative result as hidden.
    float a = 0;
    if (centerX < m_clipRange.x) {
        a = share(m_clipRange.x - centerX, borderX);
    } else if (centerX > m_clipRange.y) {
        a = share(centerX - m_clipRange.y, borderX);
    } else if (centerY > m_clipRange.z) {
        a = share(centerY - m_clipRange.z, borderY);
    } else if (centerY < m_clipRange.w) {
        a = share(m_clipRange.w - centerY, borderY);
    }
    SetAlpha(1 - a);
}

void UIAssetBundleTemplateScrollViewItem::SetAlpha(float value) {
    // The two flags remember that an end state was already written, which spares rewriting every
    // colour in each frame. A value in between clears both, so the next end state is written
    // again.
    if (value < 0.01f) {
        if (m_isHideAlpha) return;
        m_isHideAlpha = true;
        m_isShowAlpha = false;
        value = 0;
    } else if (value > 0.99f) {
        if (m_isShowAlpha) return;
        m_isShowAlpha = true;
        m_isHideAlpha = false;
        value = 1;
    } else {
        m_isShowAlpha = false;
        m_isHideAlpha = false;
    }
    SetSpritesAlpha(value);
    SetParticlesAlpha(value);
}

void UIAssetBundleTemplateScrollViewItem::SetSpritesAlpha(float value) {
    // The colour is replaced, not multiplied: a sprite's own tint gives way to white.
    const Color color = value < 0.01f ? HIDE_COLOR : value > 0.99f ? SHOW_COLOR : Color(1, 1, 1, value);
    for (const Ref<Engine::SpriteRenderer>& sprite : m_sprites) {
        if (sprite) sprite->SetColor(color);
    }
}

void UIAssetBundleTemplateScrollViewItem::SetParticlesAlpha(float value) {
    const bool hide = value < 0.01f;
    const Color color = hide ? HIDE_COLOR : value > 0.99f ? SHOW_COLOR : Color(1, 1, 1, value);
    for (const Ref<Engine::ParticleSystem>& particles : m_particles) {
        if (!particles) continue;
        SceneObject& object = particles->Object();
        // Hidden particles are switched off as objects, and SetActive is called only on a change.
        // They stay in m_particles, so a later alpha can switch them on again.
        if (object.ActiveSelf() == hide) object.SetActive(!hide);
        particles->SetStartColor(color);
    }
}

}  // namespace Korvex
