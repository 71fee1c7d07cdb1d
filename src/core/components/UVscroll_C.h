#pragma once

#include <memory>

#include "src/Prelude.h"

namespace Engine {
class Material;
}

namespace Korvex {

/// Scrolls the main texture of its object's renderer.
class UVscroll_C final : public Component {
public:
    std::shared_ptr<Engine::Material> Material() const;

    void OnFrame() override;

    /// Scrolls the shared material, and so every object that uses it.
    bool m_IsShared = false;
    /// Texture widths and heights a second.
    float scrollSpeed_U = 0;
    float scrollSpeed_V = 0.5f;

    REFLECT(UVscroll_C, Component, m_IsShared, scrollSpeed_U, scrollSpeed_V)
};

}  // namespace Korvex
