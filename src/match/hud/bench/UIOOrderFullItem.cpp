/*
 * Runs one row of a player list by handing its widgets to a helper that draws the card, and passes
 * the row's index to a callback on a press.
 */
#include "src/match/hud/bench/UIOOrderFullItem.h"

#include "src/match/hud/bench/UIDugoutPopupLineupPlayerIcon.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOOrderFullItem)

void UIOOrderFullItem::Initialize() {
    std::array<Ref<Engine::Sprite>, UIHelperOrderFullItem::SOUL_DIGITS> souls{};
    // Entries beyond the shorter of the two lists are left out, so a missing sprite stays a null
    // Ref in the helper's fixed array.
    for (size_t i = 0; i < souls.size() && i < m_souls.size(); ++i) souls[i] = m_souls[i];
    std::array<UIHelperOrderFullItem::ParamItem, UIHelperOrderFullItem::PARAM_NUM> params{};
    for (size_t i = 0; i < params.size() && i < m_params.size(); ++i) params[i] = m_params[i];
    m_Helper = std::make_unique<UIHelperOrderFullItem>(m_num, m_position, m_name, m_select, souls, params, m_icon);
    m_Index = 0;
    m_CallbackOnPush = nullptr;
}

void UIOOrderFullItem::Setup(int num) {
    if (m_Helper) m_Helper->Init(num, Object());
}

void UIOOrderFullItem::SetData(const CardPtr& model, int index) {
    if (m_Helper) m_Helper->SetData(UIHelperOrderFullItem::DisplayType::Full, model);
    m_Index = index;
}

void UIOOrderFullItem::OnPushButton() {
    if (m_Index >= 0 && m_CallbackOnPush) m_CallbackOnPush(m_Index);
}

}  // namespace Korvex
