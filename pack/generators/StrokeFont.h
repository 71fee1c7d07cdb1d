#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pack::StrokeFont {

/// The height in pixels of every word's picture: six grid steps of 18 pixels and a margin of 30 above and below, for
/// the outline and the slant.
inline constexpr float kWordHeight = 6 * 18 + 2 * 30;

/// A point of a glyph on its grid of 4 steps wide and 6 high, y downward.
struct Point {
    float x;
    float y;
};
/// One line of a glyph, drawn through its points in order.
using Stroke = std::vector<Point>;

/// Appends the strokes to an SVG path as a move to each stroke's first point and lines through the rest. A point lands
/// at `left + (steps + x) * unit` across and `top + y * unit` down, so `steps` moves a glyph along a line of them.
void AppendStrokes(std::string& path, const std::vector<Stroke>& strokes, float left, float top, float unit,
                   float steps = 0);

/// The colours of a word: its strokes run from `top` to `bottom`, inside an outline of `edge`.
struct Palette {
    const char* top;
    const char* bottom;
    const char* edge;
};

/// The width in pixels of a word's picture. The font has capitals, digits and a few signs; a space is narrower.
float WordWidth(std::string_view word);

/// The height in interface units at which a word of that height stays within `maxWidth`.
float FitHeight(std::string_view word, float height, float maxWidth);

/// A word in thick slanted strokes: a dark edge, then the colour running from top to bottom.
std::string WordSvg(std::string_view word, const Palette& palette);

/// The same word as a group of another picture, as large as fits in the box of `width` by `height` pixels centred on
/// (`x`, `y`), slanted about that centre: a dark `edge`, then the `face` in one colour.
std::string WordGroup(std::string_view word, const char* face, const char* edge, float x, float y, float width,
                      float height);

}  // namespace Pack::StrokeFont
