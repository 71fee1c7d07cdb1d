#pragma once

#include <vector>

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Engine {

NAMED_ENUM(LightType, int, Directional, Point, Spot)

/// Shines along its object's +z. A layer is lit by one light: the directional one that was enabled last among those
/// that include it. The other types are only markers.
class Light final : public Component {
public:
    /// The enabled lights, oldest first.
    static const std::vector<Ref<Light>>& All();
    static Ref<Light> ForLayer(int layer);

    LightType Type() const { return m_Type; }
    bool IsBaked() const { return m_Baked; }
    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    void SetAmbient(const Color& sky, const Color& ground);

    Lighting GetLighting() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    LightType m_Type = LightType::Directional;
    bool m_Baked = false;
    Color m_Color = Color::White;
    float m_Intensity = 1;
    int m_CullingMask = -1;
    Color m_AmbientSky = Lighting{}.sky;
    Color m_AmbientGround = Lighting{}.ground;

    REFLECT(Light, Component, m_Type, m_Baked, m_Color, m_Intensity, m_CullingMask, m_AmbientSky, m_AmbientGround)
};

}  // namespace Engine
