/*
 * Fills and repaints one row of the combo list: SetCombo stores the combo, writes its name for the
 * user's club, gives both buttons the row's index and ends inactive.
 */
#include "src/outgame/dugout/ui/popups/DugoutCombo.h"

#include "engine/widgets/Label.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/ui/DugoutButton.h"

namespace Korvex {

REGISTER(DugoutCombo)

void DugoutCombo::SetCombo(const CharaComboModel& combo, int index) {
    m_Combo = combo;
    // The reference keeps a temporary shared_ptr alive to the end of the function, so the user
    // cannot go away in between.
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (m_NameLabel) m_NameLabel->SetText(combo.ConvertName(user ? user->teamId : Baseball::Team::NONE));
    if (m_bgButton) m_bgButton->SetIndex(index);
    if (m_DetailButton) m_DetailButton->SetIndex(index);
    SetEnabled(false);
}

void DugoutCombo::SetEnabled(bool enabled) {
    if (m_bgSpriteNormal) m_bgSpriteNormal->SetActive(!enabled);
    if (m_bgSpriteActive) m_bgSpriteActive->SetActive(enabled);
    if (m_ActiveEffect) m_ActiveEffect->SetActive(enabled);
}

}  // namespace Korvex
