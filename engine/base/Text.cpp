/*
 * Measures, cuts, searches, splits, parses and converts text, keeping no state between calls.
 * TakeCodePoint is the decoder behind lengths, positions and code points, so a malformed byte
 * counts alike in all of them. Searches and cuts turn positions into byte offsets with OffsetOf
 * and work on bytes; PositionOf turns a found offset back. The splitting functions share
 * SplitWhere, Replace is a Split and a Join, and the number parsers share ParseNumber.
 */
#include "engine/base/Text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace Engine::Text {
namespace {

constexpr size_t kAbsent = std::string_view::npos;
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Strings rather than chars, because the last two take two and three bytes in UTF-8.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

/// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    auto next = text.begin();
    // A UTF-8 character has at most four bytes, so the check looks no further. Only an error at
    // the very start matters: a later character may be cut off by this window.
    const auto end = next + std::min<size_t>(text.size(), 4);
    const bool valid = utf8::find_invalid(next, end) != next;
    const char32_t codePoint = valid ? utf8::unchecked::next(next) : kReplacement;
    // A bad sequence gives up one byte at a time, so callers' loops always advance. The truncated
    // pair E3 81 therefore reads as two replacement characters.
    text.remove_prefix(valid ? next - text.begin() : 1);
    return codePoint;
}

// Characters above U+FFFF take a surrogate pair in UTF-16.
int UnitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

/// The byte offset of a UTF-16 position. One inside a pair moves to the pair's end or start.
size_t OffsetOf(std::string_view text, int64_t position, bool roundUp) {
    // A negative position gives offset 0, and one past the end gives the size of the text. For
    // position 1 in a text that starts with a four-byte emoji, the count falls from 1 to -1:
    // rounding up gives offset 4, rounding down 0.
    std::string_view rest = text;
    while (position > 0 && !rest.empty()) {
        std::string_view after = rest;
        position -= UnitsOf(TakeCodePoint(after));
        if (position >= 0 || roundUp) {
            rest = after;
        }
    }
    return text.size() - rest.size();
}

int PositionOf(std::string_view text, size_t offset) {
    // Counts the units before the offset, so a match after one three-byte character is at position
    // 1.
    return offset == kAbsent ? -1 : Length(text.substr(0, offset));
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    for (;;) {
        const auto space = std::ranges::find_if(kSpaces, [&](std::string_view s) { return text.starts_with(s); });
        if (space == std::end(kSpaces)) {
            return text;
        }
        text.remove_prefix(space->size());
    }
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    for (;;) {
        const auto space = std::ranges::find_if(kSpaces, [&](std::string_view s) { return text.ends_with(s); });
        if (space == std::end(kSpaces)) {
            return text;
        }
        text.remove_suffix(space->size());
    }
}

// Bytes of multi-byte characters lie outside A to Z and pass through unchanged, whatever the
// locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `find` gives the byte offset of the next separator, or kAbsent, and `width` is the separator's
// size in bytes. "a,,b" gives "a", "" and "b", and a separator at the end leaves an empty last
// piece.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, size_t width, bool skipEmpty, Find find) {
    std::vector<std::string> pieces;
    for (;;) {
        // An empty separator would match at 0 and never advance, so the text stays whole.
        const size_t end = width == 0 ? kAbsent : find(text);
        const std::string_view piece = text.substr(0, end);
        if (!skipEmpty || !piece.empty()) {
            pieces.emplace_back(piece);
        }
        if (end == kAbsent) {
            return pieces;
        }
        text.remove_prefix(end + width);
    }
}

template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    text = WithoutLeadingSpace(WithoutTrailingSpace(text));
    // from_chars accepts no plus sign, so one is dropped. "+-5" keeps its plus and thus fails,
    // where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // Parsing must stop exactly at the end, so "12px" gives none. Empty text is an error of
    // from_chars itself.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

int Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += UnitsOf(TakeCodePoint(text));
    }
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    // The start rounds up and the end rounds down, which leaves out a pair cut at either side. A
    // negative start still uses up the count: start -2 with count 5 gives the first three units.
    const size_t begin = OffsetOf(text, start, true);
    // Added in 64 bits, as a large count would overflow an int.
    const size_t end = count < 0 ? text.size() : OffsetOf(text, int64_t{start} + count, false);
    // The end lies before the start when the range falls inside one pair.
    return end > begin ? std::string(text.substr(begin, end - begin)) : std::string();
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    return PositionOf(text, text.find(part, OffsetOf(text, start, true)));
}

std::string PadLeft(std::string_view text, int length, char padding) {
    // The length is in UTF-16 units, and a text already long enough is returned unpadded.
    return std::string(std::max(length - Length(text), 0), padding).append(text);
}

std::string PadRight(std::string_view text, int length, char padding) {
    return std::string(text).append(std::max(length - Length(text), 0), padding);
}

bool IsValidUtf8(std::string_view text) {
    // Most texts that content and the wire carry are plain ASCII, eight bytes of which are checked at a time; the
    // rest is checked from the first byte that is not, which starts a character.
    constexpr uint64_t kHighBits = 0x8080808080808080;
    size_t plain = 0;
    for (; plain + 8 <= text.size(); plain += 8) {
        uint64_t word = 0;
        // Copied because the bytes may not be aligned for a uint64_t. Byte order is irrelevant, as
        // the mask is the same for each byte.
        std::memcpy(&word, text.data() + plain, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    // Steps over the ASCII bytes left in the word that stopped the loop, or in a tail shorter than
    // eight.
    while (plain < text.size() && static_cast<unsigned char>(text[plain]) < 0x80) {
        ++plain;
    }
    return utf8::is_valid(text.begin() + static_cast<std::ptrdiff_t>(plain), text.end());
}

std::u16string ToUtf16(std::string_view text) {
    // The round trip puts U+FFFD in place of malformed bytes, since the unchecked conversion below
    // requires valid input.
    const std::string valid = FromCodePoints(ToCodePoints(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::u32string codePoints;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // D83D DE00 joins to 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. A surrogate without its
        // partner is kept here and becomes U+FFFD in FromCodePoints.
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        codePoints += codePoint;
    }
    return FromCodePoints(codePoints);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) {
        const bool valid = codePoint <= 0x10FFFF && !IsSurrogate(codePoint);
        utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(result));
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty) {
    return SplitWhere(text, separator.size(), skipEmpty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty) {
    return Split(text, std::string_view(&separator, 1), skipEmpty);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, bool skipEmpty) {
    return SplitWhere(text, 1, skipEmpty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left and not searched again: replacing "aa" by "b" in "aaa" gives
    // "ba". An empty `from` leaves the text unchanged.
    return Join(to, Split(text, from));
}

std::string Trim(std::string_view text) {
    return TrimStart(WithoutTrailingSpace(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    return std::string(WithoutTrailingSpace(text));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text, int base) {
    // from_chars knows no base prefix: in base 16 "ff" gives 255 and "0xff" none.
    return ParseNumber<int>(text, base);
}

std::optional<int64_t> ParseInt64(std::string_view text, int base) {
    return ParseNumber<int64_t>(text, base);
}

std::optional<uint64_t> ParseUInt64(std::string_view text, int base) {
    // A minus sign gives none, as from_chars takes it for signed types only.
    return ParseNumber<uint64_t>(text, base);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::vector<uint8_t> ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string FromBytes(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string ToBase64(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(bytes.size() - i, 3);
        // Missing bytes count as zero, so the digits can be cut from the top of 24 bits.
        const uint32_t group = bytes[i] << 16 | (count > 1 ? bytes[i + 1] << 8 : 0) | (count > 2 ? bytes[i + 2] : 0);
        for (size_t digit = 0; digit < 4; ++digit) {
            // n bytes need n + 1 digits, and padding fills the rest: the single byte 4D gives
            // "TQ==".
            text += digit <= count ? kBase64Digits[group >> (18 - 6 * digit) & 0x3F] : '=';
        }
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    return ToBase64(ToBytes(bytes));
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
    std::string digits = Join("", SplitAny(text, " \t\r\n"));
    if (digits.size() % 4 != 0) {
        return std::nullopt;
    }
    // Removes at most two padding signs. Any other '=' fails the digit lookup below.
    digits.resize(digits.size() - (digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0));
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const size_t value = kBase64Digits.find(digit);
        if (value == kAbsent) {
            return std::nullopt;
        }
        // Old bits run off the top of the unsigned value; only the lowest bitCount bits are still
        // needed.
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // For "TQ==", 19 << 6 | 16 is 1232 in 12 bits, and shifting out the lowest 4 gives 77,
            // the byte 4D. Those 4 bits are only filling and are dropped.
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace Engine::Text
