#include "engine/widgets/draw/Pictures.h"

#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace Engine {

void PreparePictures(const SceneObject& root) {
    if (Display::Kind() == DisplayKind::None) return;
    // A sprite's picture is rasterised as its texture is asked for.
    for (const Ref<Widget>& widget : root.GetComponentsInChildren<Widget>(Inactive::Include)) {
        if (const std::shared_ptr<Texture> texture = widget->MainTexture()) texture->Pixels();
    }
    for (const Ref<SpriteRenderer>& sprite : root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (const std::shared_ptr<Texture>& texture = sprite->GetTexture()) texture->Pixels();
    }
}

}  // namespace Engine
