#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 strings. Lengths and positions count UTF-16 units; invalid bytes read as U+FFFD.
namespace Engine::Text {

int Length(std::string_view text);
/// The range is cut to the text, and a character that it would split is left out. A negative count means "the rest".
std::string Substring(std::string_view text, int start, int count = -1);
/// -1 when absent.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
std::string PadLeft(std::string_view text, int length, char padding = ' ');
std::string PadRight(std::string_view text, int length, char padding = ' ');

/// Whether the bytes are well-formed UTF-8: no stray, overlong or truncated sequence, and no surrogate.
bool IsValidUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// An empty text gives one empty piece, unless empty pieces are skipped.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty = false);
std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty = false);
/// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, bool skipEmpty = false);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These remove white space, the ideographic space included.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be the value, but for white space around it. A number out of range gives none.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<int64_t> ParseInt64(std::string_view text, int base = 10);
std::optional<uint64_t> ParseUInt64(std::string_view text, int base = 10);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

std::vector<uint8_t> ToBytes(std::string_view text);
std::string FromBytes(std::span<const uint8_t> bytes);
/// Lower case.
std::string ToHex(std::span<const uint8_t> bytes);
std::string ToBase64(std::span<const uint8_t> bytes);
std::string ToBase64(std::string_view bytes);
/// White space is ignored; anything else malformed gives none.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

}  // namespace Engine::Text
