#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// The new career's first choice: a batter or a pitcher. The two position buttons fade in one after the other over a
/// 3D backdrop, beside the stock of the three career tickets (easy, normal, hard) and a help button. During the career
/// tutorial only the batter button answers.
class UICareerPositionSelect final : public KuiPanel {
public:
    /// The tickets are the items 101 to 103, in the order of the labels and icons.
    static constexpr int kFirstTicketItemId = 101;
    static constexpr int kTicketCount = 3;
    /// A position button at rest before its fade, and the length of each fade.
    static constexpr float kHiddenAlpha = 0.01F;
    static constexpr float kFadeSeconds = 0.1F;

    void Play(Action onClickBatter, Action onClickPitcher);
    void RefreshTicketCount();
    void OnClick_Batter();
    void OnClick_Pither();
    void OnClick_Help();
    /// Leaves only the "Batter" button working.
    void SetupTutorial();

    void Show() override;
    void Hide() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    Ref<SceneObject> m_UIRoot3D;
    std::vector<Ref<Engine::Sprite>> m_PositionButtonSprites;
    std::vector<Ref<Engine::Label>> m_TicketLabels;
    std::vector<Ref<AppUITexture>> m_TicketTextures;
    Action m_OnClickBatter;
    Action m_OnClickPitcher;
    Engine::Sequence m_Fade;

    REFLECT(UICareerPositionSelect, KuiPanel, m_UIRoot3D, m_PositionButtonSprites, m_TicketLabels, m_TicketTextures,
            OnClick_Batter, OnClick_Pither, OnClick_Help)
};

}  // namespace Korvex
