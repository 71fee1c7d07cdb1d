#pragma once

#include "src/Prelude.h"

namespace Engine {
class Light;
}

namespace Korvex {

/// A character's shadow, flattened onto the ground.
class PlaneProjectionShadow final : public Component {
public:
    enum class Type { Single, Multiple };

    static inline Type defaultShadowType = Type::Single;
    static inline float defaultShadowAlpha = 0.6f;
    /// The stage's directional light, which the shadows fall away from.
    static inline Ref<Engine::Light> defaultLight;

    void SetType(Type) { Engine::Unimplemented(); }
};

}  // namespace Korvex
