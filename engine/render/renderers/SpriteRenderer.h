#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/EffectLook.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

class Texture;

/// A picture in the world, in its object's x-y plane or turned to the camera. It needs no material; without a
/// texture it shows its look.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// `area` is the part that is shown, in UV.
    void SetTexture(std::shared_ptr<Texture> texture, const Rect& area = {0, 0, 1, 1});
    const Rect& Area() const { return m_Area; }
    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// In local units. Unless set, that of the picture at the sprite's pixels per unit.
    Vector2 Size() const;
    void SetSize(const Vector2& size) { m_Size = size; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) { m_PixelsPerUnit = pixels; }
    /// The point of the picture that lies on the object, from (0, 0) to (1, 1).
    const Vector2& Pivot() const { return m_Pivot; }
    void SetPivot(const Vector2& pivot) { m_Pivot = pivot; }
    void SetFacesCamera(bool faces) { m_FacesCamera = faces; }

protected:
    void Submit(DrawList& list) override;
    const Material* FallbackMaterial() const override { return &EffectMaterial(m_Look, m_Additive); }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Area{0, 0, 1, 1};
    Color m_Color = Color::White;
    Vector2 m_Size;
    float m_PixelsPerUnit = 100;
    Vector2 m_Pivot{0.5f, 0.5f};
    bool m_FacesCamera = false;
    EffectLook m_Look = EffectLook::Plain;
    bool m_Additive = false;
    Mesh m_Quad;

    REFLECT(SpriteRenderer, Renderer, m_Texture, m_Area, m_Color, m_Size, m_PixelsPerUnit, m_Pivot, m_FacesCamera,
            m_Look, m_Additive)
};

}  // namespace Engine
