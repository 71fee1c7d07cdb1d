#include "engine/widgets/draw/SharedSheet.h"

#include "engine/base/Log.h"

namespace Engine {

SharedSheet& SharedSheet::Get() {
    static SharedSheet sheet;
    Unimplemented();
    return sheet;
}

const SharedSheet::Region& SharedSheet::Picture(const std::shared_ptr<SpriteAtlas>&, const SpriteArt&) {
    Unimplemented();
    return m_Solid;
}

const SharedSheet::Region& SharedSheet::Glyph(Typeface&, char32_t, int, float) {
    Unimplemented();
    return m_Solid;
}

const SharedSheet::Region& SharedSheet::Solid() {
    Unimplemented();
    return m_Solid;
}

const std::shared_ptr<Texture>& SharedSheet::Sheet() {
    Unimplemented();
    return m_Sheet;
}

}  // namespace Engine
