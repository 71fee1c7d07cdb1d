#pragma once

#include <string>

#include "src/ui/dialogs/UIDialogBase.h"

namespace Engine {
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A message box with OK and a button that opens the support page in the browser. Its buttons close it at once,
/// without "Out"; a tap on the backdrop closes it the standard way.
class UISupportDialog final : public UIDialogBase {
public:
    static Ref<UISupportDialog> Instantiate(Ref<SceneObject> parent);

    void Open(const std::string& title, const std::string& message, Action onResultAction, bool notClose = false);
    using UIDialogBase::Open;
    /// Hidden at once; one waiting opening, if any, runs.
    void CloseNow();

    void OnButtonOK();
    void OnClickMail();
    void SetDisableDoF(bool disableDoF) { m_disableDoF = disableDoF; }
    int GetLayer() const;
    void SetLayer(int layer);
    void SetDepth(int depth) override;
    void SetRenderQ(int startAt);
    void SetLabelWhiteColor();
    /// The page that the mail button opens.
    static std::string SupportPageAddress();

    Action OnInitialize;

protected:
    void Initialize() override;
    void OnOpenFirst() override;
    void OnCloseLast() override;
    void OnClosedAction() override;

private:
    void SetupFrameSprite(bool isExistTitle);
    void FindUICameraWithParent();

    Ref<Engine::Panel> m_panel;
    Ref<Engine::Sprite> m_spriteBg;
    Ref<Engine::Label> m_labelTitle;
    Ref<Engine::Label> m_labelBody;
    Action m_onResultAction;
    int m_defaultBgHeight = 0;
    bool m_disableDoF = false;
    bool m_notClose = false;
    bool m_initialized = false;

    REFLECT(UISupportDialog, UIDialogBase, m_panel, m_spriteBg, m_labelTitle, m_labelBody, m_disableDoF, OnButtonOK,
            OnClickMail)
};

}  // namespace Korvex
