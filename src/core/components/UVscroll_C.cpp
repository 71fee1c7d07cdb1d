/*
 * Adds speed times frame time to a material's texture offset each frame, and does nothing without
 * a renderer or material.
 */
#include "src/core/components/UVscroll_C.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Korvex {

REGISTER(UVscroll_C)

std::shared_ptr<Engine::Material> UVscroll_C::Material() const {
    const auto renderer = GetComponent<Engine::Renderer>();
    if (!renderer || !renderer->SharedMaterial()) return nullptr;
    return m_IsShared ? renderer->SharedMaterial() : renderer->OwnMaterial();
}

void UVscroll_C::OnFrame() {
    if (const auto material = Material()) {
        // The sum is not wrapped: at the default V speed of 0.5 it grows by 1 every two seconds.
        material->SetMainTextureOffset(material->MainTextureOffset() +
                                       Vector2(scrollSpeed_U, scrollSpeed_V) * Time::Delta());
    }
}

}  // namespace Korvex
