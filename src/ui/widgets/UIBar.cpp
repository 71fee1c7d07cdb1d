/*
 * Drives two kinds of gauge. The bar turns a rate into a texture offset on a material of its own,
 * which OnCreated prepares before any rate is applied. The slider helper sets its fill, text and
 * full-state decorations in SetValue, while OnFrame moves the gleam using the sizes that Reset
 * measured.
 */
#include "src/ui/widgets/UIBar.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/ProgressBar.h"

namespace Korvex {

REGISTER(UIBar, UIGaugeSliderHelper)

namespace {

constexpr const char* kMainTexture = "_MainTex";
constexpr const char* kMaskTexture = "_MaskTex";
constexpr float kFadeInSeconds = 0.7f;

/// The main texture's offset, or that of a named texture, which shaders read from the property of that name.
void SetTextureOffset(Engine::Material& material, const std::string& property, Vector2 offset) {
    if (property == kMainTexture)
        material.SetMainTextureOffset(offset);
    else
        material.SetVector(property, Vector4(offset.x, offset.y, 0, 0));
}

/// A copy of the widget's material, so that the bar never moves a texture that other widgets share.
void OwnMaterial(Engine::Widget& widget) {
    if (const std::shared_ptr<Engine::Material>& shared = widget.GetMaterial()) {
        widget.SetMaterial(std::make_shared<Engine::Material>(*shared));
    }
}

/// Switched off and on, so that the toolkit draws it again with its changed material.
void Redraw(Engine::Widget& widget) {
    widget.SetEnabled(false);
    widget.SetEnabled(true);
}

}  // namespace

void UIBar::OnCreated() {
    // With the mask option the picture stays in place and only its mask moves.
    m_textureOffsetPropertyName = m_useMaskAnime ? kMaskTexture : kMainTexture;
    if (m_sprite) OwnMaterial(*m_sprite);
    if (m_uiTexture) OwnMaterial(*m_uiTexture);
}

void UIBar::SetRate(float rate) {
    // The rate is stored as given and only the drawing is clamped, so rate() can return more than
    // 1. With m_maxTexX 1, a rate of 0.25 gives the offset 0.75.
    m_rate = rate;
    const float filled = Math::Clamp(m_maxTexX * rate, 0.0f, m_maxTexX);
    const Vector2 offset(m_maxTexX - filled, 0);
    Engine::Widget* widget =
        m_uiTexture ? static_cast<Engine::Widget*>(m_uiTexture.Get()) : static_cast<Engine::Widget*>(m_sprite.Get());
    if (widget) {
        if (const std::shared_ptr<Engine::Material>& material = widget->GetMaterial()) {
            SetTextureOffset(*material, m_textureOffsetPropertyName, offset);
            Redraw(*widget);
        }
        // Once a widget is set, the plain renderer is not tried, even if the widget has no
        // material.
        return;
    }
    const Ref<Engine::Renderer> renderer = m_objBar ? m_objBar->GetComponent<Engine::Renderer>() : nullptr;
    if (const std::shared_ptr<Engine::Material> material = renderer ? renderer->OwnMaterial() : nullptr) {
        SetTextureOffset(*material, m_textureOffsetPropertyName, offset);
    }
}

// Gauge

void UIGaugeSliderHelper::SetValue(int current, int max) {
    if (m_number) m_number->SetText(Format("{0}/{1}", current, max));
    // Zero of zero counts as full, which also avoids dividing by zero. 3 of 12 fills a quarter; 15
    // of 12 fills the slider while the text still reads "15/12".
    const bool full = current >= max;
    if (m_slider) m_slider->SetValue(full ? 1.0f : static_cast<float>(current) / static_cast<float>(max));
    if (m_complete) m_complete->Object().SetActive(full);
    if (m_luster) m_luster->Object().SetActive(full);
}

void UIGaugeSliderHelper::SetValue(float value, const std::string& label) {
    if (m_number) m_number->SetText(label);
    if (m_slider) m_slider->SetValue(std::min(value, 1.0f));
    if (m_complete) m_complete->Object().SetActive(value >= 1);
    if (m_luster) m_luster->Object().SetActive(value >= 1);
}

void UIGaugeSliderHelper::Reset() {
    // Anchors are brought up to date first, because the widths and the position measured below can
    // depend on them.
    if (m_complete) m_complete->UpdateAnchor();
    if (m_luster) m_luster->UpdateAnchor();
    if (m_number) m_number->UpdateAnchor();
    if (m_luster) {
        m_luster->SetColor(Color(1, 1, 1, 0));
        // OnFrame overwrites the gleam's width, so the full width has to be kept here.
        m_lusterWidthCache = m_luster->Width();
    }
    if (m_complete) {
        m_initPos = m_complete->Object().LocalPosition().x;
        m_sliderWidth = m_complete->Width();
    }
}

void UIGaugeSliderHelper::OnFrame() {
    // The gleam runs only while the full-state decoration is switched on.
    if (!m_complete || !m_luster || !m_complete->Object().ActiveSelf()) return;
    const float t = static_cast<float>(std::fmod(Time::Scaled(), 1.0));
    // Opacity rises over the first part of each sweep, reaching one half at t = 0.35, and then
    // stays at 1.
    m_luster->SetColor(Color(1, 1, 1, t < kFadeInSeconds ? t / kFadeInSeconds : 1));
    const float x = m_initPos + (t - 0.5f) * static_cast<float>(m_sliderWidth);
    const float half = static_cast<float>(m_sliderWidth) / 2;
    const float gleam = static_cast<float>(m_lusterWidthCache) / 2;
    // Near either end the gleam narrows so that it does not stick out. With m_initPos 0, a
    // decoration 200 wide and a gleam 40 wide, t = 0.05 puts the centre at -90 and cuts the width
    // to 20, so its left edge lies exactly at -100.
    int width = m_lusterWidthCache;
    if (x < -half + gleam)
        width = static_cast<int>((x + half) * 2);
    else if (x > half - gleam)
        width = static_cast<int>((half - x) * 2);
    m_luster->SetWidth(width);
    Vector3 position = m_luster->Object().LocalPosition();
    position.x = x;
    m_luster->Object().SetLocalPosition(position);
}

}  // namespace Korvex
