#include "src/match/hud/HudGraphActions.h"

#include "engine/widgets/Label.h"

namespace Korvex::Actions {

REGISTER(ShowLabelText, LightLamps)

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
        if (lamps[i]) lamps[i]->SetActive(static_cast<int>(i) < lit);
    }
    Finish();
}

}  // namespace Korvex::Actions
