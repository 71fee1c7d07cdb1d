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
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/draw/SharedSheet.h"

namespace Engine {
namespace {

/// The textures waiting for their turn.
Resettable<std::deque<std::weak_ptr<Texture>>> g_Queue;

/// The atlases whose other pictures wait for their turn, after the textures, with the name of the next one to look at.
struct QueuedAtlas {
    std::weak_ptr<SpriteAtlas> atlas;
    std::string next;
};
Resettable<std::deque<QueuedAtlas>> g_Atlases;

struct Found {
    std::vector<std::shared_ptr<Texture>> textures;
    /// The atlases that the sprites found their pictures in. A sprite's name is often set only as it is shown (by a
    /// flip-book or by code), so the other pictures of its atlas are those it is likely to show later.
    std::vector<std::shared_ptr<SpriteAtlas>> atlases;
};

/// The distinct textures and atlases under the root, in the order found. A sprite's picture is rasterised as its
/// texture is asked for, so the pictures that sprites show now are on the shared sheet once all are found.
Found Find(const SceneObject& root) {
    Found found;
    const auto add = [&found](std::shared_ptr<Texture> texture) {
        if (texture && std::ranges::find(found.textures, texture) == found.textures.end()) {
            found.textures.push_back(std::move(texture));
        }
    };
    for (const Ref<Widget>& widget : root.GetComponentsInChildren<Widget>(Inactive::Include)) {
        add(widget->MainTexture());
    }
    for (const Ref<SpriteRenderer>& sprite : root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        add(sprite->GetTexture());
    }
    for (const Ref<Sprite>& sprite : root.GetComponentsInChildren<Sprite>(Inactive::Include)) {
        std::shared_ptr<SpriteAtlas> atlas = sprite->Atlas();
        if (atlas && std::ranges::find(found.atlases, atlas) == found.atlases.end()) {
            found.atlases.push_back(std::move(atlas));
        }
    }
    return found;
}

/// Rasterises the next picture of the first queued atlas that has one not rasterised yet; false when none is left.
bool PrepareQueuedAtlasPicture() {
    std::deque<QueuedAtlas>& queue = *g_Atlases;
    while (!queue.empty()) {
        QueuedAtlas& queued = queue.front();
        if (const std::shared_ptr<SpriteAtlas> atlas = queued.atlas.lock()) {
            const std::map<std::string, SpriteArt>& sprites = atlas->Sprites();
            for (auto it = sprites.lower_bound(queued.next); it != sprites.end(); ++it) {
                if (!SharedSheet::Get().RasteriseInBackground(atlas, it->second)) continue;
                // The next turn starts just past this name.
                queued.next = it->first + '\0';
                return true;
            }
        }
        queue.pop_front();
    }
    return false;
}

}  // namespace

void QueuePictures(const SceneObject& root) {
    if (Display::Kind() == DisplayKind::None) return;
    std::deque<std::weak_ptr<Texture>>& queue = *g_Queue;
    const Found found = Find(root);
    for (const std::shared_ptr<Texture>& texture : found.textures) {
        const bool waiting =
            std::ranges::any_of(queue, [&](const std::weak_ptr<Texture>& queued) { return queued.lock() == texture; });
        if (!waiting) queue.push_back(texture);
    }
    std::deque<QueuedAtlas>& atlases = *g_Atlases;
    for (const std::shared_ptr<SpriteAtlas>& atlas : found.atlases) {
        const bool waiting =
            std::ranges::any_of(atlases, [&](const QueuedAtlas& queued) { return queued.atlas.lock() == atlas; });
        if (!waiting) atlases.push_back({atlas, ""});
    }
}

void RasteriseAhead(const SceneObject& root) {
    if (Display::Kind() == DisplayKind::None) return;
    for (const Ref<Sprite>& sprite : root.GetComponentsInChildren<Sprite>(Inactive::Include)) {
        sprite->RasteriseAhead();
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
    if (Display::Kind() == DisplayKind::None) {
        g_Atlases->clear();
        return false;
    }
    return PrepareQueuedAtlasPicture();
}

}  // namespace Engine
