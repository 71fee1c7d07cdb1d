/*
 * Rasterises atlas pictures on the CPU, keeps each atlas's pictures by name and holds the list of
 * atlases that sprites search. A picture is its SVG drawing with lettering blended over it;
 * Letters repeats the layout part of that work to report where the letters stand. Both go through
 * FittedLayout and BlockTop, so their results agree as long as they share those steps. Rows count
 * upward from the bottom of the image throughout.
 */
#include "engine/widgets/SpriteAtlas.h"

#include "engine/base/Reset.h"
#include "engine/render/Image.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Typeface.h"

namespace Engine {
namespace {

Resettable<std::vector<std::shared_ptr<SpriteAtlas>>> s_Known;

/// Lays straight-alpha colour over a pixel.
void BlendOver(Color32& pixel, const Color& color, float coverage) {
    // Half-covered white over opaque black gives alpha 0.5, an outAlpha of 1 and a grey of 0.5.
    // Over a fully transparent pixel the result is the colour itself with its alpha. Leaving early
    // at zero alpha also avoids dividing by an outAlpha of zero.
    const float alpha = color.a * coverage;
    if (alpha <= 0) return;
    const Color below = pixel;
    const float outAlpha = alpha + below.a * (1 - alpha);
    const auto mix = [&](float over, float under) { return (over * alpha + under * below.a * (1 - alpha)) / outAlpha; };
    pixel = Color(mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), outAlpha);
}

/// Draws one line of glyphs with its baseline at `baseline` rows from the bottom.
void DrawLine(Image& image, Typeface& face, const TextLayout& layout, const std::vector<StyledChar>& chars,
              const TextLine& line, float left, int baseline, float outline, const Color& color) {
    // The pen stays fractional and is rounded afresh for each glyph, so rounding errors do not add
    // up along the line.
    float pen = left;
    for (size_t i = line.begin; i < line.end; pen += layout.advances[i++]) {
        const GlyphBitmap glyph = face.Rasterise(chars[i].code, layout.format.fontSize, outline);
        const int x0 = Math::RoundToInt(pen) + glyph.left;
        for (int row = 0; row < glyph.height; ++row) {
            // Bitmap rows run from the top down and image rows from the bottom up. With the
            // baseline at 10 and a glyph top of 8, row 0 lands on y = 17 and row 7 on y = 10.
            const int y = baseline + glyph.top - 1 - row;
            if (y < 0 || y >= image.Height()) continue;
            for (int column = 0; column < glyph.width; ++column) {
                const int x = x0 + column;
                if (x < 0 || x >= image.Width()) continue;
                const uint8_t coverage = glyph.coverage[static_cast<size_t>(row) * glyph.width + column];
                if (coverage) BlendOver(image.At(x, y), color, coverage / 255.f);
            }
        }
    }
}

/// The art's lines at its type size, made smaller until the widest fits the picture's width with its outline.
TextLayout FittedLayout(const SpriteArt& art, const StyledText& styled, Typeface& face, int width, int height) {
    // A type size of zero or less starts from the picture's height.
    TextFormat format{&face, &face, art.fontSize > 0 ? art.fontSize : height, 0, 0, 0};
    TextLayout layout(styled.chars, format);
    // The outline takes room on both sides: in a picture 100 wide with an outline of 3, the widest
    // line may take 94. The loop stops at size 1 even if the text is still too wide. Only the
    // width is tested, so a block of several lines can be taller than the picture.
    while (format.fontSize > 1 && layout.Width() + 2 * art.outline > width) {
        --format.fontSize;
        layout = TextLayout(styled.chars, format);
    }
    return layout;
}

/// The top of the block of lines, in rows from the bottom: the block is centred both ways.
int BlockTop(const TextLayout& layout, int height) {
    // A block 40 high in a picture of 100 has its top at 70, leaving 30 above and below. A block
    // of 120 gives 110, so it overhangs equally at both ends.
    return height - (height - layout.Height()) / 2;
}

}  // namespace

REGISTER(SpriteArt, SpriteAtlas)

Border SpriteArt::Edges() const {
    // Two entries such as [10, 4] give 10 at the left and right and 4 at the bottom and top. An
    // empty list, or one of any other length, gives the default border.
    switch (border.size()) {
        case 1: return {border[0], border[0], border[0], border[0]};
        case 2: return {border[0], border[1], border[0], border[1]};
        case 4: return {border[0], border[1], border[2], border[3]};
        default: return {};
    }
}

Image SpriteArt::Rasterise() const {
    return Rasterise(Typeface::Standard(true));
}

Image SpriteArt::Rasterise(Typeface& face) const {
    // The clamp gives a picture with no size one pixel, and keeps both sides within what an image
    // may have.
    const int width = Math::Clamp(Math::RoundToInt(size.x), 1, Image::kMaxSide);
    const int height = Math::Clamp(Math::RoundToInt(size.y), 1, Image::kMaxSide);
    Image image(width, height);
    if (!svg.empty()) {
        // The view box has the same numbers as the rounded size, which is what makes one unit of
        // the drawing one pixel.
        const std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                                     "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                                     std::to_string(width) + " " + std::to_string(height) + "\">" + svg + "</svg>";
        image = Image::FromSvg(document, width, height);
    }
    if (text.empty()) return image;

    const StyledText styled = ParseText(text, false);
    const TextLayout layout = FittedLayout(*this, styled, face, width, height);
    const int top = BlockTop(layout, height);
    // The outlines of all lines are drawn before any letters, so the outline of one line cannot
    // cover the letters of its neighbour.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && outline <= 0) continue;
        for (size_t row = 0; row < layout.lines.size(); ++row) {
            const TextLine& line = layout.lines[row];
            // With the top at 70, an ascent of 20 and a pitch of 24, the baselines are at 50 and
            // 26.
            const int baseline = top - layout.Ascent() - static_cast<int>(row) * layout.LinePitch();
            DrawLine(image, face, layout, styled.chars, line, (width - line.width) / 2, baseline,
                     outlinePass ? outline : 0, outlinePass ? outlineColor : textColor);
        }
    }
    return image;
}

SpriteArt::Lettering SpriteArt::Letters() const {
    return Letters(Typeface::Standard(true));
}

// Takes the same size, layout and block top as Rasterise but draws nothing. A change to how
// Rasterise places its lines has to be made here too, or the boxes will no longer lie on the drawn
// letters.
SpriteArt::Lettering SpriteArt::Letters(Typeface& face) const {
    Lettering lettering;
    if (text.empty()) return lettering;
    const int width = Math::Clamp(Math::RoundToInt(size.x), 1, Image::kMaxSide);
    const int height = Math::Clamp(Math::RoundToInt(size.y), 1, Image::kMaxSide);
    const StyledText styled = ParseText(text, false);
    const TextLayout layout = FittedLayout(*this, styled, face, width, height);
    lettering.fontSize = layout.format.fontSize;
    const int top = BlockTop(layout, height);
    for (size_t row = 0; row < layout.lines.size(); ++row) {
        const TextLine& line = layout.lines[row];
        const float lineTop = static_cast<float>(top - static_cast<int>(row) * layout.LinePitch());
        float pen = (width - line.width) / 2;
        // The pen moves in the loop's own step, so the blanks skipped below still push the
        // following letters along.
        for (size_t i = line.begin; i < line.end; pen += layout.advances[i++]) {
            const char32_t code = styled.chars[i].code;
            if (code == U' ' || code == U'\u3000' || code == U'\t' || code == U'\n') continue;
            // The box is as wide as the letter's advance and as high as the font size, hanging
            // from the top of the line. It is not the tight outline of the glyph.
            lettering.letters.push_back(Rect(pen, lineTop - layout.format.fontSize, layout.advances[i],
                                             static_cast<float>(layout.format.fontSize)));
        }
    }
    return lettering;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Containing(const std::string& spriteName) {
    // When several atlases have the name, the one that became known first wins.
    for (const std::shared_ptr<SpriteAtlas>& atlas : *s_Known) {
        if (atlas->Find(spriteName)) return atlas;
    }
    return nullptr;
}

void SpriteAtlas::MakeKnown(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas || std::ranges::find(*s_Known, atlas) != s_Known->end()) return;
    s_Known->push_back(std::move(atlas));
}

const std::vector<std::shared_ptr<SpriteAtlas>>& SpriteAtlas::Known() {
    return *s_Known;
}

// The pointer leads into the map. Adding other names does not move the entry, and adding the same
// name again assigns the new art in place.
const SpriteArt* SpriteAtlas::Find(const std::string& spriteName) const {
    const auto found = m_Sprites.find(spriteName);
    return found == m_Sprites.end() ? nullptr : &found->second;
}

void SpriteAtlas::Add(const std::string& spriteName, SpriteArt art) {
    m_Sprites.insert_or_assign(spriteName, std::move(art));
}

}  // namespace Engine
