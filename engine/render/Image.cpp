#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/render/SdlLibrary.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void CheckSize(int64_t width, int64_t height) {
    if (width < 0 || height < 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        throw std::runtime_error("a picture cannot be " + std::to_string(width) + " x " + std::to_string(height));
    }
}

Stream ReadFrom(const void* data, size_t size) {
    Stream stream(SDL_RWFromConstMem(data, static_cast<int>(size)), &SDL_RWclose);
    if (!stream) {
        throw std::runtime_error("the picture is empty");
    }
    return stream;
}

Image FromSurface(SDL_Surface* loaded) {
    const Surface original(loaded, &SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       &SDL_FreeSurface);
    if (!rgba) {
        Fail("cannot read the picture");
    }
    Image image(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(&image.At(0, rgba->h - 1 - row), source, rgba->w * sizeof(Color32));
    }
    return image;
}

/// Nothing when the bytes are not a PNG file's.
std::optional<Image::Size> PngSize(std::span<const uint8_t> bytes) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4 || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
        return std::nullopt;
    }
    const auto bigEndian = [&](size_t at) {
        return int64_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    CheckSize(bigEndian(kWidthAt), bigEndian(kHeightAt));
    return Image::Size{static_cast<int>(bigEndian(kWidthAt)), static_cast<int>(bigEndian(kHeightAt))};
}

// The image library's SVG rasteriser strokes the last dash of a dashed outline, when the outline ends inside a
// dash, from offsets that it never computed for that dash: it reads them from its own buffers as they were handed
// to it, so that dash came out as whatever the heap last held there, from a sliver to a line across the whole
// picture. While a drawing is rasterised, memory that the library takes on that thread is handed out zeroed, so the
// same drawing gives the same pixels every time (such a dash then narrows toward its middle, always alike); all
// else goes to the library's own allocator as before.
struct LibraryAllocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

LibraryAllocator g_Library;
/// The sizes of the blocks taken on this thread since rasterising began; none when it is not rasterising.
thread_local std::unordered_map<void*, size_t>* t_ZeroedBlocks = nullptr;

void* ZeroedMalloc(size_t size) {
    if (!t_ZeroedBlocks) {
        return g_Library.malloc(size);
    }
    void* block = g_Library.calloc(1, size);
    if (block) {
        (*t_ZeroedBlocks)[block] = size;
    }
    return block;
}

void* ZeroedCalloc(size_t count, size_t size) {
    void* block = g_Library.calloc(count, size);
    if (block && t_ZeroedBlocks) {
        (*t_ZeroedBlocks)[block] = count * size;  // calloc refuses a product that overflows
    }
    return block;
}

void* ZeroedRealloc(void* block, size_t size) {
    if (!t_ZeroedBlocks) {
        return g_Library.realloc(block, size);
    }
    // A block taken before rasterising began keeps whatever it holds; one taken since gets a zeroed tail.
    const auto known = block ? t_ZeroedBlocks->find(block) : t_ZeroedBlocks->end();
    if (block && known == t_ZeroedBlocks->end()) {
        return g_Library.realloc(block, size);
    }
    const size_t oldSize = block ? known->second : 0;
    void* moved = g_Library.realloc(block, size);
    if (!moved) {
        if (block && size == 0) {
            t_ZeroedBlocks->erase(block);  // freed, as a realloc to nothing may do
        }
        return nullptr;  // otherwise the old block stands, and is still known
    }
    if (block) {
        t_ZeroedBlocks->erase(block);
    }
    if (size > oldSize) {
        std::memset(static_cast<uint8_t*>(moved) + oldSize, 0, size - oldSize);
    }
    (*t_ZeroedBlocks)[moved] = size;
    return moved;
}

void ZeroedFree(void* block) {
    if (t_ZeroedBlocks && block) {
        t_ZeroedBlocks->erase(block);
    }
    g_Library.free(block);
}

/// Hands the image library zeroed memory on this thread for as long as it lives.
class ZeroedLibraryMemory {
public:
    ZeroedLibraryMemory() : m_Outer(t_ZeroedBlocks) { t_ZeroedBlocks = &m_Blocks; }
    ~ZeroedLibraryMemory() { t_ZeroedBlocks = m_Outer; }
    ZeroedLibraryMemory(const ZeroedLibraryMemory&) = delete;
    ZeroedLibraryMemory& operator=(const ZeroedLibraryMemory&) = delete;

private:
    std::unordered_map<void*, size_t> m_Blocks;
    std::unordered_map<void*, size_t>* m_Outer;
};

}  // namespace

void SdlLibrary::InstallMemoryFunctions(void (*get)(SDL_malloc_func*, SDL_calloc_func*, SDL_realloc_func*,
                                                    SDL_free_func*),
                                        int (*set)(SDL_malloc_func, SDL_calloc_func, SDL_realloc_func, SDL_free_func)) {
    // Forwarding to the allocator that was in place, so that a block taken outside rasterising is freed where it came
    // from.
    get(&g_Library.malloc, &g_Library.calloc, &g_Library.realloc, &g_Library.free);
    set(ZeroedMalloc, ZeroedCalloc, ZeroedRealloc, ZeroedFree);
}

Image::Image(int width, int height, Color32 fill) : m_Width(width), m_Height(height) {
    CheckSize(width, height);
    m_Pixels.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::Decode(std::span<const uint8_t> bytes) {
    const Stream stream = ReadFrom(bytes.data(), bytes.size());
    if (PngSize(bytes)) {
        return FromSurface(IMG_LoadPNG_RW(stream.get()));
    }
    if (IMG_isJPG(stream.get())) {
        return FromSurface(IMG_LoadJPG_RW(stream.get()));
    }
    throw std::runtime_error("the picture is neither PNG nor JPEG");
}

Image::Size Image::Measure(std::span<const uint8_t> bytes) {
    if (const auto size = PngSize(bytes)) {
        return *size;
    }
    const Image image = Decode(bytes);
    return {image.Width(), image.Height()};
}

Image Image::FromSvg(std::string_view svg, int width, int height) {
    CheckSize(width, height);
    const Stream stream = ReadFrom(svg.data(), svg.size());
    SDL_Surface* drawn = nullptr;
    {
        const ZeroedLibraryMemory zeroed;
        drawn = IMG_LoadSizedSVG_RW(stream.get(), width, height);
    }
    return FromSurface(drawn);
}

std::string Image::SvgRasteriser() {
    // Raised on each change to how this class drives the library that can move a pixel or a byte of the PNG.
    constexpr int kRevision = 2;
    const SDL_version* library = IMG_Linked_Version();
    return "SDL_image " + std::to_string(library->major) + "." + std::to_string(library->minor) + "." +
           std::to_string(library->patch) + ", revision " + std::to_string(kRevision);
}

std::vector<uint8_t> Image::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface || Empty()) {
        Fail("cannot encode the picture");
    }
    for (int row = 0; row < m_Height; ++row) {
        auto* target = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch;
        std::memcpy(target, &At(0, m_Height - 1 - row), m_Width * sizeof(Color32));
    }
    // Even noise grows by no more than a byte a row and a little framing.
    constexpr size_t kFraming = 4096;
    std::vector<uint8_t> bytes(m_Pixels.size() * (sizeof(Color32) + 1) + m_Height + kFraming);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        Fail("cannot encode the picture");
    }
    bytes.resize(SDL_RWtell(stream.get()));
    bytes.shrink_to_fit();
    return bytes;
}

void Image::SavePng(const std::filesystem::path& path) const {
    const std::vector<uint8_t> bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.m_Width, m_Width);
    const int top = std::min(y + source.m_Height, m_Height);
    for (int row = std::max(y, 0); row < top && left < right; ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Image Image::HalfSize() const {
    Image half(std::max(1, m_Width / 2), std::max(1, m_Height / 2));
    if (Empty()) return half;
    const auto mean = [](unsigned a, unsigned b, unsigned c, unsigned d) {
        return static_cast<uint8_t>((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < half.m_Height; ++y) {
        const int y0 = std::min(2 * y, m_Height - 1);
        const int y1 = std::min(2 * y + 1, m_Height - 1);
        for (int x = 0; x < half.m_Width; ++x) {
            const int x0 = std::min(2 * x, m_Width - 1);
            const int x1 = std::min(2 * x + 1, m_Width - 1);
            const Color32& a = At(x0, y0);
            const Color32& b = At(x1, y0);
            const Color32& c = At(x0, y1);
            const Color32& d = At(x1, y1);
            half.At(x, y) = Color32(mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                                    mean(a.a, b.a, c.a, d.a));
        }
    }
    return half;
}

void Image::MultiplyAlpha() {
    for (Color32& pixel : m_Pixels) {
        if (const unsigned alpha = pixel.a; alpha != 255) {
            pixel.r = static_cast<uint8_t>((pixel.r * alpha + 127) / 255);
            pixel.g = static_cast<uint8_t>((pixel.g * alpha + 127) / 255);
            pixel.b = static_cast<uint8_t>((pixel.b * alpha + 127) / 255);
        }
    }
}

}  // namespace Engine
