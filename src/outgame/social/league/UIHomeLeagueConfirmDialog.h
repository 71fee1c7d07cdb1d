#pragma once

#include <string>

#include "src/Prelude.h"

namespace Engine {
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;

/// Asks a yes, no or cancel question over the league entry; it destroys itself after closing only when its owner
/// says so in the closed callback.
class UIHomeLeagueConfirmDialog final : public Component {
public:
    NESTED_ENUM(DialogResult, int, Yes, No, Cancel)

    /// Hidden, under `parent`, at its origin.
    static Ref<UIHomeLeagueConfirmDialog> InstantiateUIHomeLeagueConfirmDialog(Ref<SceneObject> parent);

    int Depth() const;
    void SetDepth(int depth);
    void Open(const std::string& caption, const std::string& msg, Korvex::Callback<void(DialogResult)> onResult,
              Action onClosed);
    void OnClick_Yes();
    void OnClick_No();
    void OnClick_Cancel();
    void Callback(DialogResult result);
    void Close();

protected:
    void OnCreated() override;

private:
    Ref<Korvex::DialogAnimationHelper> m_DialogAnimationHelper;
    Ref<Engine::Label> m_CaptionLabel;
    Ref<Engine::Label> m_MessageLabel;
    Ref<Engine::Panel> m_Panel;
    Korvex::Callback<void(DialogResult)> m_OnResult;
    Action m_OnClosed;
    bool m_closing = false;

    REFLECT(UIHomeLeagueConfirmDialog, Component, m_DialogAnimationHelper, m_CaptionLabel, m_MessageLabel, OnClick_Yes,
            OnClick_No, OnClick_Cancel)
};

}  // namespace Korvex
