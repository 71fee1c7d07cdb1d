#pragma once

#include <string>

#include "engine/widgets/ImageWidget.h"

namespace Engine {

class SpriteAtlas;
struct SpriteArt;

/// Shows a picture of an atlas by name. Until it is given a size it has the picture's.
class Sprite : public ImageWidget {
public:
    const std::string& SpriteName() const { return m_Sprite; }
    /// A name that no atlas has is logged as an error; the empty name shows nothing.
    void SetSpriteName(const std::string& name);

    /// The atlas that has its picture: the one it was given, else any that is loaded.
    std::shared_ptr<SpriteAtlas> Atlas() const;
    void SetAtlas(std::shared_ptr<SpriteAtlas> atlas);

    Vector2 PictureSize() const override;
    std::shared_ptr<Texture> MainTexture() const override;
    /// Rasterises its picture ahead of its first drawing, which then only places it on the shared sheet.
    void RasteriseAhead() const;

protected:
    void OnFill(WidgetGeometry& geometry) override;
    void OnEnabled() override;
    bool NoteKeyedChanges() override;

private:
    const SpriteArt* Art() const;

    std::string m_Sprite;
    std::shared_ptr<SpriteAtlas> m_Atlas;

    mutable std::string m_FoundName;
    mutable std::shared_ptr<SpriteAtlas> m_FoundAtlas;
    mutable const SpriteArt* m_FoundArt = nullptr;
    const SpriteArt* m_DrawnArt = nullptr;

    REFLECT(Sprite, ImageWidget, m_Sprite, m_Atlas)
};

}  // namespace Engine
