/*
 * Registers AppUI2DSprite, which adds no fields to Engine::Sprite.
 */
#include "src/ui/widgets/bundles/AppUI2DSprite.h"

namespace Korvex {

REGISTER(AppUI2DSprite)

}  // namespace Korvex
