#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace Engine {

NAMED_ENUM(TextureFilter, int, Point, Bilinear, Mipmapped)
NAMED_ENUM(TextureWrap, int, Repeat, Clamp)

/// A picture to draw with. UV (0, 0) is its bottom-left corner. It is decoded when its pixels are first needed and
/// uploaded when it is first drawn, so a texture that nobody looks at costs only its bytes.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image);
    /// Transparent black.
    Texture(int width, int height);
    /// A picture decoded away from the game's thread, with the levels it is to be sent as, made there too by
    /// `UploadLevels(image, true)`.
    Texture(Image image, std::vector<Image> uploadLevels);

    /// From a PNG or JPEG file's bytes. Throws when they are neither.
    static std::shared_ptr<Texture> FromEncoded(std::vector<uint8_t> bytes);
    /// From the same, but keeping only the picture's size: its bytes are read again from `source` when its pixels are
    /// first needed. Throws as `FromEncoded` does.
    static std::shared_ptr<Texture> FromEncodedLater(std::span<const uint8_t> bytes,
                                                     std::function<std::vector<uint8_t>()> source);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    const Image& Pixels() const;
    /// For changing pixels in place; the picture is uploaded again before it is next drawn.
    Image& EditPixels();
    /// For changing the pixels of one area in place: where the rest is uploaded already, only the areas so changed
    /// are sent again.
    Image& EditPixels(const Image::Area& area);
    /// Beyond this many areas changed between two uploads, the two closest are sent as the box around them.
    static constexpr size_t kMostChangedAreas = 8;
    void SetPixels(Image image);
    void SetEncoded(std::vector<uint8_t> bytes);

    TextureFilter Filter() const { return m_Filter; }
    /// Choose Bilinear for a picture that changes often, such as a glyph atlas.
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap wrap);

    virtual bool IsRenderTexture() const { return false; }
    GpuSlot& Gpu() const { return m_Gpu; }
    /// Of a texture that is outdated: the areas edited since it was uploaded, or none when more may have changed.
    /// Taking them forgets them.
    std::optional<std::vector<Image::Area>> TakeChangedAreas() const {
        return std::exchange(m_ChangedAreas, std::nullopt);
    }

    /// What the driver is sent for a picture: its pixels with their alpha multiplied in, so that filtering leaves no
    /// dark fringe, and for a mipmapped one each smaller level down to a single pixel, each made from the one before
    /// by `Image::HalfSize`.
    static std::vector<Image> UploadLevels(const Image& pixels, bool mipmapped);
    /// The levels to send for the whole picture now, as `UploadLevels` makes them for its filter: those made with its
    /// pixels when they still stand, which this forgets, or else made here.
    std::vector<Image> TakeUploadLevels() const;

    void OnLoaded() override;

    /// Either form may be missing; it is stored encoded.
    struct Data {
        std::vector<uint8_t> encoded;
        mutable Image decoded;
        /// Where neither is kept yet: reads the encoded bytes again.
        std::function<std::vector<uint8_t>()> source;
    };

protected:
    int m_Width = 0;
    int m_Height = 0;

private:
    TextureFilter m_Filter = TextureFilter::Mipmapped;
    TextureWrap m_Wrap = TextureWrap::Repeat;
    Data m_Data;
    mutable GpuSlot m_Gpu;
    mutable std::optional<std::vector<Image::Area>> m_ChangedAreas;
    /// Made with the pixels, all the levels of a mipmapped texture, until they are sent; empty when any pixel changes.
    mutable std::vector<Image> m_UploadLevels;

    REFLECT(Texture, Asset, m_Data, m_Filter, m_Wrap)
};

}  // namespace Engine
