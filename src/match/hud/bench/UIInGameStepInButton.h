#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The step-in switch of a real-time match: shows whether the manager (the computer) or the player plays the local
/// side, lets the player reserve a switch, which the match applies at its next safe moment, and while the manager
/// plays gives him a standing instruction for batting or pitching.
class UIInGameStepInButton final : public KuiPanel {
public:
    NESTED_ENUM(State, int32_t, Auto, ToStepIn, StepIn, ToAuto)

    /// The widgets of one instruction row.
    struct InstructionParts {
        Ref<Engine::Sprite> FrameSprite;
        Ref<SceneObject> StandardLabel;
        Ref<SceneObject> SelectLabel;
        Ref<Engine::Button> InstructionButton;
        Ref<SceneObject> SelectObject;

        REFLECT_RECORD(InstructionParts, void, FrameSprite, StandardLabel, SelectLabel, InstructionButton, SelectObject)
    };

    struct InstructionInfo {
        int32_t SpriteId = 0;
        const char* LabelStr = "";
    };
    /// Indexed by the instruction, which is also the computer's thinking type.
    static constexpr std::array<InstructionInfo, 3> BattingInstInfo{
        {{1, "おまかせ"}, {2, "積極的に振っていけ"}, {3, "球を見極めていけ"}}};
    static constexpr std::array<InstructionInfo, 3> PitchingInstInfo{
        {{1, "おまかせ"}, {4, "速球中心でいけ"}, {5, "変化球中心でいけ"}}};

    /// `StepIn` when the user controls both halves, else `Auto`.
    void Setup() override;
    void SetManagerMode();
    bool IsRequested() const { return m_state == State::ToStepIn || m_state == State::ToAuto; }
    /// Takes a reserved switch into effect; other states only redraw.
    void ApplySetting();
    void PitchingTimeOutToChangeAuto();
    void GoBackGroundToChangeAuto();
    void RequestHide();
    void RevertHide();

    void OnPushReserve();
    void OnPushInstructionDisp();
    void OnPushInstruction(int index);
    void OnPushInstructionDecide();
    void OnPushExitButton();

    State CurrentState() const { return m_state; }
    int Select() const { return m_select; }
    bool IsInstructionShown() const { return m_isInstShow; }
    InGamePhaseType RowsPhase() const { return m_phase; }
    bool IsBlinking() const { return static_cast<bool>(m_blink); }

protected:
    void Initialize() override;

private:
    void ApplyDisplay();
    void FollowPhase();
    void SelectInstruction(int index);
    void UpdateInstructionLabel(InGamePhaseType phase, int index);
    void ShowInstruction(bool isShow);
    void SetBlinking(bool on);
    int CurrentSettingIndex(InGamePhaseType phase) const;

    Ref<Engine::Widget> m_tween;
    Ref<Engine::Widget> m_instTween;
    Ref<Engine::Sprite> m_reserveSprite;
    Ref<SceneObject> m_internalRoot;
    Ref<SceneObject> m_beltRoot;
    Ref<SceneObject> m_descriptionRoot;
    Ref<SceneObject> m_reserveButtonRoot;
    Ref<SceneObject> m_instDispButtonRoot;
    Ref<SceneObject> m_exitButtonRoot;
    std::vector<Ref<Engine::Sprite>> m_instLabelSprite;
    std::vector<InstructionParts> m_instParts;

    State m_state = State::Auto;
    int m_select = 0;
    bool m_isInstShow = false;
    InGamePhaseType m_phase = InGamePhaseType::Watch;
    Engine::TweenHandle m_blink;
    Engine::TweenHandle m_instFade;

    REFLECT(UIInGameStepInButton, KuiPanel, m_tween, m_instTween, m_reserveSprite, m_internalRoot, m_beltRoot,
            m_descriptionRoot, m_reserveButtonRoot, m_instDispButtonRoot, m_exitButtonRoot, m_instLabelSprite,
            m_instParts, OnPushReserve, OnPushInstructionDisp, OnPushInstruction, OnPushInstructionDecide,
            OnPushExitButton)
};

/// A banner that fades a text in, holds it and fades it out.
class UIOChangeSettingInfo final : public KuiObject {
public:
    void PlayInfo(const std::string& text);
    void Hide() override;

protected:
    void Initialize() override {}

private:
    Ref<Engine::Label> m_LbText;
    Ref<Engine::Widget> m_AnimationWidget;
    float m_WaitTime = 3.0F;
    float m_AnimTime = 0.5F;
    Engine::TweenHandle m_Current;

    REFLECT(UIOChangeSettingInfo, KuiObject, m_LbText, m_AnimationWidget, m_WaitTime, m_AnimTime)
};

}  // namespace Korvex
