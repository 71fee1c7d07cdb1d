/*
 * Each action does all its work on entry and finishes in the same call, so a graph does not wait
 * on it; an empty target is skipped and the action still finishes.
 */
#include "src/match/hud/HudGraphActions.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace Korvex::Actions {

REGISTER(ShowLabelText, LightLamps, ShowIndexedSprite)

void ShowLabelText::OnEnter() {
    if (label) {
        const std::string value = Get(text);
        if (label->Text() != value) label->SetText(value);
    }
    Finish();
}

void LightLamps::OnEnter() {
    const int lit = Get(count);
    for (size_t i = 0; i < lamps.size(); ++i) {
        // With count 2, lamps 0 and 1 go on; zero or less puts them all out.
        if (lamps[i]) lamps[i]->SetActive(static_cast<int>(i) < lit);
    }
    Finish();
}

void ShowIndexedSprite::OnEnter() {
    const int at = Get(index);
    if (sprite && at >= 0 && at < static_cast<int>(names.size())) sprite->SetSpriteName(names[static_cast<size_t>(at)]);
    Finish();
}

}  // namespace Korvex::Actions
