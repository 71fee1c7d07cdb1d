/*
 * Keeps three floats that convert implicitly to and from the engine's vector. Adding and
 * subtracting go through the setter of the same axis, so (1, 2, 3) after AddX(4) is (5, 2, 3),
 * both in place and in the returned copy.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Fenra {

/// A vector with one-axis edits that change it in place and return a copy.
struct Vector3Ex {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3Ex() = default;
    Vector3Ex(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    Vector3Ex(const Engine::Vector3& v) : Vector3Ex(v.x, v.y, v.z) {}
    operator Engine::Vector3() const { return {x, y, z}; }

    // The result is a copy, so in SetX(1).SetY(2) only the first edit reaches the original.
    Vector3Ex SetX(float v) { return *this = {v, y, z}; }
    Vector3Ex SetY(float v) { return *this = {x, v, z}; }
    Vector3Ex SetZ(float v) { return *this = {x, y, v}; }
    Vector3Ex AddX(float v) { return SetX(x + v); }
    Vector3Ex AddY(float v) { return SetY(y + v); }
    Vector3Ex AddZ(float v) { return SetZ(z + v); }
    Vector3Ex SubX(float v) { return SetX(x - v); }
    Vector3Ex SubY(float v) { return SetY(y - v); }
    Vector3Ex SubZ(float v) { return SetZ(z - v); }
};

}  // namespace Fenra
