/*
 * Shows a given texture, or its material's when none was given, through a UV rectangle that
 * selects the part to draw. The natural size follows from the same texture and rectangle, so a new
 * texture on a widget without a given size also reports a resize.
 */
#include "engine/widgets/TextureWidget.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

REGISTER(TextureWidget)

std::shared_ptr<Texture> TextureWidget::MainTexture() const {
    if (m_Texture) return m_Texture;
    return GetMaterial() ? GetMaterial()->MainTexture() : nullptr;
}

void TextureWidget::SetMainTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_Texture) return;
    SetAndRedraw(m_Texture, texture);
    if (!GivenSize()) Resized();
}

void TextureWidget::SetUvRect(const Rect& uv) {
    SetAndRedraw(m_Uv, uv);
}

Vector2 TextureWidget::PictureSize() const {
    const std::shared_ptr<Texture> texture = MainTexture();
    if (!texture) return {};
    // A negative UV extent would make the size negative, hence the absolute value: a width of -0.5
    // on a texture 200 wide gives 100.
    return {texture->Width() * Math::Abs(m_Uv.width), texture->Height() * Math::Abs(m_Uv.height)};
}

void TextureWidget::OnFill(WidgetGeometry& geometry) {
    if (MainTexture()) FillImage(geometry, m_Uv, Border{});
}

}  // namespace Engine
