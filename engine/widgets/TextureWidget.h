#pragma once

#include "engine/widgets/ImageWidget.h"

namespace Engine {

/// Shows a texture, or a part of one; a camera's target will do.
class TextureWidget : public ImageWidget {
public:
    /// The texture it was given, else its material's.
    std::shared_ptr<Texture> MainTexture() const override;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    const Rect& UvRect() const { return m_Uv; }
    void SetUvRect(const Rect& uv);

    Vector2 PictureSize() const override;

protected:
    void OnFill(WidgetGeometry& geometry) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Uv{0, 0, 1, 1};

    REFLECT(TextureWidget, ImageWidget, m_Texture, m_Uv)
};

}  // namespace Engine
