/*
 * Loads a texture from a bundle and puts it on the renderer's own material. SetLabelName stores
 * the names and the completion, then starts the load; the completion runs after the texture has
 * been set.
 */
#include "src/platform/resources/AppMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

REGISTER(AppMesh)

void AppMesh::SetLabelName(std::string iLabel, std::string iName, Action onComplete) {
    m_AssetLabel = std::move(iLabel);
    m_AssetName = std::move(iName);
    m_onComplete = std::move(onComplete);
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) {
        return;
    }
    const auto onLoaded = [this](Engine::AssetPtr asset) {
        const Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>();
        if (!renderer) {
            return;
        }
        m_material = renderer->OwnMaterial();
        if (m_material) {
            // An asset that is not a texture casts to null, which leaves the material without a
            // main texture.
            m_material->SetMainTexture(std::dynamic_pointer_cast<Engine::Texture>(asset));
        }
        m_onComplete();
    };
    // The bundle's name is the label followed by the asset's name: "town/" and "road" load "road"
    // from "town/road".
    bundles->LoadAsync(m_AssetLabel + m_AssetName, m_AssetName, Bind(this, onLoaded), {}, {}, PosType::TAIL);
}

void AppMesh::OnDestroyed() {
    // Takes the texture off the material, so that the material no longer refers to it. The
    // material is null when no load got that far.
    if (m_material) {
        m_material->SetMainTexture(nullptr);
    }
}

}  // namespace Korvex
