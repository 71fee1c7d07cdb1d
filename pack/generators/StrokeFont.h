#pragma once

#include <string>
#include <string_view>

namespace Pack::StrokeFont {

/// The height in pixels of every word's picture: six grid steps of 18 pixels and a margin of 30 above and below, for
/// the outline and the slant.
inline constexpr float kWordHeight = 6 * 18 + 2 * 30;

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

}  // namespace Pack::StrokeFont
