/*
 * Keeps a picture as encoded bytes, as decoded pixels or as a function that fetches the bytes, and
 * decodes only when the pixels are first needed. An edit decodes first, then drops the bytes and
 * the function, so that the pixels are the one truth left. Changes set m_Gpu.outdated;
 * m_ChangedAreas, when set, narrows what has changed to a few boxes, and without it the whole
 * picture counts. TakeUploadLevels gives the premultiplied pixels to upload, with smaller levels
 * for the mipmapped filter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"

namespace Engine {

template <>
struct Codec<Texture::Data> {
    static Value Write(const Texture::Data& data, WriteContext&) {
        // Encoded bytes go out untouched. Pixels are made into a PNG only when there are none, and
        // `source` is called only for a picture not decoded yet. With nothing at all the result is
        // empty.
        const std::vector<uint8_t> bytes = !data.encoded.empty()   ? data.encoded
                                           : !data.decoded.Empty() ? data.decoded.EncodePng()
                                           : data.source           ? data.source()
                                                                   : data.encoded;
        return Value::Bytes(std::string(bytes.begin(), bytes.end()));
    }

    static void Read(const Value& value, Texture::Data& data, ReadContext& context) {
        if (!value.IsBytes()) {
            context.Fail(value, "expected the bytes of a picture");
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(value.Text().data());
        // Only the bytes are kept here; OnLoaded measures them for the width and height.
        data = {.encoded{bytes, bytes + value.Text().size()}};
    }
};

REGISTER(Texture)

namespace {

Image::Area BoxAround(const Image::Area& one, const Image::Area& other) {
    const int left = std::min(one.x, other.x);
    const int bottom = std::min(one.y, other.y);
    const int right = std::max(one.x + one.width, other.x + other.width);
    const int top = std::max(one.y + one.height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

int64_t PixelsOf(const Image::Area& area) {
    return static_cast<int64_t>(area.width) * area.height;
}

/// The pixels that the box around two areas holds beyond those of either.
int64_t Waste(const Image::Area& one, const Image::Area& other) {
    const int overlapWidth = std::min(one.x + one.width, other.x + other.width) - std::max(one.x, other.x);
    const int overlapHeight = std::min(one.y + one.height, other.y + other.height) - std::max(one.y, other.y);
    // Two gaps, both negative, would multiply to a positive overlap, hence the two tests.
    const int64_t overlap =
        overlapWidth > 0 && overlapHeight > 0 ? static_cast<int64_t>(overlapWidth) * overlapHeight : 0;
    // The overlap was subtracted twice, so it is added back once. Two 10 by 10 areas at x 0 and 20
    // waste 300 - 200 = 100 pixels; at x 0 and 5, 150 - 200 + 50 = 0.
    return PixelsOf(BoxAround(one, other)) - PixelsOf(one) - PixelsOf(other) + overlap;
}

/// Puts the two areas whose box adds the fewest pixels into that box, in the place of the first of them. The pictures
/// of a sheet are edited in scattered spots, often side by side: merging them all into one box would send again
/// most of a large sheet for a few small edits.
void MergeClosestAreas(std::vector<Image::Area>& areas) {
    // Needs at least two areas. `first` stays below `second`, so erasing the second leaves the
    // first where it is.
    size_t first = 0;
    size_t second = 1;
    int64_t least = Waste(areas[0], areas[1]);
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            const int64_t waste = Waste(areas[i], areas[j]);
            if (waste < least) {
                least = waste;
                first = i;
                second = j;
            }
        }
    }
    areas[first] = BoxAround(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace

Texture::Texture(Image image) {
    SetPixels(std::move(image));
}

Texture::Texture(int width, int height) : Texture(Image(width, height)) {}

Texture::Texture(Image image, std::vector<Image> uploadLevels) : Texture(std::move(image)) {
    // Set after the delegated constructor has run, as SetPixels clears the prepared levels.
    m_UploadLevels = std::move(uploadLevels);
}

std::shared_ptr<Texture> Texture::FromEncoded(std::vector<uint8_t> bytes) {
    auto texture = std::make_shared<Texture>();
    texture->SetEncoded(std::move(bytes));
    return texture;
}

std::shared_ptr<Texture> Texture::FromEncodedLater(std::span<const uint8_t> bytes,
                                                   std::function<std::vector<uint8_t>()> source) {
    const Image::Size size = Image::Measure(bytes);
    auto texture = std::make_shared<Texture>();
    texture->m_Width = size.width;
    texture->m_Height = size.height;
    texture->m_Data.source = std::move(source);
    return texture;
}

std::vector<Image> Texture::UploadLevels(const Image& pixels, bool mipmapped) {
    std::vector<Image> levels;
    levels.push_back(pixels);
    // Done before halving, so that the colour of transparent pixels does not bleed into the
    // smaller levels. `pixels` itself is untouched, as this is a copy.
    levels.front().MultiplyAlpha();
    while (mipmapped && (levels.back().Width() > 1 || levels.back().Height() > 1)) {
        Image next = levels.back().HalfSize();
        levels.push_back(std::move(next));
    }
    return levels;
}

std::vector<Image> Texture::TakeUploadLevels() const {
    // Prepared levels are given out once; the next call makes them from Pixels.
    std::vector<Image> levels = std::exchange(m_UploadLevels, {});
    const bool mipmapped = m_Filter == TextureFilter::Mipmapped;
    if (levels.empty()) return UploadLevels(Pixels(), mipmapped);
    if (!mipmapped) levels.resize(1);
    return levels;
}

void Texture::OnLoaded() {
    SetEncoded(std::move(m_Data.encoded));
}

const Image& Texture::Pixels() const {
    if (m_Data.decoded.Empty() && (!m_Data.encoded.empty() || m_Data.source)) {
        try {
            if (!m_Data.encoded.empty()) {
                m_Data.decoded = Image::Decode(m_Data.encoded);
            } else {
                m_Data.decoded = Image::Decode(m_Data.source());
            }
        } catch (const std::exception& fault) {
            Log::Error("texture \"" + Name() + "\": " + fault.what());
            // A blank picture of the known size takes its place, which unless empty stops another
            // try at the next read. Any encoded bytes stay, and Write still saves them.
            m_Data.decoded = Image(m_Width, m_Height);
        }
    }
    return m_Data.decoded;
}

Image& Texture::EditPixels() {
    // Must come before the encoded bytes and the source go, or the picture would be lost.
    Pixels();
    m_Data.encoded.clear();
    m_Data.source = nullptr;
    m_Gpu.outdated = true;
    m_ChangedAreas.reset();
    m_UploadLevels.clear();
    return m_Data.decoded;
}

Image& Texture::EditPixels(const Image::Area& area) {
    const int left = std::max(area.x, 0);
    const int bottom = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, m_Width);
    const int top = std::min(area.y + area.height, m_Height);
    // A fresh list is begun only when nothing is waiting for upload. If the whole picture is
    // waiting, the list stays unset and this area cannot narrow it.
    if (!m_Gpu.outdated) {
        m_ChangedAreas.emplace();
    }
    if (m_ChangedAreas && right > left && top > bottom) {
        std::vector<Image::Area>& areas = *m_ChangedAreas;
        areas.push_back({left, bottom, right - left, top - bottom});
        while (areas.size() > kMostChangedAreas) {
            MergeClosestAreas(areas);
        }
    }
    Pixels();
    m_Data.encoded.clear();
    m_Data.source = nullptr;
    m_Gpu.outdated = true;
    m_UploadLevels.clear();
    return m_Data.decoded;
}

void Texture::SetPixels(Image image) {
    m_Width = image.Width();
    m_Height = image.Height();
    m_Data = {.decoded = std::move(image)};
    m_Gpu.outdated = true;
    m_ChangedAreas.reset();
    m_UploadLevels.clear();
}

void Texture::SetEncoded(std::vector<uint8_t> bytes) {
    const Image::Size size = Image::Measure(bytes);
    m_Width = size.width;
    m_Height = size.height;
    m_Data = {.encoded = std::move(bytes)};
    m_Gpu.outdated = true;
    m_ChangedAreas.reset();
    m_UploadLevels.clear();
}

void Texture::SetFilter(TextureFilter filter) {
    // exchange returns the old filter, so only a real change marks the texture, and |= keeps a
    // mark already set.
    m_Gpu.outdated |= std::exchange(m_Filter, filter) != filter;
}

void Texture::SetWrap(TextureWrap wrap) {
    m_Gpu.outdated |= std::exchange(m_Wrap, wrap) != wrap;
}

}  // namespace Engine
