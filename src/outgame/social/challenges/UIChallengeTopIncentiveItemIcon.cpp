/*
 * Makes a medium reward icon under the row's root widget and keeps it one depth above the row's
 * parent.
 */
#include "src/outgame/social/challenges/UIChallengeTopIncentiveItemIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIChallengeTopIncentiveItemIcon)

namespace {

/// The icon stands this far above the row's parent.
constexpr int kIconDepth = 1;

}  // namespace

void UIChallengeTopIncentiveItemIcon::Initialize() {
    // The check on m_item keeps a repeated call from making a second icon.
    if (m_rootWidget && !m_item) {
        m_item = UIUserIncentiveItem::Instantiate(Ref<SceneObject>(&m_rootWidget->Object()),
                                                  UIUserIncentiveItem::Size::Medium);
    }
}

void UIChallengeTopIncentiveItemIcon::SetParentWidget(Ref<Engine::Widget> parent) {
    UIChallengeItemBase::SetParentWidget(parent);
    // Needs the icon from Initialize; under a parent at 100 it gets 101.
    if (m_item && parent) m_item->SetDepth(parent->Depth() + kIconDepth);
}

}  // namespace Korvex
