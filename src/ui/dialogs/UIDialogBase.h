#pragma once

#include <deque>
#include <string>

#include "src/audio/SoundId.h"
#include "src/ui/dialogs/UIDepthOfField.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Engine {
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;

/// A dialog that opens with its "In" animation and closes with "Out". Opening a dialog that is shown waits until it
/// has closed: each closing lets one waiting opening in. Different dialogs never wait for each other.
///
/// A close while one is under way is ignored, so a double tap answers once. The closing ends only when "Out" reports
/// its end, which needs the dialog's own object active: keep the player and the graphs there, and the root below.
class UIDialogBase : public UIDepthOfField {
public:
    /// Opens now, or when the current opening has closed.
    void Open(Action openAction);
    using UIDepthOfField::Open;
    void Close() override;
    /// Whether a closing is under way.
    bool IsClosing() const { return m_IsClosing; }
    bool IsActive() const { return IsShow(); }

    void SetPopupSe(SoundId::UISE se) { m_PopupSe = se; }
    void OnClickOutsideScreen();

    /// A button from the shared template with a text, under `parent`; the back key presses it when asked.
    static Ref<Engine::Button> InstantiateButton(Ref<Engine::Label>& label, Ref<SceneObject> parent,
                                                 const std::string& buttonText, Action onClickCallback,
                                                 bool enableBackKey);
    /// The same with a sprite of the button's text; the back key presses only No and Close.
    static Ref<Engine::Button> InstantiateButton(Ref<Engine::Sprite>& labelSprite, Ref<SceneObject> parent,
                                                 UIHelper::ButtonLabel buttonLabel, Action onClickCallback);

protected:
    void Initialize() override;
    /// The end of a closing: hide, then let one waiting opening in.
    virtual void OnClosedAction();
    Routine PlayPopupSe();

    Ref<KuiAnimationPlayer> m_AnimationPlayer;
    float m_seDelayTime = 0.05f;
    SoundId::UISE m_PopupSe = SoundId::UISE::None;
    bool m_closeClickedOutsideScreenEnabled = false;
    std::deque<Action> m_RequestQueue;
    bool m_IsClosing = false;

    REFLECT(UIDialogBase, UIDepthOfField, m_seDelayTime, m_PopupSe, m_closeClickedOutsideScreenEnabled,
            OnClickOutsideScreen)
};

}  // namespace Korvex
