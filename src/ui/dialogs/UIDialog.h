#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/ui/dialogs/UIDialogBase.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

/// The standard message box: a title, a message, and an OK button or Yes and No. The answer reaches the callback
/// after "Out" has played, or at once with `notClose`, where the box stays open.
class UIDialog : public UIDialogBase {
public:
    NESTED_ENUM(Type, int, Ok, YesNo)
    NESTED_ENUM(Result, int, Yes, No)

    using ResultCallback = Engine::Callback<void(Result)>;

    /// The message colour after each closing.
    static constexpr Color32 DEFAULT_COLOR{0, 31, 121, 255};

    /// A new copy of the template under `parent`.
    static Ref<UIDialog> Instantiate(Ref<SceneObject> parent);

    void Open(const std::string& title, const std::string& message, Type type, ResultCallback onResultAction,
              bool notClose = false);
    using UIDialogBase::Open;
    /// Closes with that answer.
    void Close(Result result);
    using UIDialogBase::Close;

    void SetDepth(int depth) override;
    /// The object layer of the panel and everything beneath it.
    void SetLayer(int layer);
    int GetLayer() const;
    void SetRenderQ(int startAt);
    void SetDisableDoF(bool disableDoF) { m_disableDoF = disableDoF; }
    void SetFontSize(int size);
    /// White until the box has closed, on the window tinted dark so that it can be read; a message that colours every
    /// letter of its own keeps the window's own plate.
    void SetTemporaryLabelWhiteColor();
    /// The message in `DEFAULT_COLOR`, on the window in its own colours.
    void SetLabelDefaultColor();
    Ref<Engine::Label> BodyLabel() const { return m_labelBody; }
    Ref<Engine::Label> TitleLabel() const { return m_labelTitle; }

    void OnButtonOK();
    void OnButtonYes();
    void OnButtonNo();
    void NotCloseAction(Result result);

    /// Run once at the end of the set-up.
    Action OnInitialize;

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnOpenFirst() override;
    void OnCloseLast() override;
    void OnClosedAction() override;

    Ref<Engine::Panel> OwnPanel() const;
    void UpdateDialogSize();
    void Resize();
    void SetupFrameSprite(bool isExistTitle);
    void ApplyButtonType(Type type);
    void ApplyWindowTint(std::string_view message);
    void SetupButton();
    void FindUICameraWithParent();

    Ref<Engine::Panel> m_panel;
    Ref<Engine::Sprite> m_spriteBg;
    Ref<Engine::Label> m_labelTitle;
    Ref<Engine::Label> m_labelBody;
    Ref<Engine::Widget> m_buttonNullOK;
    Ref<Engine::Widget> m_buttonNullYes;
    Ref<Engine::Widget> m_buttonNullNo;
    Ref<Engine::Button> m_buttonOK;
    Ref<Engine::Button> m_buttonYes;
    Ref<Engine::Button> m_buttonNo;
    Ref<Engine::Sprite> m_spriteOK;
    Ref<Engine::Sprite> m_spriteYes;
    Ref<Engine::Sprite> m_spriteNo;
    ResultCallback m_onResultAction;
    Result m_result = Result::No;
    int m_defaultBgHeight = 0;
    bool m_disableDoF = false;
    bool m_notClose = false;
    bool m_initializedFlag = false;
    bool m_temporaryWhite = false;
    int m_dialogSizeHeightCache = 0;
    /// The tint of the window while the message is white: the window's light plate would leave it unreadable.
    Color m_whiteMessageTint{0.17f, 0.25f, 0.42f, 1.0f};
    /// The window's own tint, kept while the dark one is on.
    std::optional<Color> m_windowTint;

    REFLECT(UIDialog, UIDialogBase, m_panel, m_spriteBg, m_labelTitle, m_labelBody, m_buttonNullOK, m_buttonNullYes,
            m_buttonNullNo, m_buttonOK, m_buttonYes, m_buttonNo, m_disableDoF, m_whiteMessageTint, OnButtonOK,
            OnButtonYes, OnButtonNo)
};

}  // namespace Korvex
