#pragma once

#include <array>
#include <vector>

#include "src/Prelude.h"
#include "src/ui/widgets/bundles/AssetBundleTemplate.h"

namespace Engine {
class Panel;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Widget;
}  // namespace Engine

namespace Korvex {

class SyncWidgetDepthHelper;

/// A bundle template among widgets: the content it holds is drawn in step with the depth of a target sprite.
class UIAssetBundleTemplate : public AssetBundleTemplate {
public:
    /// Before there is content, only remembered; the content follows it once it is set.
    void SetTarget(Ref<Engine::Sprite> targetWidget, int offset);
    bool SetTemplate(Ref<SceneObject> instance) override;

protected:
    void PointDepthHelper();

    Ref<Engine::Sprite> m_targetWidget;
    int32_t m_offset = 0;
    Ref<SyncWidgetDepthHelper> m_depthHelper;

    REFLECT(UIAssetBundleTemplate, AssetBundleTemplate, m_targetWidget, m_offset)
};

/// A bundle template in a scroll view's row: its sprites and particles fade out as the row passes the soft edge of the
/// scroll view's panel.
class UIAssetBundleTemplateScrollViewItem final : public UIAssetBundleTemplate {
public:
    static const Color SHOW_COLOR;
    static const Color HIDE_COLOR;

    bool StaticPanel() const { return m_staticPanel; }
    void SetStaticPanel(bool staticPanel) { m_staticPanel = staticPanel; }

    bool SetTemplate(Ref<SceneObject> instance) override;
    /// Measures the panel's rectangle and its fading border in world units.
    void SetRange();
    void SetAlpha(float value);
    void SetSpritesAlpha(float value);
    void SetParticlesAlpha(float value);

    /// (left, right, top, bottom) of the panel and of the part in which the content is fully shown.
    const Vector4& Range() const { return m_range; }
    const Vector4& ClipRange() const { return m_clipRange; }

protected:
    void OnLateFrame() override;

private:
    Ref<Engine::Widget> m_fadeRectWidget;
    bool m_staticPanel = false;
    float m_clipOffsetScale = 1;
    bool m_initialize = false;
    Ref<Engine::Panel> m_panel;
    bool m_isShowAlpha = false;
    bool m_isHideAlpha = false;
    std::vector<Ref<Engine::ParticleSystem>> m_particles;
    std::vector<Ref<Engine::SpriteRenderer>> m_sprites;
    Vector4 m_scrollViewOffset;
    Vector4 m_range;
    Vector4 m_clipRange;
    std::array<Vector3, 4> m_widgetCorners{};

    REFLECT(UIAssetBundleTemplateScrollViewItem, UIAssetBundleTemplate, m_fadeRectWidget, m_staticPanel,
            m_clipOffsetScale)
};

}  // namespace Korvex
