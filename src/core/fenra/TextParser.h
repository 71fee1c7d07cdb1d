#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fenra {

/// A forward-reading tokenizer over a range of a text. Positions and lengths count UTF-16 code units; texts come in
/// and go out as UTF-8.
class TextParser {
public:
    TextParser() = default;
    explicit TextParser(std::string_view text) { setText(text); }

    /// Parses `length` characters from `start`, or up to the end of the text when `length` is below 1.
    void setText(std::string_view text, int start = 0, int length = -1);

    int pos() const { return m_Current; }
    /// A negative position moves to the end of the range.
    void SetPos(int position) { m_Current = position < 0 ? m_End : position; }
    /// The character at the position, or 0 at the end of the range.
    char16_t ch() const { return At(m_Current); }
    bool isEndOfParsing() const { return m_Current >= m_End; }
    int leftLength() const { return m_End - m_Current + m_Start; }
    bool isSpace() const { return ch() == u' ' || ch() == u'\t'; }
    bool isNewLine() const { return ch() == u'\n' || isCRnLF(); }
    bool isCRnLF() const { return ch() == u'\r' && At(m_Current + 1) == u'\n'; }
    /// The parser knows no comment syntax.
    bool enableCommentParsing() const { return false; }
    std::string line() { return peekLine(); }

    void skipSpace();
    void skipSpaceAndComment() { skipSpace(); }
    void skipSpaceAndNewLine();
    void skipSpaceNewLineAndComment() { skipSpaceAndNewLine(); }
    void skipNewLine();
    /// Moves past as much of `prefix` as matches, so a partial match is consumed.
    void skipString(std::string_view prefix);

    /// The next occurrence of `needle` relative to the start of the range; -1 minus that start when there is none.
    int find(std::string_view needle) const;
    std::string peekText(int count) const;
    std::string seekText(int count);
    /// The text between the next two delimiters, or nothing when it is empty. When a delimiter is missing the rest of
    /// the range is consumed.
    std::optional<std::string> block(char16_t startCh, char16_t endCh);
    /// As above, but searching the whole text. Without `endStr` the rest is returned and the position stays.
    std::optional<std::string> block(std::string_view startStr, std::string_view endStr);
    std::string peekLine();
    /// Reads a line, keeping double-quoted parts whole, and moves past all the line breaks that follow.
    std::string seekLine();

private:
    char16_t At(int index) const { return index >= 0 && index < m_End ? m_Text[index] : u'\0'; }
    bool SkipPast(char16_t delimiter);
    std::u16string_view ReadBlock(char16_t startCh, char16_t endCh);

    std::u16string m_Text;
    int m_Start = 0;
    int m_Current = 0;
    int m_End = 0;
};

}  // namespace Fenra
