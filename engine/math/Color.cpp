/*
 * Converts colours from hue, saturation and value, and to and from hexadecimal text.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Each channel is the same curve, shifted. Hue 1/3 at full saturation gives k = 1, 5 and
        // 3, so red and blue drop to 0 and green keeps the value.
        const float k = Math::Repeat(offset + hue * 6.0f, 6.0f);
        return value - value * saturation * Math::Clamp01(Math::Min(k, 4.0f - k));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Eight digits just fill the 32 bits. Parsing stops at a character that is no hex digit, short
    // of the end, and the text is refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return text.size() == 6 ? FromRgb(bits) : FromRgb(bits >> 8, (bits & 0xFF) / 255.0f);
}

std::string Color::ToHex(bool withAlpha) const {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        const uint8_t byte = Color32::ToByte((*this)[i]);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace Engine
