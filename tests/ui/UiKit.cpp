/*
 * Registers the kit's probe panel and dialog with the engine.
 */
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {

REGISTER(ProbePanel, ProbeDialog)

}  // namespace Korvex::Testing
