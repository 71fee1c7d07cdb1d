/*
 * Scales lengths from a fixed debug screen to pixels, logs errors above a level, and decodes the
 * inside of a JSON string. Assertion reports through LE, and Y scales by SCREENRATE, while X takes
 * its own ratio from the width.
 */
#include "src/tools/D.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"

namespace Delin::D {
namespace {

namespace Text = Engine::Text;

// Paired by index with kEscaped: the letter n stands at 5 in both, so the two must keep the same
// order and length.
constexpr std::u16string_view kEscapes = u"\"/\\bfnrt";
constexpr std::u16string_view kEscaped = u"\"/\\\b\f\n\r\t";
constexpr size_t kHexDigits = 4;

}  // namespace

void LE(std::string_view text, int level) {
    if (level >= FilterLevel) {
        Engine::Log::Error(std::string(This_Header).append(text));
    }
}

void Assertion(bool condition, std::string_view text) {
    if (!condition) {
        // Passing FilterLevel itself means that a failed assertion always gets through LE's
        // filter.
        LE(text, FilterLevel);
    }
}

float X(float value) {
    // The width has its own ratio: on a screen 640 pixels wide, 10 units become 640 / 320 * 10 =
    // 20 pixels.
    return static_cast<float>(Engine::Screen::Width()) / FixScreenWidth * value;
}

float Y(float value) {
    return SCREENRATE() * value;
}

float SCREENRATE() {
    return static_cast<float>(Engine::Screen::Height()) / FixScreenHeight;
}

std::string parseString(std::string_view text) {
    // In UTF-16, so that two escaped surrogates join up to one character.
    const std::u16string input = Text::ToUtf16(text);
    std::u16string result;
    for (size_t i = 0; i < input.size() && input[i] != u'"'; ++i) {
        if (input[i] != u'\\') {
            result += input[i];
        } else if (++i == input.size()) {
            break;
        } else if (const size_t escape = kEscapes.find(input[i]); escape != std::u16string_view::npos) {
            result += kEscaped[escape];
        } else if (input[i] == u'u') {
            // All four digits must lie within the input; a cut-off escape ends the reading, and
            // what was read before it is kept.
            if (i + kHexDigits >= input.size()) {
                break;
            }
            if (const auto code = Text::ParseUInt64(Text::FromUtf16(input.substr(i + 1, kHexDigits)), 16)) {
                result += static_cast<char16_t>(*code);
            }
            // Skips the digits even where they did not parse; the loop's own step then leaves the
            // last one.
            i += kHexDigits;
        }
    }
    return Text::FromUtf16(result);
}

}  // namespace Delin::D
