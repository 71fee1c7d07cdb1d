#include "engine/widgets/draw/Pictures.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace Engine {

void PreparePictures(const SceneObject& root) {
    if (Display::Kind() == DisplayKind::None) return;
    // A sprite's picture is rasterised as its texture is asked for; the shared sheet is sent once all are on it.
    std::vector<std::shared_ptr<Texture>> textures;
    const auto add = [&textures](std::shared_ptr<Texture> texture) {
        if (texture && std::ranges::find(textures, texture) == textures.end()) textures.push_back(std::move(texture));
    };
    for (const Ref<Widget>& widget : root.GetComponentsInChildren<Widget>(Inactive::Include)) {
        add(widget->MainTexture());
    }
    for (const Ref<SpriteRenderer>& sprite : root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        add(sprite->GetTexture());
    }
    for (const std::shared_ptr<Texture>& texture : textures) {
        texture->Pixels();
        Graphics::Upload(*texture);
    }
}

}  // namespace Engine
