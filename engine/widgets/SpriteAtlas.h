#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Image;
struct Border;

/// One picture of an atlas: a drawing, with lettering on top if it has any. It is rasterised when it is first drawn.
class Typeface;

struct SpriteArt {
    Vector2 size;
    /// The unstretched edges: [all], [left and right, top and bottom] or [left, bottom, right, top].
    std::vector<int> border;
    std::string svg;  ///< What stands inside the svg element; one unit is a pixel, y runs down.
    std::string text;
    int fontSize = 0;  ///< 0 fills the height. Lettering shrinks to fit the width.
    Color textColor{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;

    /// Where the lettering stands in the picture: the size that its letters are drawn at once shrunk to fit the width,
    /// and the box of each letter that is not blank, in pixels of the picture with y running up.
    struct Lettering {
        int fontSize = 0;
        std::vector<Rect> letters;
    };

    Border Edges() const;
    /// The lettering as it is drawn in the standard bold face of the main thread.
    Lettering Letters() const;
    Lettering Letters(Typeface& face) const;
    /// The picture, lettered in the standard bold face of the main thread.
    Image Rasterise() const;
    /// The same, lettered in `face`, which the calling thread alone uses meanwhile: the art itself is only read.
    Image Rasterise(Typeface& face) const;

    REFLECT_RECORD(SpriteArt, void, size, border, svg, text, fontSize, textColor, outlineColor, outline)
};

/// Named pictures for Sprite widgets. A sprite that names no atlas finds its picture in any that is known: those among
/// the built-in resources under "Atlases/", and those that a sprite has named.
class SpriteAtlas final : public Asset {
public:
    static std::shared_ptr<SpriteAtlas> Containing(const std::string& spriteName);
    /// Lets sprites find the atlas's pictures by name until the engine is reset.
    static void MakeKnown(std::shared_ptr<SpriteAtlas> atlas);
    /// The atlases that sprites can find, in the order they became known.
    static const std::vector<std::shared_ptr<SpriteAtlas>>& Known();

    const SpriteArt* Find(const std::string& spriteName) const;
    /// Every picture, by name.
    const std::map<std::string, SpriteArt>& Sprites() const { return m_Sprites; }
    void Add(const std::string& spriteName, SpriteArt art);

private:
    std::map<std::string, SpriteArt> m_Sprites;

    REFLECT(SpriteAtlas, Asset, m_Sprites)
};

}  // namespace Engine
