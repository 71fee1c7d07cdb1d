#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/Enum.h"

namespace Engine {

struct Color;
struct Quaternion;
struct Vector2;
struct Vector3;

/// How Format prints each kind of value under a specifier. A class takes part by having `ToString(specifier)`,
/// `ToString()` or a FormatValue overload beside it.
std::string FormatValue(int64_t value, std::string_view specifier, int bytes = 8);
std::string FormatValue(uint64_t value, std::string_view specifier);
std::string FormatValue(float value, std::string_view specifier);
std::string FormatValue(double value, std::string_view specifier);
std::string FormatValue(const Vector2& value, std::string_view specifier);
std::string FormatValue(const Vector3& value, std::string_view specifier);
std::string FormatValue(const Quaternion& value, std::string_view specifier);
std::string FormatValue(const Color& value, std::string_view specifier);

/// One value as text: `ToText(0.3125f, "#.000")` is ".313". Booleans are "True" and "False", an enumerator is its
/// name (its number under any specifier) and an empty optional is "".
template <class T>
std::string ToText(const T& value, std::string_view specifier = {}) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return specifier.empty() ? std::string(EnumName(value))
                                 : ToText(+static_cast<std::underlying_type_t<T>>(value), specifier);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return FormatValue(static_cast<int64_t>(value), specifier, sizeof(T));
    } else if constexpr (std::is_integral_v<T>) {
        return FormatValue(static_cast<uint64_t>(value), specifier);
    } else if constexpr (requires { value.ToString(specifier); }) {
        return value.ToString(specifier);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? ToText(*value, specifier) : std::string();
    } else {
        return FormatValue(value, specifier);
    }
}

/// A value of any printable type, borrowed for the length of one call.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : m_Value(&value), m_Print([](const void* erased, std::string_view specifier) {
              return Engine::ToText(*static_cast<const T*>(erased), specifier);
          }) {}

    std::string Print(std::string_view specifier) const { return m_Print(m_Value, specifier); }

private:
    const void* m_Value;
    std::string (*m_Print)(const void*, std::string_view);
};

/// Format, with a list of arguments made at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the `{index[,width][:specifier]}` places of a run-time pattern; `{{` and `}}` are braces.
/// Numbers take D, X, F, N, P and G with a digit count, or a picture such as `#,0`, `#.000` or `+0;-0;0`. Decimals
/// round half away from zero. With no arguments, or a malformed pattern, the pattern comes back as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(pattern);
    } else {
        const FormatArgument list[] = {FormatArgument(arguments)...};
        return FormatList(pattern, list);
    }
}

}  // namespace Engine
