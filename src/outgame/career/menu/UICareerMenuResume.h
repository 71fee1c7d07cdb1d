#pragma once

#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The career menu's screen for a saved career: continue it, or give it up.
class UICareerMenuResume final : public KuiPanel {
public:
    static constexpr float kFadeSeconds = 0.2F;
    static constexpr float kHiddenAlpha = 0.01F;

    void Play(Action onClickResume, Action onClickDelete);
    /// The buttons stay usable; nothing to do.
    void EnableButtons() {}
    void OnClick_Resume();
    void OnClick_Delete();
    void OnClick_Help();
    void Show() override;
    void Hide() override;

protected:
    void Initialize() override;

private:
    void HideSprites();

    Ref<SceneObject> m_UIRoot3D;
    Ref<Engine::Camera> m_Camera3D;
    std::vector<Ref<Engine::Sprite>> m_ResumeButtonSprites;
    Action m_OnClickResume;
    Action m_OnClickDelete;

    REFLECT(UICareerMenuResume, KuiPanel, m_UIRoot3D, m_Camera3D, m_ResumeButtonSprites, OnClick_Resume, OnClick_Delete,
            OnClick_Help)
};

}  // namespace Korvex
