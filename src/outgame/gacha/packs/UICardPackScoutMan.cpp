/*
 * Shows one scout man as a card that can be focused, clicked and dragged onto something. Setup
 * turns the opener record into a state, sprites and a count label, while SetFocus tints the
 * widgets gathered in OnCreated and switches the drag handles. Drags and clicks are passed on to
 * the owner's callbacks, which decide what they mean.
 */
#include "src/outgame/gacha/packs/UICardPackScoutMan.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/outgame/gacha/packs/UICardPackDragDropItem.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UICardPackScoutMan)

namespace {

constexpr const char* kFocusTweens = "FocusAnimation";
const Color kDimmed(0.3f, 0.3f, 0.3f, 1);

}  // namespace

void UICardPackScoutMan::OnCreated() {
    // Inactive widgets are included, so parts that Setup switches on later are tinted too.
    m_depthDic = Object().GetComponentsInChildren<Engine::Widget>(Inactive::Include);
    KuiTools::SetAlpha(m_selectSprite, 0);
}

void UICardPackScoutMan::Setup(const std::optional<UserPackOpenerModel>& opener, bool ignoreWorkingStatus) {
    m_data = opener;
    // A limited man with no uses left counts as empty, but order number 0 is exempt: 3 with 0 uses
    // is Empty, 0 with 0 uses is Enabled. The early return leaves sprites and label untouched.
    if (!opener || (opener->orderNumber > 0 && opener->limitCount == 0)) {
        m_state = State::Empty;
        return;
    }
    const bool working = opener->userCardPackId != 0;
    // Ignoring the working status shows a man already on a pack as resting, so his infinite or
    // limited sprite replaces the working one and the state becomes Enabled.
    const bool resting = ignoreWorkingStatus || !working;
    KuiTools::SetActive(m_infinitySprite, opener->orderNumber == 0 && resting);
    KuiTools::SetActive(m_limiteSprite, opener->orderNumber > 0 && resting);
    KuiTools::SetActive(m_workingSprite, working && !ignoreWorkingStatus);
    KuiTools::SetLabelText(
        m_countLabel, opener->orderNumber != 0 ? Format("のこり{0}回", opener->limitCount) : std::string("のこり ∞"));
    m_state = working && !ignoreWorkingStatus ? State::IsScout : State::Enabled;
}

void UICardPackScoutMan::SetFocus(bool focus, bool select) {
    // Stops a running focus tween first, so it can't overwrite the colours set below.
    TweenUtils::Kill(*this, kFocusTweens, false);
    m_isForcas = focus;
    m_isSelect = select;
    const Color color = focus && !select ? kDimmed : Color(1, 1, 1, 1);
    for (const Ref<Engine::Widget>& widget : m_depthDic) KuiTools::SetColor(widget, color);
    // Comes after the tint, whose colours carry alpha 1 and could otherwise reveal this sprite.
    KuiTools::SetAlpha(m_selectSprite, focus && select ? 1.0f : 0.0f);
    // Handles work only without focus, whether or not this man is the selected one.
    EnableDragDropItem(!focus);
}

void UICardPackScoutMan::EnableDragDropItem(bool enable) {
    for (const Ref<UICardPackDragDropItem>& handle : m_dragDropItem) {
        if (handle) handle->SetInteractable(enable);
    }
}

namespace {

/// What a handle drags: its copy, else the handle itself.
Ref<SceneObject> DraggedBy(const Ref<Component>& handle) {
    const Ref<UICardPackDragDropItem> item = handle ? handle->Object().GetComponent<UICardPackDragDropItem>() : nullptr;
    if (item && item->Dragged()) return item->Dragged();
    return handle ? Ref<SceneObject>(&handle->Object()) : nullptr;
}

}  // namespace

void UICardPackScoutMan::OnDrag(Ref<Component> handle) {
    if (onDrag) onDrag(DraggedBy(handle));
}

void UICardPackScoutMan::OnDragDrop(Ref<Component> handle) {
    const Ref<SceneObject> dropped = DraggedBy(handle);
    // Reports where the dragged object was let go, which is the copy's position if there is one,
    // not this card's.
    if (onDragDrop && dropped) onDragDrop(Ref<UICardPackScoutMan>(this), dropped->Position());
}

void UICardPackScoutMan::OnClickScoutMan() {
    if (onClick) onClick(Ref<UICardPackScoutMan>(this));
}

}  // namespace Korvex
