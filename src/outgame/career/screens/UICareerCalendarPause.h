#pragma once

#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
}

namespace Korvex {

class UIDialog;

/// The calendar's pause button: it asks whether to break off the career and, on yes, goes back to the career menu.
/// The calendar enables it only while a day is being played.
class UICareerCalendarPause final : public UIDepthOfField {
public:
    Ref<Engine::Button> PauseButton() const { return m_PauseButton; }
    /// The pause dialog, made under this panel on first use.
    Ref<UIDialog> Dialog();
    /// The pause button's handler.
    void OnPushConfig();

    Action OnOpen;
    Action OnClose;

protected:
    void Initialize() override {}

private:
    Ref<Engine::Button> m_PauseButton;
    Ref<UIDialog> m_dialog;

    REFLECT(UICareerCalendarPause, UIDepthOfField, m_PauseButton, OnPushConfig)
};

}  // namespace Korvex
