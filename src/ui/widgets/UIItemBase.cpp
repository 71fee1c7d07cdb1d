/*
 * Puts a bundle texture on the texture widget of the same object, when the component starts or on
 * an earlier LoadBundle call.
 */
#include "src/ui/widgets/UIItemBase.h"

#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"

namespace Korvex {

REGISTER(UIItemBase, UITextureBundleHelper)

void UITextureBundleHelper::LoadBundle() {
    if (m_isLoaded) return;
    const Ref<Engine::TextureWidget> widget = GetComponent<Engine::TextureWidget>();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (widget && resources) {
        const std::filesystem::path file(m_assetName);
        if (m_isLoadedBundle) {
            // The bundle name borrows the asset's extension: "ui/a" with asset "b.png" asks for
            // "ui/a.png".
            widget->SetMainTexture(
                resources->GetResource<Engine::Texture>(m_assetBundleName + file.extension().string()));
        } else {
            resources->LoadAsync(m_assetBundleName, file.stem().string(),
                                 Bind(widget, [widget](Engine::AssetPtr asset) {
                                     widget->SetMainTexture(Engine::AssetCast<Engine::Texture>(asset));
                                 }));
        }
    }
    // Marks the attempt, not its result: the asynchronous texture may still be on its way.
    m_isLoaded = true;
}

}  // namespace Korvex
