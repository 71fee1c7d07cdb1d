#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The end report's next button: the state that shows it decides what a press does, first completing what runs and
/// then going on.
class UICareerMonthNext final : public KuiPanel {
public:
    const Action& OnClickNext() const { return m_OnClickNext; }
    void SetOnClickNext(Action action) { m_OnClickNext = std::move(action); }

    void OnClick_Next();
    /// Forgets the action, then hides.
    void Hide() override;

protected:
    void Initialize() override {}

private:
    Action m_OnClickNext;

    REFLECT(UICareerMonthNext, KuiPanel, OnClick_Next)
};

}  // namespace Korvex
