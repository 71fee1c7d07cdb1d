#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row.
    std::vector<uint8_t> coverage;
};

/// One font file. Measuring is unhinted, so it scales exactly with the size and needs no display.
class Typeface {
public:
    /// The installed font file of that name, opened once. Throws when it is not installed.
    static Typeface& Named(const std::string& fileName);
    /// The face that labels use unless they are given a font.
    static Typeface& Standard(bool bold);
    /// The same font opened again for the calling thread, for work off the main thread: a face draws for one thread
    /// at a time. Each thread's stays open until the thread ends.
    static Typeface& StandardOnThisThread(bool bold);

    explicit Typeface(const std::string& path);
    ~Typeface();

    /// How far the pen moves, as a fraction of the font size.
    float Advance(char32_t code);
    /// Draws a glyph, grown by `outline` pixels on every side.
    GlyphBitmap Rasterise(char32_t code, int size, float outline);

private:
    struct Face;
    std::unique_ptr<Face> m_Face;
};

}  // namespace Engine
