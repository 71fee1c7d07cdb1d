/*
 * Rebuilds a sprite's quad each time it is submitted and adds it to the draw list. The quad is
 * laid out in local units around the pivot. The matrix then places it, with the camera's rotation
 * instead of the object's when the sprite faces the camera.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REGISTER(SpriteRenderer)

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture, const Rect& area) {
    m_Texture = std::move(texture);
    m_Area = area;
}

Vector2 SpriteRenderer::Size() const {
    if (m_Size != Vector2::Zero || !m_Texture) {
        return m_Size;
    }
    // A 200 by 100 texture with an area of width 0.5 and height 1, at 100 pixels per unit, gives
    // (1, 1).
    return Vector2(m_Texture->Width() * m_Area.width, m_Texture->Height() * m_Area.height) / m_PixelsPerUnit;
}

void SpriteRenderer::Submit(DrawList& list) {
    const Vector2 size = Size();
    const auto corner = [&](float u, float v) {
        return Vertex{.position = Vector2::Scale(Vector2(u, v) - m_Pivot, size),
                      .uv = {m_Area.x + u * m_Area.width, m_Area.y + v * m_Area.height}};
    };
    m_Quad.Clear();
    m_Quad.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});

    const Vector3 position = Object().Position();
    const Matrix4 toWorld =
        m_FacesCamera ? Matrix4::TRS(position, list.GetCamera().Object().Rotation(), Object().WorldScale()) : ToWorld();
    Add(list, {.mesh = &m_Quad, .texture = m_Texture.get(), .toWorld = toWorld, .tint = m_Color}, 0, position);
}

}  // namespace Engine
