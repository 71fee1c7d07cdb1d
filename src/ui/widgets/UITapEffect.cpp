#include "src/ui/widgets/UITapEffect.h"

#include "engine/render/Camera.h"

namespace Korvex {

REGISTER(UITapEffect)

}  // namespace Korvex
