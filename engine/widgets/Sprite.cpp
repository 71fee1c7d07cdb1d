/*
 * Finds a named picture in an atlas and draws it from the shared sheet. Art does the search and
 * keeps the result under the name it searched for, so the other methods can call it repeatedly at
 * little cost. It also fills m_FoundAtlas, which is why they call Art before they read that field.
 */
#include "engine/widgets/Sprite.h"

#include "engine/base/Log.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/draw/SharedSheet.h"

namespace Engine {

REGISTER(Sprite)

void Sprite::SetSpriteName(const std::string& name) {
    if (name == m_Sprite) return;
    SetAndRedraw(m_Sprite, name);
    Art();
    if (!GivenSize()) Resized();
}

std::shared_ptr<SpriteAtlas> Sprite::Atlas() const {
    Art();
    return m_FoundAtlas ? m_FoundAtlas : m_Atlas;
}

void Sprite::SetAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    SetAndRedraw(m_Atlas, atlas);
    // A cleared key no longer matches a sprite that has a name, so the next call of Art searches
    // again, with the new atlas first.
    m_FoundName.clear();
}

const SpriteArt* Sprite::Art() const {
    // SetAtlas clears the key but not m_FoundArt, so an empty name has to answer null here and not
    // the picture found earlier. A failed search is kept as well, which logs its error once and
    // not at each call.
    if (m_Sprite == m_FoundName) return m_Sprite.empty() ? nullptr : m_FoundArt;
    m_FoundName = m_Sprite;
    m_FoundAtlas = m_Atlas && m_Atlas->Find(m_Sprite) ? m_Atlas : SpriteAtlas::Containing(m_Sprite);
    m_FoundArt = m_FoundAtlas ? m_FoundAtlas->Find(m_Sprite) : nullptr;
    if (!m_FoundArt && !m_Sprite.empty()) Log::Error(Object().Path() + ": no atlas has the sprite " + m_Sprite);
    return m_FoundArt;
}

void Sprite::OnEnabled() {
    if (m_Atlas) SpriteAtlas::MakeKnown(m_Atlas);
    Art();  // a missing picture is reported with or without a display
    ImageWidget::OnEnabled();
}

bool Sprite::NoteKeyedChanges() {
    const bool renamed = std::exchange(m_DrawnArt, Art()) != Art();
    // The base class is asked first so that it records its own changes even when the picture has
    // changed too.
    return ImageWidget::NoteKeyedChanges() || renamed;
}

Vector2 Sprite::PictureSize() const {
    return Art() ? Art()->size : Vector2();
}

std::shared_ptr<Texture> Sprite::MainTexture() const {
    return Art() ? SharedSheet::Get().Picture(m_FoundAtlas, *Art()).texture : nullptr;
}

void Sprite::RasteriseAhead() const {
    if (const SpriteArt* art = Art()) SharedSheet::Get().RasteriseAhead(m_FoundAtlas, *art);
}

void Sprite::OnFill(WidgetGeometry& geometry) {
    if (!Art()) return;
    // A picture that found no room this frame is drawn once the full sheet has been cleared.
    const SharedSheet::Region& region = SharedSheet::Get().Picture(m_FoundAtlas, *Art());
    if (region.texture) FillImage(geometry, region.uv, Art()->Edges());
}

}  // namespace Engine
