#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Gives its object's mesh renderer one quad in the x-y plane, facing -z, and rebuilds it when its size changes.
class SimplePlane final : public Component {
public:
    float width = 1;
    float height = 1;

    void SetUV(float u0, float v0, float u1, float v1);
    void SetColor(const Color& color);
    void UpdateMesh();

    void OnCreated() override { UpdateMesh(); }
    void OnFrame() override;

private:
    float m_width = 0;
    float m_height = 0;
    Vector2 m_uv0{0, 0};
    Vector2 m_uv1{1, 1};
    Color m_color = Color::White;

    REFLECT(SimplePlane, Component, width, height, m_uv0, m_uv1, m_color)
};

}  // namespace Korvex
