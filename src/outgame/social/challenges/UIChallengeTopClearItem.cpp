/*
 * Fills a row of the finished list with the name and first reward of the entry at the row's index.
 * The reward icon is made once in Initialize, SetParentWidget gives it its depth, and Draw reads
 * the current data anew at each call, so the index must be set before it.
 */
#include "src/outgame/social/challenges/UIChallengeTopClearItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIChallengeTopClearItem)

namespace {

/// The icon stands this far above the row's parent.
constexpr int kClearIconDepth = 5;

}  // namespace

void UIChallengeTopClearItem::Initialize() {
    if (m_iconRoot && !m_item) {
        m_item =
            UIUserIncentiveItem::Instantiate(Ref<SceneObject>(&m_iconRoot->Object()), UIUserIncentiveItem::Size::Small);
    }
}

void UIChallengeTopClearItem::SetParentWidget(Ref<Engine::Widget> parent) {
    UIChallengeItemBase::SetParentWidget(parent);
    // The icon is made in code and needs its own depth: under a parent at 100 it gets 105.
    if (m_item && parent) m_item->SetDepth(parent->Depth() + kClearIconDepth);
}

void UIChallengeTopClearItem::Draw() {
    UIChallengeItemBase::Draw();
    const auto cache = ChallengeManager::CurrentChallengeData();
    // A row whose index is past the end of the finished list keeps its old content.
    if (!cache || m_index >= cache->clearChallengeCount()) return;
    const UserChallengeDataModel& entry = cache->GetClearUserChallengeDataModel(m_index);
    if (entry.c) KuiTools::SetLabelText(m_titleLabel, entry.c->name);
    if (entry.uc) ShowIncentive(m_item, m_incentiveCountLabel, entry.uc->clearIncentives);
}

}  // namespace Korvex
