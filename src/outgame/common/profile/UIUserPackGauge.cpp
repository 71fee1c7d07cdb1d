/*
 * Picks the look of a card-pack slot from whether a pack was given and whether an opener is
 * working on it, and turns the pack's remaining points into a gauge fill and a check mark.
 */
#include "src/outgame/common/profile/UIUserPackGauge.h"

#include <algorithm>

#include "engine/widgets/Sprite.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIUserPackGauge)

void UIUserPackGauge::OnCreated() {
    if (m_gaugeTexture) m_height = m_gaugeTexture->Height();
}

void UIUserPackGauge::SetData(const UserCardPackModel* data) {
    const std::shared_ptr<UserCardPackData>& packs =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserCardPackData() : nullptr;
    const UserPackOpenerModel* opener = data && packs ? packs->GetUserPackOpener(*data) : nullptr;
    KuiTools::SetActive(m_hasPackSprite, data && !opener);
    KuiTools::SetActive(m_gaugeTexture, opener != nullptr);
    KuiTools::SetActive(m_setScoutSprite, opener != nullptr);
    KuiTools::SetActive(m_packEffect, opener != nullptr);
    // Without an opener the gauge goes back to zero, which also hides the check mark.
    if (!opener) {
        SetValue(0);
        return;
    }
    const CardPackModel* info = data->GetPackInfo();
    // A pack whose kind is unknown, or that needs no points, counts as open.
    const int openPoint = info ? info->openPoint : 0;
    // With openPoint 200 and restPoint 50 the rate is 150 / 200 = 0.75; at restPoint 0 it is 1 and
    // the check mark shows.
    SetValue(openPoint > 0 ? static_cast<float>(openPoint - data->restPoint) / static_cast<float>(openPoint) : 1.0F);
}

void UIUserPackGauge::SetValue(float rate) {
    const float r = std::clamp(rate, 0.0F, 1.0F);
    KuiTools::SetFillAmount(m_gaugeTexture, r);
    KuiTools::SetActive(m_checkSprite, r >= 1);
}

}  // namespace Korvex
