// The stroke font of the match's banners: each glyph is a few polylines on a grid 4 wide and 6 high, y downward.
#include "pack/generators/StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "pack/generators/Numbers.h"

namespace Pack::StrokeFont {
namespace {

// Turns words into SVG markup made of stroked lines, with no font needed by the viewer. A word is
// measured in grid steps, its letters are looked up in a fixed table, and their polylines are
// joined into one path string that is painted twice, first as edge and then as face. The
// stand-alone picture and the group for another picture share these helpers and differ in how they
// choose scale, position and face colour. Measuring and drawing walk the word separately, so their
// spacing rules must stay equal.
struct Glyph {
    char letter;
    std::vector<Stroke> strokes;
};

const std::vector<Glyph>& Font() {
    // Built on the first call and kept until the program ends, so pointers into it stay valid.
    static const std::vector<Glyph> glyphs = {
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.8f, 3.9f}, {3.2f, 3.9f}}}},
        {'B', {{{0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}}}},
        {'C', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}},
        {'D', {{{0, 0}, {0, 6}, {2.5f, 6}, {4, 4.5f}, {4, 1.5f}, {2.5f, 0}, {0, 0}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
        {'G', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.5f}, {2.2f, 3.5f}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'I', {{{1, 0}, {3, 0}}, {{2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'J', {{{4, 0}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {0, 4}}, {{1.5f, 2.5f}, {4, 6}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'M', {{{0, 6}, {0, 0}, {2, 3.5f}, {4, 0}, {4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'P', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.5f}, {3, 3.5f}, {0, 3.5f}}}},
        {'Q', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}, {{2.6f, 4.6f}, {4.2f, 6.2f}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.5f}, {3, 3.5f}, {0, 3.5f}}, {{2, 3.5f}, {4, 6}}}},
        {'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'U', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}},
        {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {'W', {{{0, 0}, {1, 6}, {2, 2.5f}, {3, 6}, {4, 0}}}},
        {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
        {'Y', {{{0, 0}, {2, 3}}, {{4, 0}, {2, 3}, {2, 6}}}},
        {'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
        {'0', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'1', {{{1, 1}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'2', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}},
        {'3',
         {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1.5f, 3}},
          {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'4', {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}}},
        {'5', {{{4, 0}, {0, 0}, {0, 2.8f}, {3, 2.8f}, {4, 3.8f}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'6', {{{3.5f, 0}, {1.5f, 0}, {0, 1.5f}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}}},
        {'7', {{{0, 0}, {4, 0}, {1.5f, 6}}}},
        {'8',
         {{{1, 3},
           {0, 2},
           {0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 2},
           {3, 3},
           {1, 3},
           {0, 4},
           {0, 5},
           {1, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3}}}},
        {'9', {{{4, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 4.5f}, {2.5f, 6}, {0.5f, 6}}}},
        {'!', {{{2, 0}, {2, 4}}, {{2, 5.7f}, {2, 5.8f}}}},
        {'-', {{{0.8f, 3}, {3.2f, 3}}}},
        {'.', {{{2, 5.7f}, {2, 5.8f}}}},
    };
    return glyphs;
}

// Matches the exact character. Lower-case letters have no entry and give null, which callers must
// check.
const Glyph* FindGlyph(char letter) {
    for (const Glyph& glyph : Font()) {
        if (glyph.letter == letter) return &glyph;
    }
    return nullptr;
}

constexpr float kUnit = 18;       // pixels of one grid step
// A glyph is 4 steps wide, so 1.6 steps, or 28.8 pixels, lie between neighbours. Edges 36 wide can
// therefore run into each other, while faces 20 wide stay apart.
constexpr float kAdvance = 5.6f;  // grid steps from one letter to the next
constexpr float kSpace = 3.2f;    // grid steps of a space
constexpr float kMargin = 30;     // pixels around the word, for the outline and the slant
// The header spells the height out in plain numbers, 6 * 18 + 2 * 30 = 168; changing the unit or
// margin on one side alone stops the build here.
static_assert(kWordHeight == 6 * kUnit + 2 * kMargin);

std::string Num(float value) {
    return Pack::TrimmedNumber(value, 2);
}

}  // namespace

void AppendStrokes(std::string& path, const std::vector<Stroke>& strokes, float left, float top, float unit,
                   float steps) {
    for (const Stroke& stroke : strokes) {
        for (size_t i = 0; i < stroke.size(); ++i) {
            // "M" lifts the pen, so separate strokes are not joined. With `left` 30, `unit` 18 and
            // `steps` 5.6, a point at x = 0 lands at 130.8. The trailing space lets the next
            // stroke or glyph be appended directly.
            path += (i == 0 ? "M" : "L") + Num(left + (steps + stroke[i].x) * unit) + " " +
                    Num(top + stroke[i].y * unit) + " ";
        }
    }
}

namespace {

/// Grid steps from the first letter's left to the last one's right.
float Steps(std::string_view word) {
    float steps = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        // The last character, if a letter, counts its bare width of 4 without the gap: "GO 7"
        // gives 5.6 + 5.6 + 3.2 + 4 = 18.4. An empty word gives 0.
        steps += word[i] == ' ' ? kSpace : (i + 1 < word.size() ? kAdvance : 4);
    }
    return steps;
}

/// The word's strokes as one SVG path, with the first letter's grid at (`left`, `top`).
std::string WordPath(std::string_view word, float left, float top, float unit) {
    std::string path;
    float x = 0;
    for (const char letter : word) {
        if (letter == ' ') {
            x += kSpace;
            continue;
        }
        if (const Glyph* glyph = FindGlyph(letter)) AppendStrokes(path, glyph->strokes, left, top, unit, x);
        // A character without a glyph still advances, leaving a gap as wide as `Steps` counted for
        // it.
        x += kAdvance;
    }
    return path;
}

/// The two strokes of a lettering: the edge under the face.
std::string EdgeAndFace(const std::string& path, const std::string& edge, float edgeWidth, const std::string& face,
                        float faceWidth) {
    std::string paths;
    // The order is the paint order: the whole word's edge goes down before any face, so one
    // letter's edge cannot cover its neighbour's face.
    for (const auto& [colour, width] : {std::pair{edge, edgeWidth}, std::pair{face, faceWidth}}) {
        paths += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
                 "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    }
    return paths;
}

}  // namespace

float WordWidth(std::string_view word) {
    // The last term, 19.44 pixels, is room for the slant: 0.18 is just over the tangent of 10
    // degrees. "HI" is 9.6 steps: 172.8 + 60 + 19.44, rounded up to 253.
    return std::ceil(Steps(word) * kUnit + 2 * kMargin + 6 * kUnit * 0.18f);
}

float FitHeight(std::string_view word, float height, float maxWidth) {
    // The picture scales as a whole: "HI" at height 84 is 126.5 wide, so a `maxWidth` of 100
    // brings the height down to about 66.4.
    const float width = height * WordWidth(word) / kWordHeight;
    return width > maxWidth ? height * maxWidth / width : height;
}

std::string WordSvg(std::string_view word, const Palette& palette) {
    const float width = WordWidth(word);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" +
                      Num(kWordHeight) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(kWordHeight) + "\">";
    // The gradient spans the bounding box of the path it paints. All letters are in one path, so
    // they share a single run of colour.
    svg += "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    svg += std::string("<stop offset=\"0\" stop-color=\"") + palette.top + "\"/>";
    svg += std::string("<stop offset=\"1\" stop-color=\"") + palette.bottom + "\"/>";
    svg += "</linearGradient></defs>";
    // The slant leans the letters forward about their baseline.
    svg += "<g transform=\"translate(" + Num(6 * kUnit * 0.18f) + " 0) skewX(-10)\">";
    // The skew moves points left in proportion to their y, and the translation moves everything
    // right by 19.44: the letters' tops, at y = 30, end about 14 pixels right and their feet, at y
    // = 138, about 5 left.
    svg += EdgeAndFace(WordPath(word, kMargin, kMargin, kUnit), palette.edge, 36, "url(#g)", 20);
    svg += "</g></svg>";
    return svg;
}

std::string WordGroup(std::string_view word, const char* face, const char* edge, float x, float y, float width,
                      float height) {
    const float steps = Steps(word);
    // The edge reaches one grid step beyond the strokes on every side; the slant leans the top a little further.
    const float unit = std::min(height / 8, width / (steps + 6 * 0.18f + 2));
    // Half the word's width and half of the six steps of height are taken off, which centres the
    // unslanted grid on (`x`, `y`).
    const std::string path = WordPath(word, x - steps * unit / 2, y - 3 * unit, unit);
    // Skewing works about the origin, so the centre is moved there and back and stays in place.
    // The widths keep the 36 to 20 ratio of `WordSvg`: a unit of 10 gives an edge of 20 and a face
    // of about 11.1.
    return "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") skewX(-10) translate(" + Num(-x) + " " + Num(-y) +
           ")\">" + EdgeAndFace(path, edge, unit * 2, face, unit * 20 / 18) + "</g>";
}

}  // namespace Pack::StrokeFont
