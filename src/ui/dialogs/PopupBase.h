#pragma once

#include <string>
#include <vector>

#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;

/// The older modal base: it opens and closes with the two animations of its anchor (the first opens, the second
/// closes), covers the screen with a catcher of taps, and keeps a list of the popups shown, which can all be closed at
/// once. Opening a shown popup closes it first and opens it again with the new content.
class PopupBase : public UIDepthOfField {
public:
    static void ClosePopupAll();

    void Open(Action openAction);
    using UIDepthOfField::Open;
    void Close() override;
    void Show() override;
    void Hide() override;
    bool IsActive() const { return IsShow(); }
    void OnClickScreen();

protected:
    void Initialize() override;
    virtual void OnClosedAction();
    Routine CreatePopupScreen();

    Ref<SceneObject> m_anchor;
    Ref<SceneObject> m_screenCollider;
    bool m_closeClickedScreenEnabled = false;

private:
    void OpenStep(Action openAction);
    bool IsClosing() const;

    Ref<KuiAnimationPlayer> m_AnchorPlayer;
    std::vector<Action> m_onFinishedAction;
    bool m_Closing = false;

    REFLECT(PopupBase, UIDepthOfField, m_anchor, m_closeClickedScreenEnabled, OnClickScreen)
};

/// The older message box: OK, or Yes and No. A waiting opening runs before the answer is reported.
class UIDialogOld : public PopupBase {
public:
    NESTED_ENUM(Type, int, Ok, YesNo)
    NESTED_ENUM(Result, int, Yes, No)

    void Open(const std::string& title, const std::string& message, Type type,
              Engine::Callback<void(Result)> onResultAction);
    using PopupBase::Open;
    /// With the answer No.
    void Close() override;
    void Close(Result result);
    void OnButtonOK();
    void OnButtonYes();
    void OnButtonNo();

protected:
    void Initialize() override;
    void OnClosedAction() override;

    Result m_result = Result::No;
    Ref<Engine::Label> m_labelTitle;
    Ref<Engine::Label> m_labelBody;
    Ref<Engine::Button> m_buttonOK;
    Ref<Engine::Button> m_buttonYes;
    Ref<Engine::Button> m_buttonNo;
    Engine::Callback<void(Result)> m_onResultAction;

    REFLECT(UIDialogOld, PopupBase, m_labelTitle, m_labelBody, m_buttonOK, m_buttonYes, m_buttonNo, OnButtonOK,
            OnButtonYes, OnButtonNo)
};

}  // namespace Korvex
