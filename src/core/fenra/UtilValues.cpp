// The utility library's numbers, random draws, texts and places.
#include <utf8.h>

#include <array>
#include <charconv>
#include <locale>
#include <optional>
#include <regex>
#include <stdexcept>

#include "engine/assets/PackedContent.h"
#include "engine/base/DateTime.h"
#include "engine/base/Reset.h"
#include "engine/scene/Time.h"
#include "engine/storage/Directories.h"
#include "src/core/fenra/Util.h"

namespace Fenra::Util {

namespace {

/// The first code point of each run of ten decimal digits (Unicode category Nd) outside ASCII.
constexpr std::array<char32_t, 64> kDigitZeros = {
    0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,  0x0CE6,  0x0D66,  0x0DE6,
    0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,
    0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50,
    0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0, 0x1D7CE, 0x1D7D8,
};
/// The mathematical digits run on as five sets of ten from the last two entries above.
constexpr char32_t kMathDigitsEnd = 0x1D7FF;

/// Runs of non-spacing marks (Mn) that Japanese and European text use, and the connector punctuation (Pc).
constexpr std::array<std::pair<char32_t, char32_t>, 12> kOtherWordRanges = {{
    {0x0300, 0x036F},
    {0x0483, 0x0487},
    {0x0591, 0x05BD},
    {0x0610, 0x061A},
    {0x064B, 0x065F},
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x20D0, 0x20F0},
    {0x3099, 0x309A},
    {0x203F, 0x2040},
    {0xFE33, 0xFE34},
    {0xFE4D, 0xFE4F},
}};

// The last two entries of kDigitZeros have to stay last, since the first of them opens the
// mathematical range. The table is not sorted, so it is searched linearly: U+0663 matches the
// entry 0x0660, which covers up to 0x0669.
bool IsDecimalDigit(char32_t c) {
    if (c >= '0' && c <= '9') return true;
    if (c >= kDigitZeros[kDigitZeros.size() - 2] && c <= kMathDigitsEnd) return true;
    return std::ranges::any_of(kDigitZeros, [c](char32_t zero) { return c >= zero && c < zero + 10; });
}

bool IsWordCharacter(char32_t c) {
    if (c == '_' || c == 0x2054 || c == 0xFF3F || IsDecimalDigit(c)) return true;
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Built once and kept, which also keeps the facet reference below valid. The constructor
    // throws std::runtime_error on a system without this locale.
    static const std::locale unicode("C.UTF-8");
    const auto& classes = std::use_facet<std::ctype<wchar_t>>(unicode);
    if (classes.is(std::ctype_base::alpha, static_cast<wchar_t>(c))) return true;
    return std::ranges::any_of(kOtherWordRanges,
                               [c](const auto& range) { return c >= range.first && c <= range.second; });
}

/// Calls `each` with every code point of the text; a byte that starts no valid sequence counts as one of its own.
template <class Each>
void ForEachCodePoint(std::string_view text, Each each) {
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        const char* start = at;
        try {
            const auto code = static_cast<char32_t>(utf8::next(at, end));
            each(code, std::string_view(start, static_cast<size_t>(at - start)));
        } catch (const utf8::exception&) {
            // Stepping one byte from the saved start guarantees progress. The cut-off sequence E3
            // 81 gives two calls, one for each byte.
            at = start + 1;
            each(char32_t{0xFFFD}, std::string_view(start, 1));
        }
    }
}

std::optional<Engine::RandomStream>& SharedStream() {
    static constinit Engine::Resettable<std::optional<Engine::RandomStream>> stream;
    return *stream;
}

Engine::RandomStream& Shared() {
    std::optional<Engine::RandomStream>& stream = SharedStream();
    // Only an empty holder is seeded from the clock, so a stream put there by SetSeed stays.
    if (!stream) stream = NewClockSeededStream();
    return *stream;
}

}  // namespace

// stand must be positive, since the loop reaches size only by adding it. With a stand of 4, sizes
// 3 and 4 give 4 and size 5 gives 8; zero gives 4 as well.
int Align(int stand, int size) {
    if (size < stand) return stand;
    int aligned = 0;
    while (aligned < size) aligned += stand;
    return aligned;
}

// The limits apply to the wrapped angle: -30 becomes 330, so limits of 0 and 90 turn it into 90,
// not 0. An angle of 360 stays as it is. min must not exceed max, as std::clamp requires.
float ClampAngle(float angle, float min, float max) {
    while (angle < 0 || angle > 360) {
        if (angle < 0) angle += 360;
        if (angle > 360) angle -= 360;
    }
    return std::clamp(angle, min, max);
}

float ValueUpdate(float currentValue, float targetValue, float speed) {
    // The share of the gap closed is speed times the frame time: with 5 and 0.02, a value going
    // from 0 to 100 reaches 10, then 19. A share above 1 goes past the target.
    return (targetValue - currentValue) * speed * Engine::Time::Delta() + currentValue;
}

bool Contains(const Engine::Rect& rect, float x, float y) {
    return rect.XMin() <= x && x <= rect.XMax() && rect.YMin() <= y && y <= rect.YMax();
}

bool Contains(const Engine::Rect& rect, const Engine::Rect& target) {
    // This is no overlap test: for a rect from 0 to 10 on both axes, a target from -5 to 5 in x
    // and 5 to 15 in y overlaps it but gives false.
    return Contains(rect, target.XMin(), target.YMin()) || Contains(rect, target.XMax(), target.YMax());
}

Engine::Rect MergeRect(const Engine::Rect& a, const Engine::Rect& b) {
    return Engine::Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

void SetSeed(int seed) {
    SharedStream() = Engine::RandomStream(static_cast<uint32_t>(seed));
}

int Rand(int min, int max) {
    return Shared().Range(min, max);
}

Engine::RandomStream NewClockSeededStream() {
    // Shuffle takes a stream of its own from here, so SetSeed does not make its order repeatable.
    // Equal tick counts give equal seeds.
    return Engine::RandomStream(static_cast<uint64_t>(Engine::Time::Now().Ticks()));
}

std::vector<int> ShuffledArray(int start, int end) {
    std::vector<int> numbers;
    // An end below start gives an empty list. end must be less than the greatest int, because
    // number has to step past it.
    for (int number = start; number <= end; ++number) numbers.push_back(number);
    Shuffle(numbers);
    return numbers;
}

int HexToInt(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) throw std::invalid_argument("no hexadecimal digits");
    const std::string_view digits = text.substr(first, last - first + 1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is no hex digit and still reports success, so
    // the end is compared too. That is what rejects "12G4" and "0x1F".
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-' ||
        digits.front() == '+') {
        throw std::invalid_argument("not a 32-bit hexadecimal number: " + std::string(text));
    }
    return static_cast<int>(value);
}

std::string IntToHex(int value) {
    std::array<char, 16> digits{};
    // The unsigned cast gives a negative number its bit pattern, so -1 becomes FFFFFFFF. The value
    // 10 gives a single digit and is padded to 0A below.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<uint32_t>(value), 16).ptr;
    std::string text(digits.data(), end);
    for (char& digit : text) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    return text.size() < 2 ? "0" + text : text;
}

std::string FloatToHex(float value) {
    return IntToHex(Engine::Math::ToInt(value));
}

Engine::Color HexToColor(uint32_t value) {
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0F; };
    // Alpha sits in the top byte here but last in the text form: 0x80FF0000 is red with an alpha
    // of 128 / 255.
    return {channel(16), channel(8), channel(0), channel(24)};
}

Engine::Color HexToColor(std::string_view text) {
    std::string full(text);
    if (full.size() == 6) full += "ff";
    // A leading # makes the length wrong and so gives white, while a pair with no valid digits
    // throws from HexToInt.
    if (full.size() != 8) return {1, 1, 1, 1};
    const auto channel = [&full](int pair) {
        return static_cast<float>(HexToInt(std::string_view(full).substr(static_cast<size_t>(pair) * 2, 2))) / 255.0F;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Channels must lie between 0 and 1 to give two digits each: 0.5 becomes 127 and then 7F, but 2
// becomes 510 and then 1FE.
std::string ColorToHex(const Engine::Color& color) {
    return FloatToHex(color.r * 255) + FloatToHex(color.g * 255) + FloatToHex(color.b * 255) +
           FloatToHex(color.a * 255);
}

// Each letter, digit, mark or connector becomes "a" and each other character a space, apart from the few that the
// pattern names; the pattern then needs no knowledge of scripts.
bool IsValidEmail(std::string_view email) {
    std::string mapped;
    ForEachCodePoint(email, [&mapped](char32_t code, std::string_view) {
        if (IsWordCharacter(code)) {
            mapped += 'a';
        } else if (code == '-' || code == '+' || code == '.' || code == '\'' || code == '@') {
            // These are the separators the pattern names; one added there must be let through here
            // too, or it arrives as a space.
            mapped += static_cast<char>(code);
        } else {
            mapped += ' ';
        }
    });
    static const std::regex pattern(R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)");
    return std::regex_search(mapped, pattern);
}

std::string OnlyNumbers(std::string_view text) {
    std::string digits;
    ForEachCodePoint(text, [&digits](char32_t code, std::string_view bytes) {
        // Adds the original bytes, so a full-width digit stays full-width and the result may hold
        // more than ASCII.
        if (IsDecimalDigit(code)) digits += bytes;
    });
    return digits;
}

std::string AppLocatedUrl() {
    const std::string path = Engine::PackedContent::Directory().string();
    const size_t separator = path.find_last_of("/\\");
    // Cuts off the last path component: /opt/app/content gives /opt/app. A path with no separator
    // comes back unchanged.
    return separator == std::string::npos ? path : path.substr(0, separator);
}

std::string StoragePath() {
    return Engine::Directories::Data().string();
}

}  // namespace Fenra::Util
