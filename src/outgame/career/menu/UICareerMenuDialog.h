#pragma once

#include <vector>

#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
class Panel;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIDialog;

/// The career's menu dialog: of its entries only the one that breaks off the career and goes home works.
class UICareerMenuDialog final : public UIDepthOfField {
public:
    static constexpr int kPanelDepth = 200;

    /// The message dialog, made under the menu dialog the first time.
    Ref<UIDialog> Dialog();
    void SetOnClosed(Action action) { m_OnClosed = std::move(action); }
    void EnableButtons(bool enabled);

    void OnClickNews() {}
    void OnClickFriend() {}
    void OnClickPresent() {}
    void OnClickHelp() {}
    void OnClickItem() {}
    void OnClickStatus() {}
    void OnClickOption() {}
    void OnClickTitle();
    void OnClickClose();
    void Show() override;
    void Hide() override;
    void OnEnabled() override;

protected:
    void Initialize() override;

private:
    Ref<UIDialog> m_dialog;
    Ref<Engine::Panel> m_panel;
    std::vector<Ref<Engine::Button>> m_buttons;
    std::vector<Ref<Engine::Button>> m_disableButtons;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Action m_OnClosed;

    REFLECT(UICareerMenuDialog, UIDepthOfField, m_panel, m_buttons, m_disableButtons, m_dialogAnimationHelper,
            OnClickNews, OnClickFriend, OnClickPresent, OnClickHelp, OnClickItem, OnClickStatus, OnClickOption,
            OnClickTitle, OnClickClose)
};

}  // namespace Korvex
