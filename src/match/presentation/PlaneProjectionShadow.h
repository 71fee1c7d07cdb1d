#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// A character's shadow, flattened onto the ground.
class PlaneProjectionShadow final : public Component {
public:
    enum class Type { Single, Multiple };

    static inline Type defaultShadowType = Type::Single;

    void SetType(Type) { Engine::Unimplemented(); }
};

}  // namespace Korvex
