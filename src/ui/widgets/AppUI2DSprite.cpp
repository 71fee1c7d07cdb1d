#include "src/ui/widgets/AppUI2DSprite.h"

namespace Korvex {

REGISTER(AppUI2DSprite)

}  // namespace Korvex
