/*
 * Turns one stream of 32-bit numbers into floats, integers and points. The methods share the
 * state, so the order and number of draws affect what later calls return.
 */
#include "engine/math/Random.h"

#include <bit>

namespace Engine {

uint32_t RandomStream::NextBits() {
    auto& [a, b, c, d] = m_State;
    const uint32_t result = std::rotl(b * 5, 7) * 9;
    const uint32_t shifted = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 11);
    return result;
}

float RandomStream::Value() {
    return static_cast<float>(NextBits() >> 8) / 0xFFFFFF;
}

int RandomStream::Range(int min, int max) {
    if (min == max) {
        // Takes no number from the stream.
        return min;
    }
    const uint64_t span = Math::Abs(int64_t{max} - min);
    // Scales 32 bits to an offset from 0 to span - 1: with a span of 6, 0x80000000 gives 3.
    const auto offset = static_cast<int64_t>(NextBits() * span >> 32);
    return static_cast<int>(min < max ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    return Math::Clamp(min + (max - min) * Value(), Math::Min(min, max), Math::Max(min, max));
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre.
    return Vector2(Math::Cos(angle), Math::Sin(angle)) * Math::Sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * Math::Pow(Value(), 1.0f / 3.0f);
}

Vector3 RandomStream::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform z spreads the points
    // evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    const float radius = Math::Sqrt(1.0f - z * z);
    return {radius * Math::Cos(angle), radius * Math::Sin(angle), z};
}

RandomStream& Random::Stream() {
    static constinit RandomStream s_Stream;
    return s_Stream;
}

}  // namespace Engine
