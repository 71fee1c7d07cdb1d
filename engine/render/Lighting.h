#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// The light that falls on one layer. The defaults are what a scene without a light gets.
struct Lighting {
    Vector3 toLight{-0.37f, 0.8f, -0.47f};
    Color direct{0.5f, 0.5f, 0.5f};
    Color sky{0.6f, 0.61f, 0.64f};     ///< Ambient light on what faces up.
    Color ground{0.5f, 0.49f, 0.46f};  ///< Ambient light on what faces down.
};

}  // namespace Engine
