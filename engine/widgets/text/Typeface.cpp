/*
 * Finds installed font files, opens them with FreeType, and measures and draws their glyphs. Named
 * and Standard share one open typeface per file name, while StandardOnThisThread keeps a separate
 * pair for each thread. Advance answers from a cache after the first request, and Rasterise draws
 * anew on each call.
 */
#include "engine/widgets/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
constexpr const char* kStandardRegular = "BIZUDPGothic-Regular.ttf";
constexpr const char* kStandardBold = "BIZUDPGothic-Bold.ttf";
// FreeType's stroker takes its radius in 64ths of a pixel: an outline of 1.5 becomes 96.
constexpr float kSubpixels = 64;

std::string FindInstalled(const std::string& fileName) {
    namespace fs = std::filesystem;
    for (const char* folder : kFontFolders) {
        std::error_code error;
        // Given an error code, a folder that does not exist yields an empty walk instead of an
        // exception, and the next folder is tried.
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    throw std::runtime_error("The font " + fileName + " is not installed");
}

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;

    ~Face() {
        FT_Stroker_Done(stroker);
        // Closing the library also closes the faces opened from it, so the face needs no call of
        // its own. The stroker has to go first, while the library still exists.
        FT_Done_FreeType(library);
    }
};

Typeface& Typeface::Named(const std::string& fileName) {
    static std::map<std::string, std::unique_ptr<Typeface>> s_Open;
    auto& typeface = s_Open[fileName];
    // If the search or the opening throws, the entry stays null and the next call tries again. The
    // map holds pointers, so references handed out stay valid as it grows.
    if (!typeface) typeface = std::make_unique<Typeface>(FindInstalled(fileName));
    return *typeface;
}

Typeface& Typeface::Standard(bool bold) {
    // The first call opens both weights, so it throws if either is missing, whichever was asked
    // for.
    static Typeface& s_Regular = Named(kStandardRegular);
    static Typeface& s_Bold = Named(kStandardBold);
    return bold ? s_Bold : s_Regular;
}

Typeface& Typeface::StandardOnThisThread(bool bold) {
    // The paths are searched for once and shared by all threads; only the open faces are per
    // thread.
    static const std::string s_RegularPath = FindInstalled(kStandardRegular);
    static const std::string s_BoldPath = FindInstalled(kStandardBold);
    thread_local std::unique_ptr<Typeface> t_Regular;
    thread_local std::unique_ptr<Typeface> t_Bold;
    std::unique_ptr<Typeface>& face = bold ? t_Bold : t_Regular;
    if (!face) face = std::make_unique<Typeface>(bold ? s_BoldPath : s_RegularPath);
    return *face;
}

Typeface::Typeface(const std::string& path) : m_Face(std::make_unique<Face>()) {
    // FreeType returns 0 for success, so the chain stops at the first failure. The throw then
    // destroys m_Face, which releases what was opened.
    if (FT_Init_FreeType(&m_Face->library) || FT_New_Face(m_Face->library, path.c_str(), 0, &m_Face->face) ||
        FT_Stroker_New(m_Face->library, &m_Face->stroker)) {
        throw std::runtime_error("Cannot read the font " + path);
    }
}

// Defined here because destroying the pointer needs the full definition of Face.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code) {
    auto [entry, isNew] = m_Face->advances.try_emplace(code, 0.f);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(m_Face->face, FT_Get_Char_Index(m_Face->face, code), FT_LOAD_NO_SCALE, &units);
        // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5. If
        // FreeType fails, 0 is cached.
        entry->second = static_cast<float>(units) / m_Face->face->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap Typeface::Rasterise(char32_t code, int size, float outline) {
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height. Any failure gives an empty bitmap.
    if (FT_Set_Pixel_Sizes(m_Face->face, 0, size) ||
        FT_Load_Char(m_Face->face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        FT_Get_Glyph(m_Face->face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(m_Face->stroker, static_cast<FT_Fixed>(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, filled, and frees the one before.
        FT_Glyph_StrokeBorder(&glyph, m_Face->stroker, false, true);
    }
    GlyphBitmap result;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        result.width = static_cast<int>(drawn->bitmap.width);
        result.height = static_cast<int>(drawn->bitmap.rows);
        result.left = drawn->left;
        result.top = drawn->top;
        result.coverage.resize(static_cast<size_t>(result.width) * result.height);
        for (int row = 0; row < result.height; ++row) {
            // Rows are copied one by one because the distance between them in FreeType's buffer
            // may differ from the width; the result is packed tightly.
            std::copy_n(drawn->bitmap.buffer + row * drawn->bitmap.pitch, result.width,
                        result.coverage.begin() + row * result.width);
        }
    }
    // The conversion replaces the glyph when it succeeds and leaves it when it fails, so there is
    // one glyph to free either way.
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace Engine
