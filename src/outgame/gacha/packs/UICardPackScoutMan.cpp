#include "src/outgame/gacha/packs/UICardPackScoutMan.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UICardPackScoutMan)

namespace {

constexpr const char* kFocusTweens = "FocusAnimation";
const Color kDimmed(0.3f, 0.3f, 0.3f, 1);

}  // namespace

void UICardPackScoutMan::OnCreated() {
    m_depthDic = Object().GetComponentsInChildren<Engine::Widget>(Inactive::Include);
    KuiTools::SetAlpha(m_selectSprite, 0);
}

void UICardPackScoutMan::Setup(const std::optional<UserPackOpenerModel>& opener, bool ignoreWorkingStatus) {
    m_data = opener;
    if (!opener || (opener->orderNumber > 0 && opener->limitCount == 0)) {
        m_state = State::Empty;
        return;
    }
    const bool working = opener->userCardPackId != 0;
    const bool resting = ignoreWorkingStatus || !working;
    KuiTools::SetActive(m_infinitySprite, opener->orderNumber == 0 && resting);
    KuiTools::SetActive(m_limiteSprite, opener->orderNumber > 0 && resting);
    KuiTools::SetActive(m_workingSprite, working && !ignoreWorkingStatus);
    KuiTools::SetLabelText(
        m_countLabel, opener->orderNumber != 0 ? Format("のこり{0}回", opener->limitCount) : std::string("のこり ∞"));
    m_state = working && !ignoreWorkingStatus ? State::IsScout : State::Enabled;
}

void UICardPackScoutMan::SetFocus(bool focus, bool select) {
    TweenUtils::Kill(*this, kFocusTweens, false);
    m_isForcas = focus;
    m_isSelect = select;
    const Color color = focus && !select ? kDimmed : Color(1, 1, 1, 1);
    for (const Ref<Engine::Widget>& widget : m_depthDic) KuiTools::SetColor(widget, color);
    KuiTools::SetAlpha(m_selectSprite, focus && select ? 1.0f : 0.0f);
}

void UICardPackScoutMan::OnClickScoutMan() {
    if (onClick) onClick(Ref<UICardPackScoutMan>(this));
}

}  // namespace Korvex
