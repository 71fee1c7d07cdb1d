/*
 * Filters names one code point at a time: Clean decodes the text, drops what IsAllowed refuses and
 * encodes the rest again.
 */
#include "src/data/text/NameText.h"

#include "engine/base/Text.h"

namespace Korvex::NameText {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsInvisible(char32_t c) {
    // Overlaps IsWhiteSpace on tab and 0x85, but leaves out the plain space 0x20, so IsAllowed
    // needs both tests.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xFFFD;
}

bool IsAllowed(char32_t c) {
    // Surrogates, 0xD800 to 0xDFFF, are no characters by themselves. U+1F600 fails the first test,
    // being above 0xFFFF.
    return c <= 0xFFFF && !(c >= 0xD800 && c <= 0xDFFF) && !IsWhiteSpace(c) && !IsInvisible(c);
}

std::string Clean(std::string_view text) {
    std::u32string kept = Engine::Text::ToCodePoints(text);
    // Nothing takes the place of a dropped character, so "A B" becomes "AB", and a name of spaces
    // alone becomes empty.
    std::erase_if(kept, [](char32_t c) { return !IsAllowed(c); });
    return Engine::Text::FromCodePoints(kept);
}

}  // namespace Korvex::NameText
