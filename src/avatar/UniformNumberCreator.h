#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Renders the numbers and names on uniforms.
class UniformNumberCreator final : public SingletonComponent<UniformNumberCreator> {
public:
    /// Drops the rendered textures.
    static void ClearTexture() {
        if (IsValid()) Engine::Unimplemented();
    }
};

}  // namespace Korvex
