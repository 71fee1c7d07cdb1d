#include "engine/widgets/draw/Pictures.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Reset.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

/// The textures waiting for their turn.
Resettable<std::deque<std::weak_ptr<Texture>>> g_Queue;

/// The distinct textures under the root, in the order found. A sprite's picture is rasterised as its texture is asked
/// for, so the shared sheet is complete once all are found.
std::vector<std::shared_ptr<Texture>> FindTextures(const SceneObject& root) {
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
    return textures;
}

}  // namespace

void QueuePictures(const SceneObject& root) {
    if (Display::Kind() == DisplayKind::None) return;
    std::deque<std::weak_ptr<Texture>>& queue = *g_Queue;
    for (const std::shared_ptr<Texture>& texture : FindTextures(root)) {
        const bool waiting =
            std::ranges::any_of(queue, [&](const std::weak_ptr<Texture>& queued) { return queued.lock() == texture; });
        if (!waiting) queue.push_back(texture);
    }
}

bool PrepareQueuedPicture() {
    std::deque<std::weak_ptr<Texture>>& queue = *g_Queue;
    while (!queue.empty()) {
        const std::shared_ptr<Texture> texture = queue.front().lock();
        queue.pop_front();
        if (texture && Display::Kind() != DisplayKind::None) {
            texture->Pixels();
            Graphics::Upload(*texture);
            return true;
        }
    }
    return false;
}

}  // namespace Engine
