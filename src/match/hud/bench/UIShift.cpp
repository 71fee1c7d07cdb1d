/*
 * Writes the name of the current shift from the match settings into the label on each draw. A
 * touch changes the shared settings object first and redraws afterwards, so the panel keeps no
 * copy of the shift.
 */
#include "src/match/hud/bench/UIShift.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIShift)

void UIShift::Draw() {
    UpdateDisplay();
    KuiPanel::Draw();
}

void UIShift::UpdateDisplay() {
    if (!m_LbName || !InGameManager::IsValid()) return;
    if (const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings()) {
        KuiTools::SetLabelText(m_LbName, settings->DefenseShiftName());
    }
}

void UIShift::OnTouchDown() {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (settings) {
        // Num closes the enum and is not a shift itself: were it 4, a touch on shift 3 would give
        // 4, which is not below Num, so Normal is stored.
        const int next = static_cast<int>(settings->defenseShift) + 1;
        settings->defenseShift =
            next < static_cast<int>(ShiftType::Num) ? static_cast<ShiftType>(next) : ShiftType::Normal;
    }
    Draw();
}

}  // namespace Korvex
