/*
 * Shows the early or slow word on the root object and hides it again from a routine once the
 * display time has passed.
 */
#include "src/match/hud/UIInfomation.h"

#include "engine/widgets/Sprite.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInfomation)

void UIInfomation::Initialize() {
    KuiTools::SetActive(m_Root, false);
}

void UIInfomation::PlayTextMessage(bool early) {
    if (!Object().ActiveInHierarchy()) return;
    m_Showing.Stop();  // a second message restarts the display time
    KuiTools::SetActive(m_Root, true);
    KuiTools::SetSpriteName(m_Icon, early ? "text_early" : "text_slow");
    // The handle is kept for the Stop above: with 3 seconds, a second message after 2 seconds
    // hides at 5, not at 3.
    m_Showing = StartRoutine(ShowMessage(m_DisplayTime));
}

Routine UIInfomation::ShowMessage(float seconds) {
    co_await Seconds(seconds);
    KuiTools::SetActive(m_Root, false);
}

}  // namespace Korvex
