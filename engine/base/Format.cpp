/*
 * Turns values into text for format patterns. Numbers first become a Decimal, and from then on
 * rounding and printing work on its digits, not on binary floating point. Print reads the
 * specifier as a standard letter or, failing that, as a picture; hexadecimal integers bypass this
 * and print raw bits. FormatList hands each brace place to FillPlace, which prints the chosen
 * argument through FormatArgument. Printers must round a Decimal before taking its sign, since
 * rounding to zero clears the sign.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

constexpr size_t kAbsent = std::string_view::npos;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest 64-bit value has 20 digits, so an integer printed at this precision is neither
// rounded nor given an exponent.
constexpr int kIntegerDigits = 20;
constexpr int kMaxWidth = 10'000;

/// A number as decimal digits, so that it rounds as it reads: 0.0005f is a half, whatever its bits say.
struct Decimal {
    // The value is 0.digits times ten to the power of point: "125" with point 1 is 1.25, and with
    // point -1 it is 0.0125.
    bool negative = false;
    /// No zeros at either end; empty for zero.
    std::string digits;
    /// How many of the digits stand before the point; may lie outside them.
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }
    std::string Sign() const { return negative ? "-" : ""; }

    // Zero keeps its point at 0; with the point at 2 it would print as 00.
    void Shift(int places) { point += digits.empty() ? 0 : places; }

    /// Keeps so many significant digits, rounding half away from zero.
    void Round(int count) {
        // The first dropped digit decides. Rounding up strips trailing nines and raises the digit
        // before them, since stripped places read as zero: "1996" cut to three digits becomes "2".
        // If nothing is left to raise, the result is a single 1 one place higher, so 99.9 at two
        // digits gives "1" with point 3.
        const bool up = At(count) >= '5';
        digits.resize(std::clamp(count, 0, Count()));
        digits.resize(digits.find_last_not_of(up ? '9' : '0') + 1);
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        } else if (digits.empty()) {
            *this = {};
        }
    }

    std::string Whole(int minDigits, bool grouped = false) const {
        std::string text;
        // Counts the places still to write, so a comma follows the digit at place 4, 7 and so on:
        // 12345 gives "12,345".
        for (int left = std::max(point, minDigits); left > 0; --left) {
            text += At(point - left);
            if (grouped && left > 1 && left % 3 == 1) {
                text += ',';
            }
        }
        return text;
    }

    /// The point and at least `minDigits` after it, or nothing.
    std::string Fraction(int minDigits) const {
        std::string text;
        // Writes every digit that is left, so callers round first. A negative point yields the
        // leading zeros: "5" with point -2 gives ".005".
        for (int i = point; i < std::max(point + minDigits, Count()); ++i) {
            text += At(i);
        }
        return text.empty() ? text : "." + text;
    }
};

Decimal FromInteger(uint64_t magnitude, bool negative) {
    Decimal number{negative, std::to_string(magnitude)};
    number.point = number.Count();
    number.Round(number.Count());
    return number;
}

// Needs a finite value and a precision of at least 2, because the digits are cut out around the
// point and exponent that to_chars writes. Decimal has its point before the first digit, hence the
// 1 added to the exponent. 0.0005f reads 5.000000e-04 and becomes "5" with point -3, which F3
// rounds to 0.001.
Decimal FromReal(double value, int precision) {
    char buffer[32];
    char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, precision - 1).ptr;
    const std::string_view text(buffer, end);  // d.ddde+xx
    const size_t exponent = text.find('e');
    Decimal number{value < 0, text[0] + std::string(text.substr(2, exponent - 2)),
                   *Text::ParseInt(text.substr(exponent + 1)) + 1};
    number.Round(precision);
    return number;
}

/// A letter with an optional count of digits, such as "D2".
struct StandardSpecifier {
    char letter;
    std::optional<int> digits;
};

// None means the text is to be read as a picture. More than two digits also lead there: "D12" is
// standard, "D123" is not.
std::optional<StandardSpecifier> ParseStandard(std::string_view specifier) {
    if (specifier.empty()) {
        return StandardSpecifier{'G', {}};
    }
    const char letter = Text::ToUpper(specifier)[0];
    if (specifier.size() > 3 || std::string_view("DXFNPG").find(letter) == kAbsent ||
        specifier.find_first_not_of("0123456789", 1) != kAbsent) {
        return std::nullopt;
    }
    return StandardSpecifier{letter, Text::ParseInt(specifier.substr(1))};
}

std::string PrintFixed(Decimal number, int decimals, bool grouped) {
    // Point plus decimals is the count of significant digits to keep. Rounding may move the point:
    // 9.996 to two decimals prints 10.00.
    number.Round(number.point + decimals);
    return number.Sign() + number.Whole(1, grouped) + number.Fraction(decimals);
}

std::string PrintGeneral(Decimal number, int precision) {
    number.Round(precision);
    // Taken after rounding, which can raise it. In exponent form the point moves behind the first
    // digit: 1234567 at three digits is 1.23E+06.
    const int exponent = number.point - 1;
    std::string suffix;
    if (exponent >= precision || exponent < -4) {
        number.point = 1;
        suffix = (exponent < 0 ? "E-" : "E+") + Text::PadLeft(std::to_string(std::abs(exponent)), 2, '0');
    }
    return number.Sign() + number.Whole(1) + number.Fraction(0) + suffix;
}

/// One section of a picture such as "+#,0.0%": a run of digit places, with literal text around it.
std::string PrintSection(Decimal number, std::string_view picture) {
    const size_t begin = std::min(picture.find_first_of("#0."), picture.size());
    const size_t end = std::min(picture.find_first_not_of("#0.,", begin), picture.size());
    const std::string_view places = picture.substr(begin, end - begin);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    // Whole places from the first 0 on are filled with zeros if need be: "#,0" requires one digit
    // and "0,000" four, commas not counted.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));

    number.Shift(Text::Contains(picture, "%") ? 2 : 0);
    number.Round(number.point + static_cast<int>(fraction.size()));
    // The sign goes before the leading text, so -5 under "$0" prints -$5.
    std::string text = number.Sign().append(picture.substr(0, begin));
    if (!places.empty()) {
        text += number.Whole(static_cast<int>(required.size() - std::ranges::count(required, ',')),
                             Text::Contains(whole, ","));
        // Decimals are required up to the last 0; a later # only allows a digit.
        text += number.Fraction(static_cast<int>(fraction.rfind('0') + 1));
    }
    text += picture.substr(end);
    std::erase_if(text, [](char c) { return c == '\\' || c == '\''; });
    return text;
}

/// Up to three sections: for positive numbers, negative ones and zero.
std::string PrintPicture(Decimal number, std::string_view picture) {
    const std::vector<std::string> sections = Text::Split(picture, ';');
    // A missing or empty section falls back to the first, which keeps the minus sign. The section
    // for negatives writes its own, so the sign is cleared; otherwise "+0;-0;0" would print -3 as
    // --3.
    const size_t wanted = number.digits.empty() ? 2 : number.negative ? 1 : 0;
    if (wanted >= sections.size() || sections[wanted].empty()) {
        return PrintSection(number, sections[0]);
    }
    number.negative = false;
    return PrintSection(number, sections[wanted]);
}

std::string Print(Decimal number, std::string_view specifier, int precision) {
    const auto standard = ParseStandard(specifier);
    if (!standard) {
        return PrintPicture(number, specifier);
    }
    switch (standard->letter) {
        case 'D':
            number.Round(number.point);
            return number.Sign() + number.Whole(std::max(standard->digits.value_or(1), 1));
        case 'F':
        case 'N': return PrintFixed(number, standard->digits.value_or(2), standard->letter == 'N');
        case 'P': number.Shift(2); return PrintFixed(number, standard->digits.value_or(2), true) + "%";
        // An unset count compares less than 0, so G and G0 both use the type's precision. X of a
        // real number also ends here.
        default: return PrintGeneral(number, standard->digits > 0 ? *standard->digits : precision);
    }
}

std::string PrintInteger(const Decimal& number, uint64_t bits, std::string_view specifier) {
    const auto standard = ParseStandard(specifier);
    if (!standard || standard->letter != 'X') {
        return Print(number, specifier, kIntegerDigits);
    }
    char buffer[16];
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr);
    const std::string text = Text::PadLeft(digits, standard->digits.value_or(1), '0');
    return specifier[0] == 'X' ? Text::ToUpper(text) : text;
}

std::string PrintReal(double value, std::string_view specifier, int precision) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    return Print(FromReal(value, precision), specifier, precision);
}

std::string PrintTuple(std::initializer_list<float> values, std::string_view specifier) {
    std::vector<std::string> pieces;
    for (const float value : values) {
        pieces.push_back(FormatValue(value, specifier.empty() ? "F2" : specifier));
    }
    return "(" + Text::Join(", ", pieces) + ")";
}

/// What stands between a pair of braces; none when it is malformed.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    // The colon is found first, so that a comma in the specifier, as in "0:#,0", is not taken for
    // a width.
    const size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = Text::ParseUInt64(head.substr(0, comma));
    const auto width = comma == kAbsent ? 0 : Text::ParseInt(head.substr(comma + 1));
    if (!index || *index >= arguments.size() || !width || *width > kMaxWidth || *width < -kMaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].Print(colon == kAbsent ? "" : place.substr(colon + 1));
    return *width == 0 ? text : *width > 0 ? Text::PadLeft(text, *width) : Text::PadRight(text, -*width);
}

}  // namespace

std::string FormatValue(int64_t value, std::string_view specifier, int bytes) {
    if (specifier.empty()) {
        return std::to_string(value);
    }
    const auto bits = static_cast<uint64_t>(value);
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude does not fit
    // the signed type. The mask keeps the bits of the value's own size, so a 4-byte -1 prints
    // FFFFFFFF under "X"; bytes must be 1 to 8.
    return PrintInteger(FromInteger(value < 0 ? 0 - bits : bits, value < 0), bits & UINT64_MAX >> (64 - 8 * bytes),
                        specifier);
}

std::string FormatValue(uint64_t value, std::string_view specifier) {
    return PrintInteger(FromInteger(value, false), value, specifier);
}

std::string FormatValue(float value, std::string_view specifier) {
    return PrintReal(value, specifier, kFloatDigits);
}

std::string FormatValue(double value, std::string_view specifier) {
    return PrintReal(value, specifier, kDoubleDigits);
}

std::string FormatValue(const Vector2& v, std::string_view specifier) {
    return PrintTuple({v.x, v.y}, specifier);
}

std::string FormatValue(const Vector3& v, std::string_view specifier) {
    return PrintTuple({v.x, v.y, v.z}, specifier);
}

std::string FormatValue(const Quaternion& q, std::string_view specifier) {
    return PrintTuple({q.x, q.y, q.z, q.w}, specifier);
}

std::string FormatValue(const Color& c, std::string_view specifier) {
    return PrintTuple({c.r, c.g, c.b, c.a}, specifier);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    if (arguments.empty()) {
        return std::string(pattern);
    }
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else {
            // A lone closing brace is treated like an opening one that is never closed: the
            // pattern comes back, and places already filled are discarded.
            const size_t close = c == '{' ? pattern.find('}', i) : kAbsent;
            const auto filled =
                close == kAbsent ? std::nullopt : FillPlace(pattern.substr(i + 1, close - i - 1), arguments);
            if (!filled) {
                return std::string(pattern);
            }
            text += *filled;
            i = close;
        }
    }
    return text;
}

}  // namespace Engine
