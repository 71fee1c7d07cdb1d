#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// Pixels in main memory, with straight alpha. Row 0 is the bottom row.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    struct Size {
        int width = 0;
        int height = 0;
    };
    /// A rectangle of pixels, from its bottom-left corner.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Image() = default;
    Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    /// Reads a PNG or JPEG file's bytes. Throws when they are neither, damaged or too large.
    static Image Decode(std::span<const uint8_t> bytes);
    /// The size of an encoded picture; a PNG is not decoded for it. Throws as Decode does.
    static Size Measure(std::span<const uint8_t> bytes);
    /// Rasterises shapes and gradients, at the drawing's own size unless one is given.
    /// The same drawing gives the same pixels every time, on any thread.
    static Image FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// Names what draws and encodes the pictures of `FromSvg`, for a cache of them: another may draw them otherwise.
    static std::string SvgRasteriser();

    std::vector<uint8_t> EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Pixels.empty(); }
    Color32& At(int x, int y) { return m_Pixels[Index(x, y)]; }
    const Color32& At(int x, int y) const { return m_Pixels[Index(x, y)]; }
    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }

    /// Copies `source` with its bottom-left corner at (x, y). What falls outside is cut off.
    void Paste(const Image& source, int x, int y);
    /// The next level of a mipmap chain: half the width and height (rounded down, at least 1), each pixel the mean
    /// of a two-by-two block, rounded to the nearest. An odd last column or row is left out, as GL's levels do.
    Image HalfSize() const;
    /// Multiplies each pixel's alpha into its colour, each channel rounded to the nearest.
    void MultiplyAlpha();

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_Width + x; }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

}  // namespace Engine
