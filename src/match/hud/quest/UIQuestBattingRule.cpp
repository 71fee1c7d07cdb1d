/*
 * Shows the rules of a quest mini-game, either as an opening sheet or as a dialog called up by the
 * rule button. Open stores the callback, fills the texts from the current mission and shows the
 * panel after a delay; Close undoes what Open changed and plays the panel away. The button's panel
 * freezes time and the touchpad before opening, and hands Open a callback that restores both.
 */
#include "src/match/hud/quest/UIQuestBattingRule.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/GameSpec.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIQuestBattingRule)
REGISTER(UIQuestBattingRuleConfirm)

namespace {

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not expanded again. The pattern must not be empty, as it would match everywhere and the loop
    // would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void PlayQuestSound(SoundId::Quest id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1.0f, false);
}

}  // namespace

std::string UIQuestBattingRule::ConvertRuleMessage(const std::string& src, int tryMax, int achievement, int mode,
                                                   int line) {
    std::string text = Format(src, line, mode);
    ReplaceAll(text, "<try>", std::to_string(tryMax));
    ReplaceAll(text, "<achieve>", std::to_string(achievement));
    return text;
}

void UIQuestBattingRule::Open(bool isDialog, float delay, Action onClose) {
    if (isDialog) {
        // A dialog moves to the system layer before the general UI control is switched off; Close
        // reverses both.
        Object().SetLayerRecursively(GameSpec::Layer_UISystem);
        if (UIManager::IsValid()) UIManager::I()->SetUIControlEnable(false);
    }
    m_onClose = std::move(onClose);
    m_isDialog = isDialog;
    // Set for the sheet as well as the dialog, and already before the delay has passed; Close
    // relies on it.
    m_isDialogOpen = true;
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    if (quest && quest->CurrentMissionInfo()) SetupDisp(*quest->CurrentMissionInfo());
    // Opening again restarts the delay instead of letting two routines show the panel.
    m_opening.Stop();
    m_opening = StartRoutine(ShowAfter(delay));
}

Routine UIQuestBattingRule::ShowAfter(float delay) {
    // The wait has to be in real time, because the rule button sets the time scale to 0 before it
    // opens the dialog.
    co_await RealSeconds(delay);
    Show();
    if (m_pivot) m_pivot->SetLocalPosition(m_isDialog ? DialogPos : StandardPos);
    if (m_back) m_back->SetActive(m_isDialog);
    if (m_okButton) m_okButton->SetActive(!m_isDialog);
    if (m_closeButton) m_closeButton->SetActive(m_isDialog);
    PlayQuestSound(SoundId::Quest::TrainingRule);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIQuestBattingRule::SetupDisp(const QuestMissionInfo& info) {
    // A mission without a mode counts as 0, both in the texts and in the picture's name.
    const int mode = info.ModeType() ? static_cast<int>(*info.ModeType()) : 0;
    const std::string* texts[] = {&info.RuleText1(), &info.RuleText2(), &info.RuleText3()};
    for (int n = 1; n <= 3; ++n) {
        const Ref<Engine::Label>& label = m_descriptionLabel[static_cast<size_t>(n - 1)];
        if (label) label->SetText(ConvertRuleMessage(*texts[n - 1], info.TryMax(), info.Achievement(), mode, n));
    }
    const std::string number = std::to_string(mode);
    // The mode's number names both bundle and picture: mode 3 loads "3" from "Training/Rule/3".
    if (m_ruleTexture) m_ruleTexture->SetAssetBundleAsync("Training/Rule/" + number, number);
}

void UIQuestBattingRule::Close() {
    if (!m_isDialogOpen) return;
    // Lowered before the callback runs, so a second press, or a Close from inside the callback,
    // returns at once and the callback runs once per opening.
    m_isDialogOpen = false;
    if (m_onClose) m_onClose();
    if (m_isDialog) {
        Object().SetLayerRecursively(GameSpec::Layer_UI);
        if (UIManager::IsValid()) UIManager::I()->SetUIControlEnable(true);
    }
    if (m_dialogAnimationHelper) {
        // The closing animation may outlast the panel, so its end callback holds a reference and
        // tests it before hiding.
        const Ref<UIQuestBattingRule> self(this);
        m_dialogAnimationHelper->PlayBack(false, [self] {
            if (self) self->Hide();
        });
    } else {
        Hide();
    }
}

bool UIQuestBattingRuleConfirm::IsDisp() {
    return FileManager::GetMainMode() != MainGameMode::Career;
}

void UIQuestBattingRuleConfirm::Show() {
    if (IsDisp()) KuiPanel::Show();
}

void UIQuestBattingRuleConfirm::OnPushRule() {
    if (TimeManager::IsValid()) TimeManager::I()->TemporaryChangeTimeScale(0);
    if (const Ref<InGameManager> game = InGameManager::I()) game->SetTouchpadEnable(false);
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIQuestBattingRule> rule =
        ui ? ui->GetUI(InGameUI::UIType::QuestBattingRule).As<UIQuestBattingRule>() : nullptr;
    if (!rule) return;
    // The callback runs at the start of Close, so time and touch input are back while the dialog
    // is still playing away.
    rule->Open(true, 0, [] {
        if (TimeManager::IsValid()) TimeManager::I()->RevertTimeScale();
        if (const Ref<InGameManager> game = InGameManager::I()) game->SetTouchpadEnable(true);
    });
}

}  // namespace Korvex
