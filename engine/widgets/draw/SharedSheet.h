#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/widgets/text/Typeface.h"

namespace Engine {

class Image;
class SpriteAtlas;
class Texture;
struct SpriteArt;

/// The one texture into which sprites and glyphs are rasterised as they are first drawn, so that a panel of both is a
/// single draw call.
class SharedSheet {
public:
    struct Region {
        std::shared_ptr<Texture> texture;  ///< The sheet, or a texture of its own for a large picture.
        Rect uv;
        Rect box;  ///< Of a glyph: where it lies relative to the pen, in pixels.
    };

    static SharedSheet& Get();

    const Region& Picture(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art);
    /// Rasterises a picture ahead of its first drawing, which then only places it. It goes where it would have gone
    /// without this, as the sheet is laid out in the order pictures are first drawn. False if it had been already.
    bool RasteriseAhead(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art);
    /// The same on a worker thread, the picture delivered at the start of a frame: for pictures readied well before
    /// anything shows them. One drawn before that is rasterised then, as without this. False if it had been already,
    /// or is on its way.
    bool RasteriseInBackground(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art);
    const Region& Glyph(Typeface& face, char32_t code, int size, float outline);
    /// Rasterises a glyph ahead of its first drawing, which then only places it, where it would have gone without
    /// this. False if it had been already.
    bool RasteriseAhead(Typeface& face, char32_t code, int size, float outline);
    /// An opaque white spot.
    const Region& Solid();
    const std::shared_ptr<Texture>& Sheet();

    /// Lets go of the atlas's pictures that have a texture of their own; they are rasterised again when next drawn.
    /// Those on the sheet stay, as the sheet is one texture for every atlas and glyph. The number let go.
    int Unload(const SpriteAtlas& atlas);

    /// Empties the sheet if something did not fit. Regions of an earlier generation are then void.
    bool ClearIfFull();
    unsigned Generation() const { return m_Generation; }

private:
    Region Add(const Image& image);
    /// Whether the picture is on the sheet, rasterised ahead for that atlas, or being drawn.
    bool IsReadyOrDrawing(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art);

    std::shared_ptr<Texture> m_Sheet;
    std::unordered_map<const SpriteArt*, std::pair<std::shared_ptr<SpriteAtlas>, Region>> m_Pictures;
    /// Pictures rasterised ahead and not drawn yet.
    struct Ahead {
        std::weak_ptr<SpriteAtlas> atlas;
        Image image;
    };
    std::unordered_map<const SpriteArt*, Ahead> m_Ahead;
    /// Pictures whose shape a worker thread is drawing.
    std::unordered_set<const SpriteArt*> m_Drawing;
    using GlyphKey = std::tuple<const Typeface*, char32_t, int, float>;
    std::map<GlyphKey, Region> m_Glyphs;
    /// Glyphs rasterised ahead and not drawn yet.
    std::map<GlyphKey, GlyphBitmap> m_GlyphsAhead;
    Region m_Solid;

    /// Rows of the sheet, each filled from the left.
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> m_Shelves;
    bool m_Full = false;
    unsigned m_Generation = 1;
};

}  // namespace Engine
