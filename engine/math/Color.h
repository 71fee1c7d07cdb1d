/*
 * Defines colours in two forms: Color with float channels for arithmetic, and Color32 with a byte
 * to each channel. They convert into each other implicitly; going to bytes clamps and rounds
 * through ToByte, which Color's own hex output uses as well. Color's arithmetic does not clamp, so
 * values may leave the range from 0 to 1 on the way.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathFunctions.h"

namespace Engine {

/// A colour with channels from 0 to 1. Transparent black by default.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    ENGINE_INLINE constexpr Color() = default;
    // Alpha is 1 when left out, whereas the default constructor leaves it at 0.
    ENGINE_INLINE constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1.0f) {
        // The shifts bind tighter than the masks, and the masks drop anything above the lowest 24
        // bits.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB", or "RRGGBBAA".
    std::string ToHex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) { return from + (to - from) * t; }
    // Holds t between 0 and 1, so the result never passes either end; LerpUnclamped goes beyond
    // them, as with t = 2.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    // Indexes 0 to 3 are r, g, b and a. There is no range check: any other index gives alpha too.
    constexpr float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    // The operators treat alpha like the other channels, so the sum of two opaque colours has an
    // alpha of 2.
    ENGINE_INLINE constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    ENGINE_INLINE constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    ENGINE_INLINE constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    ENGINE_INLINE constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, const Color& c) { return c * s; }
    constexpr Color& operator+=(const Color& c) { return *this = *this + c; }
    constexpr Color& operator*=(const Color& c) { return *this = *this * c; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The constants are only declared inside the struct, because Color is not a complete type there;
// their values have to follow its definition.
inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
// Not the pure mix of red and green, which would be 1, 1, 0.
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

/// A colour with a byte to a channel. Converts to and from Color.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    ENGINE_INLINE constexpr Color32() = default;
    ENGINE_INLINE constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Channels outside 0 to 1 are clamped, so this loses whatever lies beyond that range, along
    // with precision finer than a byte.
    constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    ENGINE_INLINE static constexpr uint8_t ToByte(float channel) {
        // Adding 0.5 rounds to the nearest byte, since the cast cuts off: 0.5 gives 127.5, then
        // 128. Anything above 1 gives 255. Negative values and NaN fail the comparison and give 0,
        // which keeps them away from a cast whose result would be undefined.
        return channel > 0.0f ? static_cast<uint8_t>(Math::Min(channel, 1.0f) * 255.0f + 0.5f) : 0;
    }
};

}  // namespace Engine
