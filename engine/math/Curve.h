#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// A point of a Curve, with the slopes on either side. An infinite slope holds the value until the next key.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

/// A cubic Hermite curve through keys ordered by time. With no keys it is 0 everywhere.
class Curve {
public:
    /// What the curve does outside its keys.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    /// Inserts a key in order and returns its index, or -1 when that time has one already.
    int AddKey(const CurveKey& key);
    /// As above, with slopes that join the key smoothly to its neighbours.
    int AddKey(float time, float value);
    /// Sets all slopes so that the curve runs straight from key to key.
    void MakeLinear();

    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    bool Empty() const { return m_Keys.empty(); }
    /// The time of the last key.
    float EndTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }
    Wrap GetWrap() const { return m_Wrap; }
    void SetWrap(Wrap wrap) { m_Wrap = wrap; }

    bool operator==(const Curve&) const = default;

private:
    void SmoothKey(int index);

    std::vector<CurveKey> m_Keys;
    Wrap m_Wrap = Wrap::Clamp;
};

}  // namespace Engine
