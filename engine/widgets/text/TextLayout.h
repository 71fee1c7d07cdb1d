#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Typeface;

/// One character with the markup that applies to it.
struct StyledChar {
    char32_t code = 0;
    std::optional<uint32_t> rgba;  ///< 0xRRGGBBAA, inside a colour tag.
    bool bold = false;
    bool underline = false;
    int link = -1;  ///< Index into StyledText::links.
};

struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<std::string> links;
};

/// Decodes UTF-8. With `markup` it also reads [rrggbb], [rrggbbaa], [-], [b], [u], [url=...] and their closing tags;
/// any other bracket is plain text.
StyledText ParseText(std::string_view text, bool markup);

struct TextFormat {
    Typeface* face = nullptr;
    Typeface* boldFace = nullptr;
    int fontSize = 0;
    int maxWidth = 0;  ///< 0: lines break only at line feeds.
    int spacingX = 0;  ///< Extra room between characters.
    int spacingY = 0;  ///< Extra room between lines.
};

struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Text broken into lines, by the Japanese rules and at the ends of Latin words. A break that would cut a Japanese
/// phrase in two moves back to the end of the phrase, where the line keeps at least half its width and the text takes
/// no more lines for it.
struct TextLayout {
    TextLayout() = default;
    TextLayout(const std::vector<StyledChar>& chars, const TextFormat& textFormat);

    /// From one baseline to the next.
    int LinePitch() const;
    /// From the top of a line to its baseline.
    int Ascent() const;
    int Width() const;
    int Height() const;
    /// How many lines fit in a height; at least one.
    int LinesWithin(int height) const;

    TextFormat format;
    std::vector<TextLine> lines;
    std::vector<float> advances;  ///< One for each character.
};

}  // namespace Engine
