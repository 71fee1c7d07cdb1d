#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

namespace Fenra {

/// A rectangle whose y grows toward `Bottom`. It holds its left and top edges and not the other two.
struct RectEx {
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;

    RectEx() = default;
    RectEx(float x, float y, float w, float h) : X(x), Y(y), W(w), H(h) {}
    RectEx(const Engine::Rect& rect) : RectEx(rect.x, rect.y, rect.width, rect.height) {}
    Engine::Rect ToRect() const { return {X, Y, W, H}; }

    float Left() const { return X; }
    float Top() const { return Y; }
    float Width() const { return W; }
    float Height() const { return H; }
    float Right() const { return X + W; }
    float Bottom() const { return Y + H; }
    void SetRight(float right) { W = right - X; }
    void SetBottom(float bottom) { H = bottom - Y; }

    bool Contains(float x, float y) const { return X <= x && x < Right() && Y <= y && y < Bottom(); }
    bool Contains(const Engine::Vector3& point) const { return Contains(point.x, point.y); }
    /// True when at least one corner of the other rectangle lies inside this one.
    bool Contains(float x, float y, float w, float h) const;
    bool Contains(const RectEx& other) const { return Contains(other.X, other.Y, other.W, other.H); }

    /// Unlike `==`, takes NaN to equal NaN.
    bool Equals(const RectEx& other) const;
    int32_t GetHashCode() const;
    bool operator==(const RectEx&) const = default;
};

}  // namespace Fenra
