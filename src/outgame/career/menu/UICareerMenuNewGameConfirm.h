#pragma once

#include <vector>

#include "src/data/records/CareerEnums.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;

/// Asks whether to spend a ticket of the chosen difficulty on a new career, beside the deck's strength and the one
/// the difficulty expects.
class UICareerMenuNewGameConfirm final : public KuiPanel {
public:
    NESTED_ENUM(ButtonId, int, No, Yes)
    static constexpr const char* kTemplate = "UICareerMenuNewGameConfirm";
    static constexpr const char* FORMAT_DISC = "{0}チケット1枚を使用して\nキャリアハイ{0}を始めますか？";

    static Ref<UICareerMenuNewGameConfirm> Instantiate(Ref<SceneObject> parent);
    void SetData(Career::Difficulty difficulty, int ticketNum, Action onYes, Action onNo);
    void OnClickYes();
    void OnClickNo();
    void Show() override;
    void Hide() override;

protected:
    void Initialize() override;

private:
    void EnableButtons(bool enabled);

    Ref<Engine::Label> m_DiscriptionLabel;
    Ref<Engine::Label> m_TicketLabel;
    Ref<AppUITexture> m_TicketTexture;
    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<Engine::Label> m_CriterionLabel;
    Ref<Engine::Label> m_SoulLabel;
    Action m_OnYes;
    Action m_OnNo;
    Ref<DialogAnimationHelper> m_AnimHelper;

    REFLECT(UICareerMenuNewGameConfirm, KuiPanel, m_DiscriptionLabel, m_TicketLabel, m_TicketTexture, m_Buttons,
            m_CriterionLabel, m_SoulLabel, OnClickYes, OnClickNo)
};

}  // namespace Korvex
