/*
 * Registers a component that holds only data, all declared in the header.
 */
#include "src/ui/dialogs/UIDialogHelper.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(UIDialogHelper)

}  // namespace Korvex
