/*
 * Runs the action set for a press, if any, and drops it on hiding.
 */
#include "src/outgame/career/report/UICareerMonthNext.h"

namespace Korvex {

REGISTER(UICareerMonthNext)

void UICareerMonthNext::OnClick_Next() {
    if (m_OnClickNext) m_OnClickNext();
}

void UICareerMonthNext::Hide() {
    m_OnClickNext = nullptr;
    KuiPanel::Hide();
}

}  // namespace Korvex
