/*
 * Swaps the dot's sprite by name between its lit and unlit look.
 */
#include "src/ui/overlays/UIHomeLeaguePageDot.h"

#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(UIHomeLeaguePageDot)

void UIHomeLeaguePageDot::SetOnOff(bool isOn) {
    if (m_sprite) m_sprite->SetSpriteName(isOn ? "pagedot_active" : "pagedot_off");
}

}  // namespace Korvex
