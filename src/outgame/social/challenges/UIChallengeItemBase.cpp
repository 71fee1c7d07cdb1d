/*
 * Holds what the challenge rows share: moving a row's widgets to its parent's depth and drawing
 * its reward. A row class calls ShowIncentive from its own drawing, which takes the first reward
 * and asks IncentiveIcon which picture stands for it.
 */
#include "src/outgame/social/challenges/UIChallengeItemBase.h"

#include <string>

#include "engine/widgets/Widget.h"
#include "src/data/records/CardRecords.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIChallengeItemBase)

void UIChallengeItemBase::SetParentWidget(Ref<Engine::Widget> parent) {
    if (!parent) return;
    // The parent's depth is added to the depth each widget already has, so their order is kept: 3
    // under a parent at 100 becomes 103. A second call would add it again, so a row gets one call.
    for (const Ref<Engine::Widget>& widget : autoDepthSetupList) {
        if (widget) widget->SetDepth(widget->Depth() + parent->Depth());
    }
}

std::pair<PresentType, uint64_t> UIChallengeItemBase::IncentiveIcon(const UserIncentiveModel& incentive) {
    // A player reward without its record fails this test and falls through to its plain type and
    // id.
    if (incentive.itemType == PresentType::CHARA && incentive.chara &&
        incentive.chara->category == CharaModel::CharaCategory::EVOLVE_MATERIAL) {
        return {PresentType::EVOLVE_MATERIAL, incentive.chara->profileId};
    }
    return {incentive.itemType, incentive.itemId};
}

void UIChallengeItemBase::ShowIncentive(const Ref<UIUserIncentiveItem>& icon, const Ref<Engine::Label>& count,
                                        const std::vector<UserIncentiveModel>& incentives) {
    if (incentives.empty()) {
        if (icon) icon->HideElement();
        KuiTools::SetLabelText(count, "");
        return;
    }
    const UserIncentiveModel& first = incentives.front();
    if (icon) {
        const auto [type, id] = IncentiveIcon(first);
        icon->SetData(type, id);
    }
    KuiTools::SetLabelText(count, "x" + std::to_string(first.itemNum));
}

}  // namespace Korvex
