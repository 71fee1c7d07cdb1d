#include "engine/widgets/text/TextLayout.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/widgets/text/Typeface.h"

namespace Engine {
namespace {

constexpr float kAscent = 0.88f;
constexpr float kLineGap = 0.35f;
constexpr float kWidthTolerance = 0.01f;
/// The least share of its width that a line keeps when its break moves back to the end of a phrase.
constexpr float kLeastFilledPhraseLine = 0.5f;

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー〜～…‥）」』】〕〉》］｝ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞ％,.:;?!)]}% ";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〔〈《［｛([{";

bool IsWordChar(char32_t code) {
    return code > U' ' && code < 0x250;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    return kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos && !(IsWordChar(before) && IsWordChar(after));
}

/// Marks that close a phrase of Japanese: after them a new one begins.
constexpr std::u32string_view kEndsPhrase = U"、。，．！？）」』】〕〉》］｝,.!?;:)]}";

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}

/// Whether a line may break here without cutting a phrase in two: after a space or a closing mark, before an opening
/// one, or where the kana that end a phrase (its particle or its verb's ending) meet the first kanji, katakana, digit
/// or letter of the next.
bool IsPhraseBreak(char32_t before, char32_t after) {
    if (before == U' ' || after == U' ') return true;
    if (kEndsPhrase.find(before) != std::u32string_view::npos) return true;
    if (kNeverEndsLine.find(after) != std::u32string_view::npos) return true;
    return IsHiragana(before) && !IsHiragana(after);
}

/// Breaks the text into lines of at most the format's width: at line feeds, where the Japanese rules and the ends of
/// Latin words allow, and with `betweenPhrases` where a break would cut a Japanese phrase in two, at the last place
/// between phrases that keeps the line at least half full; `moved` tells whether that moved a break.
std::vector<TextLine> BreakLines(const std::vector<StyledChar>& chars, const std::vector<float>& advances,
                                 const TextFormat& format, bool betweenPhrases, bool& moved) {
    std::vector<TextLine> lines;
    const auto addLine = [&](size_t begin, size_t end) {
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += advances[i];
        lines.push_back({begin, end, end > begin ? width - format.spacingX : 0});
    };
    size_t begin = 0;
    float pen = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].code == U'\n') {
            addLine(begin, i);
            begin = i + 1;
            pen = 0;
            continue;
        }
        pen += advances[i];
        const bool overflows = format.maxWidth > 0 && pen - format.spacingX > format.maxWidth + kWidthTolerance;
        if (!overflows || i == begin || chars[i].code == U' ') continue;

        size_t next = i;
        while (next > begin && !CanBreakBetween(chars[next - 1].code, chars[next].code)) --next;
        if (next == begin) next = i;  // one word wider than the line
        if (betweenPhrases && next > begin && !IsPhraseBreak(chars[next - 1].code, chars[next].code)) {
            float width = 0;
            for (size_t c = begin; c < next; ++c) width += advances[c];
            for (size_t p = next - 1; p > begin; --p) {
                width -= advances[p];
                if (width - format.spacingX < format.maxWidth * kLeastFilledPhraseLine) break;
                if (IsPhraseBreak(chars[p - 1].code, chars[p].code) &&
                    CanBreakBetween(chars[p - 1].code, chars[p].code)) {
                    next = p;
                    moved = true;
                    break;
                }
            }
        }
        size_t end = next;
        while (end > begin && chars[end - 1].code == U' ') --end;
        addLine(begin, end);
        begin = next;
        i = next - 1;
        pen = 0;
    }
    addLine(begin, chars.size());
    return lines;
}

/// The tags that are open at a point of the text.
class MarkupState {
public:
    /// False when `tag` is not markup.
    bool Apply(std::string_view tag, StyledText& text) {
        constexpr std::string_view kLink = "url=";
        if (tag == "-") {
            if (!m_Colors.empty()) m_Colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            m_Style.bold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            m_Style.underline = tag == "u";
        } else if (tag.starts_with(kLink)) {
            m_Style.link = static_cast<int>(text.links.size());
            text.links.emplace_back(tag.substr(kLink.size()));
        } else if (tag == "/url") {
            m_Style.link = -1;
        } else {
            return PushColor(tag);
        }
        return true;
    }

    StyledChar Style(char32_t code) const {
        StyledChar styled = m_Style;
        styled.code = code;
        if (!m_Colors.empty()) styled.rgba = m_Colors.back();
        return styled;
    }

private:
    bool PushColor(std::string_view hex) {
        uint32_t value = 0;
        const char* end = hex.data() + hex.size();
        if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, value, 16).ptr != end)
            return false;
        m_Colors.push_back(hex.size() == 6 ? value << 8 | 0xff : value);
        return true;
    }

    StyledChar m_Style;
    std::vector<uint32_t> m_Colors;
};

}  // namespace

StyledText ParseText(std::string_view text, bool markup) {
    const std::string valid = utf8::replace_invalid(std::string(text));
    StyledText result;
    MarkupState state;
    for (auto next = valid.begin(); next != valid.end();) {
        if (markup && *next == '[') {
            const auto close = std::find(next, valid.end(), ']');
            if (close != valid.end() && state.Apply(std::string_view(next + 1, close), result)) {
                next = close + 1;
                continue;
            }
        }
        const char32_t code = utf8::unchecked::next(next);
        if (code >= U' ' || code == U'\n') result.chars.push_back(state.Style(code));
    }
    return result;
}

TextLayout::TextLayout(const std::vector<StyledChar>& chars, const TextFormat& textFormat) : format(textFormat) {
    advances.reserve(chars.size());
    for (const StyledChar& c : chars) {
        Typeface* face = c.bold ? format.boldFace : format.face;
        advances.push_back(c.code == U'\n' ? 0 : face->Advance(c.code) * format.fontSize + format.spacingX);
    }
    bool moved = false;
    lines = BreakLines(chars, advances, format, true, moved);
    // Breaks between phrases that cost a line are not worth it: a box of a few lines would have to shrink its type.
    if (moved) {
        std::vector<TextLine> full = BreakLines(chars, advances, format, false, moved);
        if (full.size() < lines.size()) lines = std::move(full);
    }
}

int TextLayout::LinePitch() const {
    return std::max(1, static_cast<int>(std::lround(format.fontSize * (1 + kLineGap))) + format.spacingY);
}

int TextLayout::Ascent() const {
    return static_cast<int>(std::lround(format.fontSize * kAscent));
}

int TextLayout::Width() const {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return static_cast<int>(std::ceil(widest - kWidthTolerance));
}

int TextLayout::Height() const {
    return format.fontSize + std::max(0, static_cast<int>(lines.size()) - 1) * LinePitch();
}

int TextLayout::LinesWithin(int height) const {
    return 1 + std::max(0, height - format.fontSize) / LinePitch();
}

}  // namespace Engine
