/*
 * Builds, edits and samples curves made of time and value keys. The constructor and AddKey keep
 * the keys in ascending time, and Evaluate relies on that order to find the pair around a time,
 * which it blends as a cubic Hermite segment. Slopes come from the caller, MakeLinear or
 * SmoothKey.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/MathFunctions.h"

namespace Engine {
namespace {

float Slope(const CurveKey& a, const CurveKey& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys)) {
    const auto earlier = [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; };
    std::ranges::stable_sort(m_Keys, earlier);
}

Curve Curve::Constant(float value) {
    return {CurveKey{0.0f, value}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.MakeLinear();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay 0, so a curve from (0, 0) to (1, 1) has only reached 0.156 at time 0.25.
    return {CurveKey{startTime, startValue}, CurveKey{endTime, endValue}};
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) {
        return 0.0f;
    }
    const CurveKey& first = m_Keys.front();
    const CurveKey& last = m_Keys.back();
    // With keys at 0 and 2, time 2.5 becomes 0.5 under Loop and 1.5 under PingPong.
    if (m_Wrap != Wrap::Clamp) {
        const auto wrap = m_Wrap == Wrap::Loop ? Math::Repeat : Math::PingPong;
        time = first.time + wrap(time - first.time, last.time - first.time);
    }
    // Negated so that a NaN time also returns here instead of reaching the search.
    if (!(time > first.time)) {
        return first.value;
    }
    if (!(time < last.time)) {
        return last.value;
    }
    const CurveKey* after = &first + 1;
    // Stops by the last key at the latest, since its time is greater. Keys that share a time are
    // passed together, so the span below is above zero.
    while (after->time <= time) {
        ++after;
    }
    const CurveKey& a = after[-1];
    const CurveKey& b = *after;
    if (!Math::IsFinite(a.outTangent) || !Math::IsFinite(b.inTangent)) {
        return a.value;
    }
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1.0f - t;
    return a.value + (b.value - a.value) * t * t * (3.0f - 2.0f * t) +
           span * t * u * (a.outTangent * u - b.inTangent * t);
}

int Curve::AddKey(const CurveKey& key) {
    const auto place = std::ranges::lower_bound(m_Keys, key.time, {}, &CurveKey::time);
    if (place != m_Keys.end() && place->time == key.time) {
        return -1;
    }
    const int index = static_cast<int>(place - m_Keys.begin());
    m_Keys.insert(place, key);
    return index;
}

int Curve::AddKey(float time, float value) {
    const int index = AddKey(CurveKey{time, value});
    if (index >= 0) {
        // The neighbours' slopes depend on the new key, so they are replaced too.
        for (int i = std::max(index - 1, 0); i <= index + 1 && i < std::ssize(m_Keys); ++i) {
            SmoothKey(i);
        }
    }
    return index;
}

void Curve::MakeLinear() {
    for (size_t i = 1; i < m_Keys.size(); ++i) {
        m_Keys[i - 1].outTangent = m_Keys[i].inTangent = Slope(m_Keys[i - 1], m_Keys[i]);
    }
}

void Curve::SmoothKey(int index) {
    const int last = static_cast<int>(m_Keys.size()) - 1;
    CurveKey& key = m_Keys[index];
    // An end key stands in for its missing neighbour, and a lone key gets slope 0.
    key.inTangent = key.outTangent = Slope(m_Keys[std::max(index - 1, 0)], m_Keys[std::min(index + 1, last)]);
}

}  // namespace Engine
