#pragma once

#include <string>
#include <vector>

#include "src/platform/resources/InactiveInstance.h"

namespace Engine {
class Button;
class Panel;
class TextInput;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIDialog;

/// What the small account dialogs share, outside any screen registry: a template named after the class, an open and
/// close animation, a close callback, and a message box of their own made on first use.
class AccountDialog : public Component {
public:
    /// The template `name` of the interface resources under `parent`, at its origin, at unit scale and switched off.
    template <class T>
    static Ref<T> InstantiateDialog(Ref<SceneObject> parent, std::string_view name) {
        return InstantiateInactive<T>(name, std::move(parent));
    }

    /// Calls the close callback, then plays the open animation backwards.
    virtual void OnClickClose();
    /// The dialog's own message box, under it, above its panel.
    Ref<UIDialog> Dialog();
    bool IsOpen() const;
    /// The text of a key of the text table.
    static std::string TextOf(std::string_view key) { return Text(key); }

protected:
    virtual Ref<DialogAnimationHelper> Animation() const = 0;
    void PlayOpen();
    void PlayClose();
    /// The panel of the template, or of the dialog's own object.
    Ref<Engine::Panel> DialogPanel();
    /// The system error box, with an empty title; `onClose` runs on its OK.
    static void ShowError(const std::string& message, Action onClose = {});
    /// The dialog's own box, with an empty title; `onClose` runs on its OK.
    void ShowMessage(const std::string& message, Action onClose = {});
    static std::string Text(std::string_view key);

    static void SetInteractable(const Ref<Engine::Button>& button, bool interactable);
    static void EnableAll(const std::vector<Ref<Engine::Button>>& buttons, bool enable);
    static std::string ValueOf(const Ref<Engine::TextInput>& input);
    static void Empty(const Ref<Engine::TextInput>& input);

    Ref<Engine::Panel> m_Panel;
    Action m_OnClose;
    Ref<UIDialog> m_Dialog;

    REFLECT(AccountDialog, Component, m_Panel, OnClickClose)
};

}  // namespace Korvex
