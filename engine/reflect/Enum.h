#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose members have names at run time:
///     NAMED_ENUM(Hand, int, Right, Left = 5, Default = Right)
/// A value is a number, an earlier member, or those joined by `<<`, `|`, `+` and `-`.
#define NAMED_ENUM(Name, Underlying, ...)                     \
    enum class Name : Underlying { __VA_ARGS__ };             \
    [[maybe_unused]] constexpr const char* EnumSource(Name) { \
        return #__VA_ARGS__;                                  \
    }

/// `NAMED_ENUM` inside a class.
#define NESTED_ENUM(Name, Underlying, ...)                           \
    enum class Name : Underlying { __VA_ARGS__ };                    \
    [[maybe_unused]] friend constexpr const char* EnumSource(Name) { \
        return #__VA_ARGS__;                                         \
    }

namespace Engine {

/// The members of one enumeration, in declaration order.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    /// `source` is the text between the braces of the declaration, and must outlive this object.
    explicit EnumInfo(const char* source);

    const std::vector<Member>& Members() const { return m_Members; }
    /// The first name declared for `value`, or its digits.
    std::string NameOf(int64_t value) const;
    bool IsNamed(int64_t value) const;
    /// The value of a name (matched exactly) or of digits.
    std::optional<int64_t> Parse(std::string_view text) const;

private:
    const Member* FindValue(int64_t value) const;
    int64_t Evaluate(std::string_view expression) const;

    std::vector<Member> m_Members;
    std::vector<Member> m_ByValue;
    std::vector<Member> m_ByName;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumSource(value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    [[clang::no_destroy]] static const EnumInfo info(EnumSource(E{}));
    return info;
}

/// The member's name; digits for a value, or an enumeration, that has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        return EnumInfoOf<E>().NameOf(static_cast<int64_t>(value));
    } else {
        return std::to_string(static_cast<int64_t>(value));
    }
}

template <NamedEnum E>
bool IsNamed(E value) {
    return EnumInfoOf<E>().IsNamed(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int64_t> value = EnumInfoOf<E>().Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member in declaration order, aliases included.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

}  // namespace Engine
