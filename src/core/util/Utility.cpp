/*
 * Converts loosely typed values in two layers: the Convert functions take one value, and the Parse
 * functions look up a key in a record and convert what they find. Failed scalar conversions end in
 * Require, which puts the offending value into the exception. List conversions report a value that
 * is no list with an empty optional, yet a bad number inside a list still throws. The remaining
 * functions unescape text and round or format numbers; none of them keeps state.
 */
#include "src/core/util/Utility.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace Korvex::Utility {

namespace Text = Engine::Text;

namespace {

// `target` completes the sentence of the message, as in "'abc' is not a number".
template <class T>
T Require(const std::optional<T>& converted, const Value& value, std::string_view target) {
    if (!converted) throw std::invalid_argument(Engine::Format("'{0}' is not {1}", value.ToText(), target));
    return *converted;
}

// Both texts and numbers pass through int64_t before the narrowing. The range check comes ahead of
// the cast, so for uint32_t a -1 throws instead of wrapping to 4294967295.
template <class Integer>
Integer ConvertInteger(const Value& value) {
    if (value.IsNil()) return 0;
    std::optional<int64_t> number = value.IsString() ? Text::ParseInt64(value.Text()) : value.ToInt();
    if (number && !std::in_range<Integer>(*number)) number.reset();
    return static_cast<Integer>(Require(number, value, "an integer in range"));
}

// Nil is no array, so here it gives an empty optional and not the zero of the scalar conversions.
// If `convert` throws for one element, the whole list is lost.
template <class T>
std::optional<std::vector<T>> ConvertList(const Value& value, T (*convert)(const Value&)) {
    if (!value.IsArray()) return std::nullopt;
    std::vector<T> list;
    list.reserve(value.Size());
    for (const Value& item : value.Items()) list.push_back(convert(item));
    return list;
}

// Numbers are not turned into text; anything but a string gives nothing.
std::optional<std::string> AsText(const Value& value) {
    return value.IsString() ? std::optional(value.Text()) : std::nullopt;
}

// Returns the address of the argument itself, so the result is valid only as long as the value it
// was taken from.
const Value* AsRecord(const Value& value) {
    return value.IsMap() ? &value : nullptr;
}

/// Takes the escape that follows a backslash off the front of `rest`.
char16_t TakeEscape(std::u16string_view& rest) {
    // The two strings run in parallel: the letter at an index stands for the control character at
    // the same index, so 'n' at 4 gives the newline at 4. Keep them aligned when adding one.
    constexpr std::u16string_view kLetters = u"abefnrtv";
    constexpr std::u16string_view kControls = u"\a\b\x1b\f\n\r\t\v";

    const char16_t first = rest.front();
    rest.remove_prefix(1);
    if (const size_t index = kLetters.find(first); index != kLetters.npos) return kControls[index];
    if (first == u'u' || first == u'x') {
        const size_t digits = first == u'u' ? 4 : 2;
        const std::optional<int> code = Text::ParseInt(Text::FromUtf16(rest.substr(0, digits)), 16);
        if (rest.size() < digits || !code) throw std::invalid_argument("Malformed hexadecimal escape");
        rest.remove_prefix(digits);
        return static_cast<char16_t>(*code);
    }
    const auto isOctal = [](char16_t digit) { return digit >= u'0' && digit <= u'7'; };
    // Other characters stand for themselves, which covers an escaped backslash or dot as well as
    // the digits 8 and 9.
    if (!isOctal(first)) return first;
    int code = first - u'0';
    // Takes at most three octal digits including the first: "\101" gives 1, then 8, then 65, which
    // is 'A'. A fourth digit stays in `rest` as ordinary text.
    for (int count = 1; count < 3 && !rest.empty() && isOctal(rest.front()); ++count, rest.remove_prefix(1)) {
        code = code * 8 + (rest.front() - u'0');
    }
    return static_cast<char16_t>(code);
}

}  // namespace

int ConvertInt(const Value& value) {
    return ConvertInteger<int>(value);
}

int64_t ConvertLong(const Value& value) {
    return ConvertInteger<int64_t>(value);
}

float ConvertFloat(const Value& value) {
    return value.IsNil() ? 0 : static_cast<float>(Require(value.ToDouble(), value, "a number"));
}

bool ConvertBoolean(const Value& value) {
    if (value.IsNil()) return false;
    // Numbers are handled before the flag conversion, so any nonzero number counts as true, 0.5
    // included.
    if (value.IsNumber()) return value.ToDouble() != 0;
    return Require(value.IsString() ? Text::ParseBool(value.Text()) : value.ToBool(), value, "a flag");
}

std::optional<std::vector<int>> ConvertListInt(const Value& value) {
    return ConvertList(value, ConvertInt);
}

std::optional<std::vector<int64_t>> ConvertListLong(const Value& value) {
    return ConvertList(value, ConvertLong);
}

std::optional<TextList> ConvertListString(const Value& value) {
    // An element that is not a text keeps its place as an empty optional, so indices still match
    // the source list.
    return ConvertList(value, AsText);
}

std::vector<std::string> ConvertArrayString(std::string_view text) {
    return Text::Split(text, ',');
}

std::optional<std::string> ParseString(const Value& dic, std::string_view paramName) {
    const Value* value = dic.Find(paramName);
    return value ? AsText(*value) : std::string();
}

int ParseInt(const Value& dic, std::string_view paramName, int defaultValue) {
    // `Find` tells a missing key from one that holds nil, which decides between `defaultValue` and
    // 0.
    const Value* value = dic.Find(paramName);
    return value ? ConvertInt(*value) : defaultValue;
}

uint32_t ParseUint(const Value& dic, std::string_view paramName) {
    return ConvertInteger<uint32_t>(dic[paramName]);
}

int64_t ParseLong(const Value& dic, std::string_view paramName) {
    return ConvertLong(dic[paramName]);
}

float ParseFloat(const Value& dic, std::string_view paramName) {
    return ConvertFloat(dic[paramName]);
}

bool ParseBoolean(const Value& dic, std::string_view paramName) {
    return ConvertBoolean(dic[paramName]);
}

Engine::DateTime ParseDateTime(const Value& dic, std::string_view paramName) {
    const Value& value = dic[paramName];
    // Nil becomes the smallest date instead of an error; a text that does not parse as a date
    // throws.
    return value.IsNil() ? Engine::DateTime::MinValue : Require(Engine::DateTime::Parse(value.Text()), value, "a date");
}

const Value* ParseDictionary(const Value& dic, std::string_view paramName) {
    return AsRecord(dic[paramName]);
}

std::optional<TextList> ParseListString(const Value& dic, std::string_view paramName) {
    return ConvertListString(dic[paramName]);
}

std::optional<std::vector<const Value*>> ParseListDictionary(const Value& dic, std::string_view paramName) {
    // Elements that are not records become null pointers, so check each one. The others point into
    // the source list, which must outlive the result.
    return ConvertList(dic[paramName], AsRecord);
}

std::optional<std::vector<int>> ParseListInt(const Value& dic, std::string_view paramName) {
    return ConvertListInt(dic[paramName]);
}

std::optional<std::vector<int64_t>> ParseListLong(const Value& dic, std::string_view paramName) {
    return ConvertListLong(dic[paramName]);
}

std::string Unescape(std::string_view text) {
    const std::u16string source = Text::ToUtf16(Text::Replace(text, "\\n", "\n"));
    std::u16string result;
    for (std::u16string_view rest = source; !rest.empty();) {
        const char16_t character = rest.front();
        rest.remove_prefix(1);
        // A lone backslash at the very end has nothing to escape and is kept as it is, which also
        // keeps TakeEscape from reading an empty view.
        result += character == u'\\' && !rest.empty() ? TakeEscape(rest) : character;
    }
    return Text::FromUtf16(result);
}

std::string FormatNumber(int64_t number) {
    return Engine::ToText(number, "#,0");
}

int64_t CeilToLong(double value) {
    return Engine::Math::ToInt64(std::ceil(value));
}

int64_t FloorToLong(double value) {
    return Engine::Math::ToInt64(std::floor(value));
}

int64_t RoundToLong(double value) {
    // `rint` follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives 4,
    // where `std::round` would give 3 and 4.
    return Engine::Math::ToInt64(std::rint(value));
}

double Lerp(double from, double to, float t) {
    // The clamp prevents extrapolation: from 10 to 20 with t = 1.5 gives 20, not 25.
    return from + (to - from) * Engine::Math::Clamp01(t);
}

}  // namespace Korvex::Utility
