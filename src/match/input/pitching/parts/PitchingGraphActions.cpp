/*
 * Graph actions that read their parameter on entry. Two do their work and finish at once; the
 * countdown stays open and OnUpdate drives it until its time is used up.
 */
#include "src/match/input/pitching/parts/PitchingGraphActions.h"

#include <cmath>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

namespace Korvex::Actions {

REGISTER(ShowOneOf, CountDownLabel, SizeWidget)

void ShowOneOf::OnEnter() {
    const int shown = Get(index);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == shown);
    }
    Finish();
}

void CountDownLabel::OnEnter() {
    m_Left = Get(seconds);
    // No count is ever -1, so the first Write always fills the label, also when the action is
    // entered again.
    m_Shown = -1;
    Write();
    if (m_Left <= 0) Finish();
}

void CountDownLabel::OnUpdate() {
    if (IsFinished()) return;
    m_Left -= Time::Delta();
    Write();
    if (m_Left <= 0) Finish();
}

void CountDownLabel::Write() {
    // Rounding up keeps a number until its second has passed: 2.3 left shows 3, and a negative
    // rest shows 0.
    const int whole = std::max(static_cast<int>(std::ceil(m_Left)), 0);
    if (!label || whole == m_Shown) return;
    m_Shown = whole;
    label->SetText(std::to_string(whole));
}

void SizeWidget::OnEnter() {
    const int value = Get(size);
    if (widget && value > 0) widget->SetSize(value, value);
    Finish();
}

}  // namespace Korvex::Actions
