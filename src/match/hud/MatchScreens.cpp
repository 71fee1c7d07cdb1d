/*
 * Forwards each show or hide request to the screen registry, which it looks up anew every time
 * instead of keeping a reference.
 */
#include "src/match/hud/MatchScreens.h"

namespace Korvex::MatchScreens {

void Show(InGameUIType type) {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(type);
}

void Hide(InGameUIType type) {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(type);
}

void SetShown(InGameUIType type, bool shown) {
    if (shown) {
        Show(type);
    } else {
        Hide(type);
    }
}

}  // namespace Korvex::MatchScreens
