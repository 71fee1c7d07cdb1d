#pragma once

#include "engine/widgets/Sprite.h"
#include "src/Prelude.h"

namespace Korvex {

/// A sprite whose atlas comes from a bundle. Until its bundle loading is built it draws the atlas its template names.
class AppUI2DSprite final : public Engine::Sprite {
    REFLECT(AppUI2DSprite, Engine::Sprite)
};

}  // namespace Korvex
