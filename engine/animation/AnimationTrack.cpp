/*
 * Turns a track's definition into checked keys and samples them at a time in seconds. The
 * constructor settles the property first, because that fixes how many numbers a key must hold,
 * then reads the keys, and computes slopes last, when each key's neighbours are known. Sampling
 * changes nothing in the track and relies on keys whose times strictly rise.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

struct BuiltInProperty {
    std::string_view name;
    Property property;
    int width;
};

constexpr BuiltInProperty kBuiltInProperties[] = {
    {"position", Property::Position, 3}, {"rotation", Property::Rotation, 3},
    {"euler", Property::Rotation, 3},    {"scale", Property::Scale, 3},
    {"active", Property::Active, 1},     {"rootPosition", Property::RootPosition, 3},
    {"rootYaw", Property::RootYaw, 1},
};

Vector4 RotationOf(const Vector4& degrees) {
    const Quaternion q = Quaternion::Euler(degrees.XYZ());
    return {q.x, q.y, q.z, q.w};
}

/// The harmonic mean of the slopes on either side, and flat at a peak: such a spline stays between its keys.
Vector4 MonotoneSlope(const Vector4& before, const Vector4& after) {
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Slopes 2 and -1 have a negative product and give 0, as
    // does a flat side, so the sum is not divided by when it could be zero.
    Vector4 slope;
    for (int i = 0; i < 4; ++i) {
        const float product = before[i] * after[i];
        slope[i] = product > 0.0f ? 2.0f * product / (before[i] + after[i]) : 0.0f;
    }
    return slope;
}

}  // namespace

AnimationTrack::AnimationTrack(const TrackDefinition& definition, bool loop)
    : m_Path(definition.path), m_Blend(definition.blend) {
    try {
        if (definition.keys.empty()) {
            throw std::invalid_argument("has no keys");
        }
        m_Width = static_cast<int>(definition.keys.front().size()) - 1;
        ReadProperty(definition.property);
        m_Keys.reserve(definition.keys.size());
        for (const std::vector<float>& numbers : definition.keys) {
            ReadKey(numbers);
        }
    } catch (const std::invalid_argument& fault) {
        // The messages thrown above are only the ends of sentences; the start added here says
        // which track is at fault.
        throw std::invalid_argument(Format("track '{0}' of '{1}' {2}", definition.property, m_Path, fault.what()));
    }
    if (m_Blend == KeyBlend::Smooth) {
        ComputeSlopes(loop);
    }
}

void AnimationTrack::ReadProperty(const std::string& property) {
    const auto builtIn = std::ranges::find(kBuiltInProperties, property, &BuiltInProperty::name);
    if (builtIn != std::end(kBuiltInProperties)) {
        m_Property = builtIn->property;
        m_Width = builtIn->width;
        // Degrees are kept for "euler" and become a quaternion only after blending, so keys of 0
        // and 360 make a full turn. As "rotation" both are the same orientation, and nothing
        // moves.
        m_BlendsAngles = property == "euler";
        m_Blend = m_Property == Property::Active ? KeyBlend::Step : m_Blend;
        return;
    }
    const size_t dot = property.find('.');
    if (dot == std::string::npos) {
        throw std::invalid_argument("is not a known property");
    }
    m_ClassName = property.substr(0, dot);
    m_MemberName = property.substr(dot + 1);
    // A member key of six values is clamped to 4 here, and ReadKey then refuses it for its count.
    m_Width = std::clamp(m_Width, 1, 4);
}

void AnimationTrack::ReadKey(const std::vector<float>& numbers) {
    if (std::ssize(numbers) != m_Width + 1 ||
        !std::ranges::all_of(numbers, [](float n) { return Math::IsFinite(n); })) {
        throw std::invalid_argument(Format("needs a time and {0} finite number(s) in each key", m_Width));
    }
    Key key{numbers.front()};
    if (!m_Keys.empty() && key.time <= m_Keys.back().time) {
        throw std::invalid_argument(Format("has a key out of order at {0} s", key.time));
    }
    for (int i = 0; i < m_Width; ++i) {
        key.value[i] = numbers[i + 1];
    }
    if (m_Property == Property::Rotation && !m_BlendsAngles) {
        key.value = RotationOf(key.value);
        // A quaternion and its negative are the same rotation. Taking the sign nearer to the
        // previous key makes the blend go the short way round.
        key.value *= m_Keys.empty() ? 1.0f : Math::Sign(Vector4::Dot(key.value, m_Keys.back().value));
    }
    m_Keys.push_back(key);
}

void AnimationTrack::ComputeSlopes(bool loop) {
    const size_t last = m_Keys.size() - 1;
    const auto slopeAfter = [&](size_t i) {
        return (m_Keys[i + 1].value - m_Keys[i].value) / (m_Keys[i + 1].time - m_Keys[i].time);
    };
    for (size_t i = 1; i < last; ++i) {
        m_Keys[i].slope = MonotoneSlope(slopeAfter(i - 1), slopeAfter(i));
    }
    if (loop && last > 0) {
        // The last segment and the first meet where the clip wraps, so both end keys share one
        // slope made from those two.
        m_Keys.front().slope = m_Keys.back().slope = MonotoneSlope(slopeAfter(last - 1), slopeAfter(0));
    }
}

Vector4 AnimationTrack::Sample(float time) const {
    const Vector4 value = Interpolate(time);
    return m_BlendsAngles ? RotationOf(value) : m_Property == Property::Rotation ? value.Normalized() : value;
}

Vector4 AnimationTrack::Interpolate(float time) const {
    const Key* next = m_Keys.data();
    const Key& last = next[m_Keys.size() - 1];
    // Put as a negation so that a NaN time also ends here, with the first value.
    if (!(time > next->time)) {
        return next->value;
    }
    if (time >= last.time) {
        return last.value;
    }
    // Cannot run past the end, as the time is below the last key's. A time equal to a key's moves
    // on, so with step keys at 0, 1 and 2 a sample at 1 already gives the second value.
    while (next->time <= time) {
        ++next;
    }
    const Key& a = next[-1];
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    if (m_Blend == KeyBlend::Step) {
        return a.value;
    }
    if (m_Blend == KeyBlend::Linear) {
        return Vector4::LerpUnclamped(a.value, b.value, t);
    }
    const float u = 1.0f - t;
    return Vector4::LerpUnclamped(a.value, b.value, t * t * (3.0f - 2.0f * t)) +
           (a.slope * u - b.slope * t) * (span * t * u);
}

}  // namespace Engine
