#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The skip button of a tutorial: closes the running script, which records it as cleared, and calls `OnSkip` when a
/// scene has set it. A press while it is closing does nothing.
class UIInGameTutorialButtonSkip final : public KuiPanel {
public:
    void Show() override;
    /// The button's press.
    void OnPushSkip();

    bool IsClosing() const { return m_IsClosing; }
    void SetIsClosing(bool closing) { m_IsClosing = closing; }
    const Action& OnSkip() const { return m_OnSkip; }
    void SetOnSkip(Action onSkip) { m_OnSkip = std::move(onSkip); }

protected:
    void Initialize() override;

private:
    bool m_IsClosing = false;
    Action m_OnSkip;

    REFLECT(UIInGameTutorialButtonSkip, KuiPanel, OnPushSkip)
};

}  // namespace Korvex
