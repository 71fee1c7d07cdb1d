#include "engine/widgets/SpriteAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/widgets/ImageWidget.h"

namespace Engine {

REGISTER(SpriteArt, SpriteAtlas)

Border SpriteArt::Edges() const {
    Unimplemented();
    return {};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Containing(const std::string&) {
    Unimplemented();
    return nullptr;
}

void SpriteAtlas::MakeKnown(std::shared_ptr<SpriteAtlas>) {
    Unimplemented();
}

const SpriteArt* SpriteAtlas::Find(const std::string&) const {
    Unimplemented();
    return nullptr;
}

}  // namespace Engine
