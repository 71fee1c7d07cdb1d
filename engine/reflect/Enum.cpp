/*
 * Turns the text between an enumeration's braces into tables of names and values, and looks
 * members up in both directions. The constructor evaluates the entries in order, since an
 * initializer may name an earlier member, and then makes the two sorted copies on which the binary
 * searches rely. The names are views into the source text, not copies.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// Only spaces are stripped, which suffices for declarations because the `#` operator turns
// whitespace between tokens into single spaces. Blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// A decimal or hexadecimal literal, with digit separators and suffixes.
std::optional<int64_t> ParseLiteral(std::string_view text) {
    // `#__VA_ARGS__` does not expand macros, so these limits arrive as names and not as numbers.
    if (text == "INT32_MIN" || text == "INT_MIN") {
        return std::numeric_limits<int32_t>::min();
    }
    if (text == "INT32_MAX" || text == "INT_MAX") {
        return std::numeric_limits<int32_t>::max();
    }
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    std::string digits(text.substr(isHex ? 2 : 0));
    std::erase(digits, '\'');
    // `10UL` becomes `10`. Neither letter is a hexadecimal digit, so no digit is lost. If nothing
    // but suffix letters is left, `npos + 1` is 0, all is erased and the parse below fails, which
    // leaves the text to be looked up as a name.
    digits.erase(digits.find_last_not_of("uUlL") + 1);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, isHex ? 16 : 10);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // Wraps above the signed range: 0xFFFFFFFFFFFFFFFF becomes -1.
    return static_cast<int64_t>(value);
}

}  // namespace

EnumInfo::EnumInfo(const char* source) {
    int64_t next = 0;
    for (std::string_view rest = source; !Trimmed(rest).empty();) {
        const std::string_view entry = rest.substr(0, rest.find(','));
        // The last entry has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
        const size_t equals = entry.find('=');
        // `Right, Left = 5, Default = Right` gives 0, 5 and 0, and a member after those would get
        // 1.
        const int64_t value = equals == std::string_view::npos ? next : Evaluate(entry.substr(equals + 1));
        m_Members.push_back({Trimmed(entry.substr(0, equals)), value});
        next = value + 1;
    }
    m_ByValue = m_ByName = m_Members;
    // Stability keeps aliases in declaration order, so that the search for 0 in that example finds
    // `Right` and not `Default`.
    std::ranges::stable_sort(m_ByValue, {}, &Member::value);
    std::ranges::stable_sort(m_ByName, {}, &Member::name);
}

int64_t EnumInfo::Evaluate(std::string_view expression) const {
    expression = Trimmed(expression);
    constexpr size_t kNone = std::string_view::npos;
    // Splits at the loosest operator first, as C++ binds them: `1 << 2 + 1` is 1 << 3, or 8.
    // Taking the last occurrence groups from the left, so `7 - 2 - 1` is 5 - 1, or 4.
    if (const size_t at = expression.rfind('|'); at != kNone) {
        return Evaluate(expression.substr(0, at)) | Evaluate(expression.substr(at + 1));
    }
    if (const size_t at = expression.rfind("<<"); at != kNone) {
        return Evaluate(expression.substr(0, at)) << Evaluate(expression.substr(at + 2));
    }
    if (const size_t at = expression.find_last_of("+-"); at != kNone) {
        // A leading sign has nothing before it and counts from zero: `-3` is 0 - 3.
        const int64_t left = at == 0 ? 0 : Evaluate(expression.substr(0, at));
        const int64_t right = Evaluate(expression.substr(at + 1));
        return expression[at] == '+' ? left + right : left - right;
    }
    if (const std::optional<int64_t> literal = ParseLiteral(expression)) {
        return *literal;
    }
    // The member being evaluated is not in the list yet, so only those declared before it are
    // found.
    const auto earlier = std::ranges::find(m_Members, expression, &Member::name);
    if (earlier == m_Members.end()) {
        throw std::logic_error("a named enumeration cannot evaluate '" + std::string(expression) + "'");
    }
    return earlier->value;
}

const EnumInfo::Member* EnumInfo::FindValue(int64_t value) const {
    const auto found = std::ranges::lower_bound(m_ByValue, value, {}, &Member::value);
    return found != m_ByValue.end() && found->value == value ? &*found : nullptr;
}

std::string EnumInfo::NameOf(int64_t value) const {
    const Member* member = FindValue(value);
    return member ? std::string(member->name) : std::to_string(value);
}

bool EnumInfo::IsNamed(int64_t value) const {
    return FindValue(value) != nullptr;
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
    const auto found = std::ranges::lower_bound(m_ByName, text, {}, &Member::name);
    if (found != m_ByName.end() && found->name == text) {
        return found->value;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits must fill the whole text: `5x` gives nothing, while `5` gives 5 even if no member
    // has that value.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace Engine
