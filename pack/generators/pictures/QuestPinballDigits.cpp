// The number sheet of the pinball panels: ten digits in cells of 102 x 109 pixels on a 512 x 512 picture, which the
// panels cut with their texture offset. The picture's bottom-left corner is the texture's origin, so the first row of
// cells (0 to 4) lies along the bottom edge and the second (5 to 9) along the top. Each digit is a few thick strokes
// of white inside a dark outline, so that it reads on any panel colour. The digits are drawn for these cells, apart
// from the banner font's, and keep a table of their own on its grid.
#include <array>
#include <string>
#include <vector>

#include "pack/Generator.h"
#include "pack/generators/StrokeFont.h"

namespace {

constexpr float kSheet = 512;
constexpr float kCellWidth = 102;
constexpr float kCellHeight = 109;
constexpr int kPerRow = 5;

using Pack::StrokeFont::Stroke;

/// The digits on a grid 4 wide and 6 high, y downward.
const std::array<std::vector<Stroke>, 10>& Digits() {
    static const std::array<std::vector<Stroke>, 10> digits = {{
        {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}},
        {{{1, 1}, {2.2f, 0}, {2.2f, 6}}, {{1, 6}, {3.4f, 6}}},
        {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2f}, {0, 6}, {4, 6}}},
        {{{0, 0.6f}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1.6f, 3}},
         {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5.4f}}},
        {{{3, 6}, {3, 0}, {0, 4.2f}, {4, 4.2f}}},
        {{{4, 0}, {0.4f, 0}, {0.2f, 2.6f}, {3, 2.6f}, {4, 3.6f}, {4, 5}, {3, 6}, {1, 6}, {0, 5.2f}}},
        {{{3.6f, 0.4f},
          {3, 0},
          {1, 0},
          {0, 1},
          {0, 5},
          {1, 6},
          {3, 6},
          {4, 5},
          {4, 3.6f},
          {3, 2.8f},
          {1, 2.8f},
          {0, 3.6f}}},
        {{{0, 0}, {4, 0}, {1.6f, 6}}},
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
          {3, 3}}},
        {{{0.4f, 5.6f},
          {1, 6},
          {3, 6},
          {4, 5},
          {4, 1},
          {3, 0},
          {1, 0},
          {0, 1},
          {0, 2.4f},
          {1, 3.2f},
          {3, 3.2f},
          {4, 2.4f}}},
    }};
    return digits;
}

std::string SheetSvg() {
    // A grid step of 13 pixels makes a digit 52 x 78, centred in its cell with room for the outline.
    constexpr float kUnit = 13;
    std::string path;
    for (int digit = 0; digit < 10; ++digit) {
        const int column = digit % kPerRow;
        const float top = digit < kPerRow ? kSheet - kCellHeight : 0;
        const float left = static_cast<float>(column) * kCellWidth + (kCellWidth - 4 * kUnit) / 2;
        const float upper = top + (kCellHeight - 6 * kUnit) / 2;
        Pack::StrokeFont::AppendStrokes(path, Digits()[static_cast<size_t>(digit)], left, upper, kUnit);
    }
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">";
    svg += "<path d=\"" + path +
           "\" fill=\"none\" stroke=\"#1b2440\" stroke-width=\"22\" stroke-linecap=\"round\" "
           "stroke-linejoin=\"round\"/>";
    svg += "<path d=\"" + path +
           "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"11\" stroke-linecap=\"round\" "
           "stroke-linejoin=\"round\"/>";
    svg += "</svg>";
    return svg;
}

}  // namespace

static Pack::Generator s_QuestPinballDigits{"QuestPinballDigits", [](Pack::Output& output) {
                                                output.AddSvg(
                                                    "bundles/InGame/Models/Quest/Minigame/Pinball/Templates/"
                                                    "pinball_digits",
                                                    SheetSvg());
                                            }};
