#pragma once

#include "engine/scene/Component.h"

namespace Testing {

/// A small skinned figure, built in code, that walks on the spot with a toon look and a planar shadow cast along
/// `m_LightDirection` onto the ground at height 0.
class GalleryFigure final : public Engine::Component {
public:
    void OnCreated() override;

private:
    Engine::Vector3 m_LightDirection{0.4f, -1.0f, 0.5f};
    float m_ShadowAlpha = 0.45f;

    REFLECT(GalleryFigure, Component, m_LightDirection, m_ShadowAlpha)
};

}  // namespace Testing
