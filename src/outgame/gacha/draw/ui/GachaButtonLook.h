#pragma once

#include "src/Prelude.h"

namespace Engine {
class Button;
}

namespace Korvex {

/// Shows a gacha button as usable or not: its pictures (and, when asked, its first label) in their own colours or
/// greyed, and its touch on or off. The button's own colours are kept on first use, so greying is undone exactly.
void SetGachaButtonLook(const Ref<Engine::Button>& button, bool usable, bool withLabel);

}  // namespace Korvex
