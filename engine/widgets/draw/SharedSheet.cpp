/*
 * Packs small pictures, glyphs and a white spot into one texture and hands out regions of it. A
 * request looks first among the finished regions, then takes an image rasterised ahead, and only
 * failing both rasterises on the spot; Add then finds it a place on a shelf. Rasterising ahead, at
 * once or on a worker, only fills the maps of waiting images and leaves the sheet alone. A request
 * that finds no room marks the sheet full and gets a region without a texture; ClearIfFull then
 * empties the sheet, and its regions must be asked for again.
 */
#include "engine/widgets/draw/SharedSheet.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/PendingWork.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/text/Typeface.h"

namespace Engine {
namespace {

constexpr int kSheetSide = 2048;
/// A picture with a side longer than this gets a texture of its own.
constexpr int kLargestOnSheet = 512;
/// Transparent room around each region, so that filtering never reads a neighbour.
constexpr int kPadding = 1;
/// A shelf takes regions up to this much lower than itself.
constexpr float kShelfSlack = 1.25f;
constexpr int kSolidSide = 4;

Resettable<SharedSheet> s_Sheet;

std::shared_ptr<Texture> MakeTexture(Image image) {
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->SetFilter(TextureFilter::Bilinear);
    texture->SetWrap(TextureWrap::Clamp);
    return texture;
}

/// Copies the outermost pixels of a region into the padding around it, so that its edges filter as themselves.
void Extrude(Image& sheet, int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row) {
        if (x > 0) sheet.At(x - 1, row) = sheet.At(x, row);
        if (x + width < sheet.Width()) sheet.At(x + width, row) = sheet.At(x + width - 1, row);
    }
    // Runs one column past the region on both sides, so that the corners copy the side padding
    // just filled; the rows have to come first.
    for (int column = Math::Max(0, x - 1); column < Math::Min(sheet.Width(), x + width + 1); ++column) {
        if (y > 0) sheet.At(column, y - 1) = sheet.At(column, y);
        if (y + height < sheet.Height()) sheet.At(column, y + height) = sheet.At(column, y + height - 1);
    }
}

Image GlyphImage(const GlyphBitmap& glyph) {
    Image image(glyph.width, glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const uint8_t coverage = glyph.coverage[static_cast<size_t>(row) * glyph.width + column];
            // The rows are turned upside down: in a glyph 10 high, row 0 lands in row 9. Coverage
            // becomes the alpha of a white pixel.
            image.At(column, glyph.height - 1 - row) = Color32(255, 255, 255, coverage);
        }
    }
    return image;
}

}  // namespace

SharedSheet& SharedSheet::Get() {
    return *s_Sheet;
}

const std::shared_ptr<Texture>& SharedSheet::Sheet() {
    if (!m_Sheet) m_Sheet = MakeTexture(Image(kSheetSide, kSheetSide));
    return m_Sheet;
}

// Uses the first shelf that suits, else opens one after the last. Without room it sets m_Full and
// returns a region with no texture, which callers must check for. The box is left empty for the
// caller to fill.
SharedSheet::Region SharedSheet::Add(const Image& image) {
    const int width = image.Width() + 2 * kPadding;
    const int height = image.Height() + 2 * kPadding;
    Shelf* chosen = nullptr;
    for (Shelf& shelf : m_Shelves) {
        // An image 20 high needs 22 with its padding and takes shelves from 22 up to 22 * 1.25 + 2
        // = 29.5, so one of 29 will do but one of 30 would waste too much.
        if (shelf.height >= height && shelf.height <= height * kShelfSlack + 2 * kPadding &&
            shelf.used + width <= kSheetSide) {
            chosen = &shelf;
            break;
        }
    }
    if (!chosen) {
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
        if (top + height > kSheetSide || width > kSheetSide) {
            m_Full = true;
            return {};
        }
        chosen = &m_Shelves.emplace_back(Shelf{top, height, 0});
    }
    const int x = chosen->used + kPadding;
    const int y = chosen->y + kPadding;
    chosen->used += width;

    // The edited rectangle includes the padding, which Extrude writes to. This call also creates
    // the sheet if need be, so it must come before m_Sheet is read for the result.
    Image& pixels = Sheet()->EditPixels({x - kPadding, y - kPadding, width, height});
    pixels.Paste(image, x, y);
    Extrude(pixels, x, y, image.Width(), image.Height());
    const auto side = static_cast<float>(kSheetSide);
    // In fractions of the sheet: a picture 512 wide at x = 1 starts at 1/2048 and is 0.25 wide.
    return {m_Sheet, Rect(x / side, y / side, image.Width() / side, image.Height() / side), Rect()};
}

const SharedSheet::Region& SharedSheet::Picture(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art) {
    if (const auto found = m_Pictures.find(&art); found != m_Pictures.end()) return found->second.second;
    Region region;
    Guarded([&] {
        Image image;
        const auto ahead = m_Ahead.find(&art);
        if (ahead != m_Ahead.end() && ahead->second.atlas.lock() == atlas) {
            image = std::move(ahead->second.image);
        } else {
            image = art.Rasterise();
        }
        // Erased whether it was used or belonged to another atlas, as the art is looked up by
        // address alone.
        if (ahead != m_Ahead.end()) m_Ahead.erase(ahead);
        // A side of 512 still goes on the sheet; 513 does not.
        if (image.Width() > kLargestOnSheet || image.Height() > kLargestOnSheet) {
            region = {MakeTexture(image), Rect(0, 0, 1, 1), Rect()};
        } else {
            region = Add(image);
        }
    });
    static const Region kNone;
    if (!region.texture) return kNone;  // tried again after the sheet is cleared
    // The entry shares ownership of the atlas, so the address used as key cannot pass to the art
    // of a later atlas while the entry stands.
    return m_Pictures.try_emplace(&art, atlas, region).first->second.second;
}

// More than a query: it also drops a waiting image whose atlas is not this one, so that the caller
// can put a new one under the same key.
bool SharedSheet::IsReadyOrDrawing(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art) {
    if (m_Pictures.contains(&art) || m_Drawing.contains(&art)) return true;
    if (const auto ahead = m_Ahead.find(&art); ahead != m_Ahead.end()) {
        if (ahead->second.atlas.lock() == atlas) return true;
        m_Ahead.erase(ahead);  // of an atlas gone since, whose picture lay at the same place
    }
    return false;
}

bool SharedSheet::RasteriseAhead(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art) {
    if (IsReadyOrDrawing(atlas, art)) return false;
    Guarded([&] { m_Ahead.try_emplace(&art, Ahead{atlas, art.Rasterise()}); });
    return true;
}

bool SharedSheet::RasteriseInBackground(const std::shared_ptr<SpriteAtlas>& atlas, const SpriteArt& art) {
    if (IsReadyOrDrawing(atlas, art)) return false;
    // Marked before the work starts, so that asking again for this art does nothing until the
    // delivery removes the mark.
    m_Drawing.insert(&art);
    // The atlas is held until the picture is delivered: the worker reads its art.
    auto picture = std::make_shared<Image>();
    PendingWork::Run(
        "sprite picture", [picture, atlas, &art] { *picture = art.Rasterise(Typeface::StandardOnThisThread(true)); },
        [picture, atlas, &art] {
            // The sheet of the engine as it is now: a reset drops the work with the sheet.
            SharedSheet& sheet = Get();
            // Comes before the early return: if the mark stayed after a failure, the art would
            // count as being drawn and never be rasterised ahead again.
            sheet.m_Drawing.erase(&art);
            // Drawn meanwhile, or rasterised ahead once more; and a picture that failed is drawn again when shown.
            if (sheet.m_Pictures.contains(&art) || sheet.m_Ahead.contains(&art) || picture->Empty()) return;
            sheet.m_Ahead.try_emplace(&art, Ahead{atlas, std::move(*picture)});
        });
    return true;
}

const SharedSheet::Region& SharedSheet::Glyph(Typeface& face, char32_t code, int size, float outline) {
    const auto key = std::tuple(static_cast<const Typeface*>(&face), code, size, outline);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;
    GlyphBitmap glyph;
    if (const auto ahead = m_GlyphsAhead.find(key); ahead != m_GlyphsAhead.end()) {
        glyph = std::move(ahead->second);
        m_GlyphsAhead.erase(ahead);
    } else {
        glyph = face.Rasterise(code, size, outline);
    }
    Region region;
    if (glyph.width > 0 && glyph.height > 0) {
        region = Add(GlyphImage(glyph));
        // Nothing is stored here, unlike for a blank glyph, so the next request rasterises the
        // glyph and looks for room again.
        if (!region.texture) {
            static const Region kNone;
            return kNone;
        }
        // With top 9 and height 12 the box reaches from -3 up to 9.
        region.box = Rect(static_cast<float>(glyph.left), static_cast<float>(glyph.top - glyph.height),
                          static_cast<float>(glyph.width), static_cast<float>(glyph.height));
    }
    return m_Glyphs.emplace(key, region).first->second;  // a blank glyph is remembered without a texture
}

bool SharedSheet::RasteriseAhead(Typeface& face, char32_t code, int size, float outline) {
    const auto key = std::tuple(static_cast<const Typeface*>(&face), code, size, outline);
    if (m_Glyphs.contains(key) || m_GlyphsAhead.contains(key)) return false;
    // Waits under the very key that Glyph looks up, so another size or outline does not use it.
    m_GlyphsAhead.emplace(key, face.Rasterise(code, size, outline));
    return true;
}

const SharedSheet::Region& SharedSheet::Solid() {
    if (!m_Solid.texture) {
        const Region spot = Add(Image(kSolidSide, kSolidSide, Color32(255, 255, 255, 255)));
        if (!spot.texture) return m_Solid;
        // The middle of the spot, which filtering leaves white.
        const Vector2 quarter = spot.uv.Size() * 0.25f;
        // Of the spot's 4 pixels a side, one is cut off at each edge, leaving the middle 2 by 2.
        m_Solid = {spot.texture, Rect(spot.uv.Min() + quarter, quarter * 2), Rect()};
    }
    return m_Solid;
}

// Drops the atlas's waiting images and its pictures with a texture of their own, and returns the
// number of the latter. Pictures on the sheet stay, since a shelf cannot give back the room of a
// single region.
int SharedSheet::Unload(const SpriteAtlas& atlas) {
    std::erase_if(m_Ahead, [&](const auto& entry) {
        const std::shared_ptr<SpriteAtlas> owner = entry.second.atlas.lock();
        return !owner || owner.get() == &atlas;
    });
    return static_cast<int>(std::erase_if(m_Pictures, [&](const auto& entry) {
        return entry.second.first.get() == &atlas && entry.second.second.texture != m_Sheet;
    }));
}

// Voids every region on the sheet, so references from Picture and Glyph must not be kept across a
// call that returns true; the raised m_Generation marks the change. Images still waiting are kept
// and can be placed on the emptied sheet.
bool SharedSheet::ClearIfFull() {
    if (!m_Full) return false;
    m_Full = false;
    m_Shelves.clear();
    m_Glyphs.clear();
    std::erase_if(m_Pictures, [&](const auto& entry) { return entry.second.second.texture == m_Sheet; });
    m_Solid = {};
    if (m_Sheet) {
        for (Color32& pixel : m_Sheet->EditPixels().Pixels()) pixel = Color32(0, 0, 0, 0);
    }
    ++m_Generation;
    Log::Info("The sheet of sprites and glyphs was full and has been cleared");
    return true;
}

}  // namespace Engine
