#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// How a surface takes a blow.
class PhysicsMaterial final : public Asset {
public:
    /// The share of the speed into the surface that comes back.
    float bounciness = 0.0f;
    float dynamicFriction = 0.6f;

    REFLECT(PhysicsMaterial, Asset, bounciness, dynamicFriction)
};

}  // namespace Engine
