/*
 * Stores an axis-aligned rectangle as a minimum corner plus a size and derives the maximum edges
 * on request, so changing x or y moves it whole.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// A half-open rectangle: it holds its minimum edges and not its maximum ones.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Keeps the size: a 4 by 2 rectangle centered on (10, 10) gets x = 8 and y = 9.
    constexpr void SetCenter(const Vector2& center) { *this = {center - Size() * 0.5f, Size()}; }

    /// The point's z is ignored.
    constexpr bool Contains(const Vector3& point) const {
        // Rectangles that share an edge never both claim a point on it: with x = 0 and width = 10,
        // 0 is inside and 10 is not.
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Strict on both sides, so rectangles that merely touch do not overlap.
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    // Compares the four floats exactly, unlike the vectors' tolerant ==.
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
