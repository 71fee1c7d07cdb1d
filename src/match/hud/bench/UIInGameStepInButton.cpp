/*
 * Keeps a switch with two settled states, Auto and StepIn, and a reserved state leading out of
 * each. OnPushReserve makes or withdraws a reservation, and ApplySetting turns it into a settled
 * state and sets the play mode. State changes end in ApplyDisplay, which derives the widgets from
 * m_state and lets the instruction rows follow the phase. A chosen instruction reaches the match
 * settings when OnPushInstructionDecide runs. The banner class at the end is independent of the
 * switch and chains two fades.
 */
#include "src/match/hud/bench/UIInGameStepInButton.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UITimeMenu.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIInGameStepInButton)
REGISTER(UIInGameStepInButton::InstructionParts)
REGISTER(UIOChangeSettingInfo)

namespace {

constexpr float kBlinkSeconds = 0.5F;
constexpr float kInstructionSeconds = 0.2F;

std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// Without a manager the phase reads as Watch, which has no instruction table, so FollowPhase
// leaves the rows as they are.
InGamePhaseType CurrentPhase() {
    return InGameManager::IsValid() ? InGameManager::Phase() : InGamePhaseType::Watch;
}

const std::array<UIInGameStepInButton::InstructionInfo, 3>* TableOf(InGamePhaseType phase) {
    if (phase == InGamePhaseType::Batting) return &UIInGameStepInButton::BattingInstInfo;
    if (phase == InGamePhaseType::Pitching) return &UIInGameStepInButton::PitchingInstInfo;
    return nullptr;
}

}  // namespace

void UIInGameStepInButton::Initialize() {
    for (size_t i = 0; i < m_instParts.size(); ++i) {
        if (const Ref<Engine::Button>& button = m_instParts[i].InstructionButton) {
            // Copied into the handler by value, so each button reports its own row after the loop
            // has ended.
            const int index = static_cast<int>(i);
            button->Clicked.Add(this, [this, index] { OnPushInstruction(index); });
        }
    }
    KuiTools::SetAlpha(m_instTween, 0.0F);
    // Watch has no table, so the first batting or pitching phase differs from it and makes
    // FollowPhase fill the rows.
    m_phase = InGamePhaseType::Watch;
}

void UIInGameStepInButton::Setup() {
    KuiPanel::Setup();
    const Ref<InGameManager> manager = InGameManager::I();
    m_state = manager && manager->UserControlType() == UserControlType::Both ? State::StepIn : State::Auto;
    ApplyDisplay();
}

// Drops a reservation as well. It changes the state and the display but doesn't set the play mode,
// unlike ApplySetting.
void UIInGameStepInButton::SetManagerMode() {
    m_state = State::Auto;
    ApplyDisplay();
}

void UIInGameStepInButton::ApplySetting() {
    if (m_state == State::ToStepIn) {
        InGameUtility::SetInGamePlayMode(InGamePlayMode::Player);
        m_state = State::StepIn;
    } else if (m_state == State::ToAuto) {
        InGameUtility::SetInGamePlayMode(InGamePlayMode::Manager);
        m_state = State::Auto;
    }
    ApplyDisplay();
}

void UIInGameStepInButton::PitchingTimeOutToChangeAuto() {
    // OnPushReserve is a toggle, so the guard matters: a second call in ToAuto would withdraw the
    // switch that the first one reserved.
    if (m_state == State::StepIn) OnPushReserve();
}

void UIInGameStepInButton::GoBackGroundToChangeAuto() {
    if (m_state == State::StepIn) OnPushReserve();
}

void UIInGameStepInButton::RequestHide() {
    KuiTools::SetActive(m_internalRoot, false);
    ShowInstruction(false);
}

void UIInGameStepInButton::RevertHide() {
    KuiTools::SetActive(m_internalRoot, true);
    ApplyDisplay();
}

void UIInGameStepInButton::OnPushReserve() {
    switch (m_state) {
        case State::Auto: m_state = State::ToStepIn; break;
        case State::ToStepIn: m_state = State::Auto; break;
        case State::StepIn: m_state = State::ToAuto; break;
        case State::ToAuto: m_state = State::StepIn; break;
    }
    ApplyDisplay();
}

void UIInGameStepInButton::SetBlinking(bool on) {
    // The blink loops without end, so the running one is stopped before another starts. Stopping
    // may leave the widget half faded, which is why the other branch restores full alpha.
    m_blink.Kill();
    if (on && m_tween) {
        m_blink = TweenUtils::DOAlphaFrom(m_tween, 1.0F, 0.2F, kBlinkSeconds).SetLoops(-1, Engine::LoopType::Yoyo);
    } else {
        KuiTools::SetAlpha(m_tween, 1.0F);
    }
}

void UIInGameStepInButton::ApplyDisplay() {
    // Tells who plays now, not who was asked for: in ToStepIn the manager still plays, and in
    // ToAuto the player does. The belt therefore changes when ApplySetting settles the switch, not
    // at the press.
    const bool managed = m_state == State::Auto || m_state == State::ToStepIn;
    const std::shared_ptr<InGameSettings> settings = Settings();
    const bool matched = settings && settings->PVPMode == NormalGameScene::PvpMode::Pvp;
    KuiTools::SetSpriteName(m_reserveSprite, managed ? "ingame_auto_btnKaijyo" : "ingame_auto_btnYoyaku");
    KuiTools::SetActive(m_beltRoot, managed);
    KuiTools::SetActive(m_exitButtonRoot, managed && matched);
    SetBlinking(IsRequested());
    KuiTools::SetActive(m_instDispButtonRoot, m_state == State::Auto);
    KuiTools::SetActive(m_descriptionRoot, m_state == State::ToStepIn);
    KuiTools::SetActive(m_reserveButtonRoot, true);
    if (m_state != State::Auto) ShowInstruction(false);
    // The rows are refreshed from here, so a new phase shows in them at the next redraw rather
    // than at the moment it begins.
    FollowPhase();
}

// The thinking type's number doubles as the row index, and OnPushInstructionDecide casts it back.
// Rows, table entries and enum values must keep the same order.
int UIInGameStepInButton::CurrentSettingIndex(InGamePhaseType phase) const {
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (!settings) return 0;
    if (phase == InGamePhaseType::Batting) return static_cast<int>(settings->SelectBattingCpuThinkingType);
    if (phase == InGamePhaseType::Pitching) return static_cast<int>(settings->SelectPitchingCpuThinkingType);
    return 0;
}

void UIInGameStepInButton::FollowPhase() {
    const InGamePhaseType phase = CurrentPhase();
    if (phase == m_phase) return;
    const auto* table = TableOf(phase);
    // Phases without a table return before m_phase is stored, so the rows keep the last batting or
    // pitching texts and m_phase keeps naming the phase they belong to.
    if (!table) return;
    for (size_t i = 0; i < m_instParts.size() && i < table->size(); ++i) {
        // Both labels get the text, because SelectInstruction swaps between them when the row is
        // selected or left.
        for (const Ref<SceneObject>& label : {m_instParts[i].StandardLabel, m_instParts[i].SelectLabel}) {
            if (const Ref<Engine::Label> text = label ? label->GetComponent<Engine::Label>() : nullptr) {
                text->SetText((*table)[i].LabelStr);
            }
        }
    }
    const int index = CurrentSettingIndex(phase);
    SelectInstruction(index);
    UpdateInstructionLabel(phase, index);
    m_phase = phase;
}

void UIInGameStepInButton::SelectInstruction(int index) {
    for (size_t i = 0; i < m_instParts.size(); ++i) {
        const InstructionParts& parts = m_instParts[i];
        const bool selected = static_cast<int>(i) == index;
        KuiTools::SetSpriteName(parts.FrameSprite, selected ? "ingame_sign_btn_bg_select" : "ingame_sign_btn_bg");
        KuiTools::SetActive(parts.StandardLabel, !selected);
        KuiTools::SetActive(parts.SelectLabel, selected);
        KuiTools::SetActive(parts.SelectObject, selected);
    }
    // Held here as a mere candidate; the settings stay unchanged until OnPushInstructionDecide.
    m_select = index;
}

void UIInGameStepInButton::UpdateInstructionLabel(InGamePhaseType phase, int index) {
    const auto* table = TableOf(phase);
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return;
    // The sprite number comes from the table, not from the index: index 1 gives
    // "ingame_sign_txt_2" for batting but "ingame_sign_txt_4" for pitching.
    const std::string name = "ingame_sign_txt_" + std::to_string((*table)[static_cast<size_t>(index)].SpriteId);
    for (const Ref<Engine::Sprite>& sprite : m_instLabelSprite) KuiTools::SetSpriteName(sprite, name, true);
}

void UIInGameStepInButton::ShowInstruction(bool isShow) {
    if (isShow == m_isInstShow) return;
    m_isInstShow = isShow;
    // Opening reads the stored setting again, so a row that was pressed but not confirmed the last
    // time is forgotten.
    if (isShow) SelectInstruction(CurrentSettingIndex(CurrentPhase()));
    m_instFade.Kill();
    if (m_instTween) m_instFade = TweenUtils::DOAlpha(m_instTween, isShow ? 1.0F : 0.0F, kInstructionSeconds);
}

void UIInGameStepInButton::OnPushInstructionDisp() {
    ShowInstruction(!m_isInstShow);
}

void UIInGameStepInButton::OnPushInstruction(int index) {
    SelectInstruction(index);
}

void UIInGameStepInButton::OnPushInstructionDecide() {
    if (const std::shared_ptr<InGameSettings> settings = Settings()) {
        // Stored under m_phase, the phase whose texts stand on the rows. While that is still
        // Watch, nothing is stored and the label stays as it is.
        if (m_phase == InGamePhaseType::Batting) {
            settings->SelectBattingCpuThinking(static_cast<BattingCpuThinkingType>(m_select));
        } else if (m_phase == InGamePhaseType::Pitching) {
            settings->SelectPitchingCpuThinking(static_cast<PitchingCpuThinkingType>(m_select));
        }
    }
    UpdateInstructionLabel(m_phase, m_select);
    ShowInstruction(false);
}

void UIInGameStepInButton::OnPushExitButton() {
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UITimeMenu> menu = ui->GetUITimeMenu()) menu->OnPushAuto();
    }
    ShowInstruction(false);
}

// The banner

void UIOChangeSettingInfo::PlayInfo(const std::string& text) {
    Show();
    KuiTools::SetLabelText(m_LbText, text);
    m_Current.Kill();
    // Without the widget there is no fade to end the banner, so the text stays up until Hide is
    // called.
    if (!m_AnimationWidget) return;
    m_Current = TweenUtils::DOAlphaFrom(m_AnimationWidget, 0.0F, 1.0F, m_AnimTime).OnComplete(Bind(this, [this] {
        // The fade-out takes over the same handle, so Hide and a new PlayInfo can stop whichever
        // half is running. With the default times the banner lasts 0.5 + 3 + 0.5 = 4 seconds.
        m_Current = TweenUtils::DOAlphaFrom(m_AnimationWidget, 1.0F, 0.0F, m_AnimTime)
                        .SetDelay(m_WaitTime)
                        .OnComplete(Bind(this, [this] {
                            m_Current = {};
                            // Calls the base directly, because this class's own Hide would also
                            // kill the tween, which has just completed.
                            KuiObject::Hide();
                        }));
    }));
}

void UIOChangeSettingInfo::Hide() {
    m_Current.Kill();
    KuiObject::Hide();
}

}  // namespace Korvex
