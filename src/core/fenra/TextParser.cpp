/*
 * Reads a text piece by piece by moving one position forward over a UTF-16 copy of it. setText
 * makes that copy and sets the bounds; until it runs the range is empty. The single-character
 * steps stop at the end of the range, while the look-ups by string run over the whole copy. Text
 * taken out is converted back to UTF-8 on return.
 */
#include "src/core/fenra/TextParser.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace Fenra {

using Engine::Text::FromUtf16;
using Engine::Text::ToUtf16;

namespace {

constexpr char16_t kQuote = u'"';

std::optional<std::string> UnlessEmpty(std::u16string_view text) {
    return text.empty() ? std::nullopt : std::optional(FromUtf16(text));
}

}  // namespace

void TextParser::setText(std::string_view text, int start, int length) {
    m_Text = ToUtf16(text);
    const int size = static_cast<int>(m_Text.size());
    m_Start = m_Current = start;
    m_End = length >= 1 ? std::min(start + length, size) : size;
}

void TextParser::skipSpace() {
    while (isSpace()) ++m_Current;
}

void TextParser::skipSpaceAndNewLine() {
    while (isSpace() || isNewLine()) ++m_Current;
}

void TextParser::skipNewLine() {
    while (isNewLine()) ++m_Current;
}

void TextParser::skipString(std::string_view prefix) {
    for (const char16_t expected : ToUtf16(prefix)) {
        // The end test is needed because ch() gives 0 there, which a zero character in the prefix
        // would match.
        if (isEndOfParsing() || ch() != expected) return;
        ++m_Current;
    }
}

int TextParser::find(std::string_view needle) const {
    // With start and position 3 in "abcabc", "c" is hit at index 5 and gives 2, while a miss gives
    // -4.
    const size_t index = m_Text.find(ToUtf16(needle), m_Current);
    return (index == std::u16string::npos ? -1 : static_cast<int>(index)) - m_Start;
}

std::string TextParser::peekText(int count) const {
    return FromUtf16(std::u16string_view(m_Text).substr(m_Current, count));
}

std::string TextParser::seekText(int count) {
    count = std::min(count, m_End - m_Current);
    if (count <= 0) return {};
    std::string result = peekText(count);
    m_Current += count;
    return result;
}

bool TextParser::SkipPast(char16_t delimiter) {
    while (!isEndOfParsing()) {
        if (m_Text[m_Current++] == delimiter) return true;
    }
    return false;
}

std::u16string_view TextParser::ReadBlock(char16_t startCh, char16_t endCh) {
    if (!SkipPast(startCh)) return {};
    const int first = m_Current;
    if (!SkipPast(endCh)) return {};
    // Leaves out the closing delimiter, which SkipPast has already passed. The view points into
    // m_Text, so it lasts only until the next setText.
    return std::u16string_view(m_Text).substr(first, m_Current - 1 - first);
}

std::optional<std::string> TextParser::block(char16_t startCh, char16_t endCh) {
    return UnlessEmpty(ReadBlock(startCh, endCh));
}

std::optional<std::string> TextParser::block(std::string_view startStr, std::string_view endStr) {
    const std::u16string_view text = m_Text;
    const std::u16string opening = ToUtf16(startStr);
    const std::u16string closing = ToUtf16(endStr);
    size_t first = text.find(opening, m_Current);
    if (first == text.npos) return std::nullopt;
    first += opening.size();
    const size_t last = text.find(closing, first);
    if (last == text.npos) return FromUtf16(text.substr(first));
    // May land beyond m_End, which isEndOfParsing still reports as the end. The position moves
    // even when the text between is empty and nothing is returned.
    m_Current = static_cast<int>(last + closing.size());
    return UnlessEmpty(text.substr(first, last - first));
}

std::string TextParser::peekLine() {
    const int position = m_Current;
    std::string result = seekLine();
    m_Current = position;
    return result;
}

std::string TextParser::seekLine() {
    std::u16string result;
    while (!isEndOfParsing() && !isNewLine()) {
        // ReadBlock takes this quote as its opening one, so a line break inside the quotes does
        // not end the line. It strips both quotes, hence they are added back.
        if (ch() == kQuote) {
            result += kQuote;
            result += ReadBlock(kQuote, kQuote);
            result += kQuote;
        } else {
            result += m_Text[m_Current++];
        }
    }
    skipNewLine();
    return FromUtf16(result);
}

}  // namespace Fenra
