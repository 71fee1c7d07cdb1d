/*
 * Fills one reward entry and runs its entrance. Setup makes the root transparent, SetData writes
 * the count and ties the effect's depth to the picture, and Action starts the animation. Skip can
 * cut in at any time and sets the end state directly.
 */
#include "src/match/hud/UIInGameResultIncentiveItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/data/records/ItemRecords.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUI2DSprite.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIInGameResultIncentiveItem)

namespace {

Ref<Engine::Widget> WidgetOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Engine::Widget>() : nullptr;
}

}  // namespace

void UIInGameResultIncentiveItem::Setup() {
    // Only the alpha changes here and the object is not deactivated; Skip sets the alpha back to
    // 1.
    KuiTools::SetAlpha(WidgetOf(m_Root), 0);
}

void UIInGameResultIncentiveItem::SetData(const UserItemModel& data, Ref<SceneObject> effect) {
    KuiTools::SetLabelText(m_CountLabel, "x" + std::to_string(data.value));
    // With no effect, or one without the helper, the count is still written and the depth setup is
    // left out.
    const Ref<SyncWidgetDepthHelper> helper = effect ? effect->GetComponent<SyncWidgetDepthHelper>() : nullptr;
    if (!helper) return;
    helper->SetTargetWidget(m_Item, 0, false);
    helper->SetOffset(-1);
}

void UIInGameResultIncentiveItem::Action(float delay) {
    if (m_AnimationPlayer) m_AnimationPlayer->Play("Action", KuiTools::Hash("delay", delay));
    StartRoutine(WaitForAction(delay + 0.1F));
}

Routine UIInGameResultIncentiveItem::WaitForAction(float seconds) {
    co_await Engine::Seconds(seconds);
}

void UIInGameResultIncentiveItem::Skip() {
    // The routine and the animation stop before the final values are written, since an animation
    // still running could overwrite the alpha and scale.
    StopAllRoutines();
    if (m_AnimationPlayer) m_AnimationPlayer->StopAll();
    KuiTools::SetAlpha(WidgetOf(m_Root), 1);
    if (m_Root) m_Root->SetLocalScale(Vector3(1, 1, 1));
    KuiTools::SetActive(m_EffectRoot, false);
}

bool UIInGameResultIncentiveItem::IsPlayingAction() const {
    return m_AnimationPlayer && m_AnimationPlayer->IsPlaying();
}

}  // namespace Korvex
