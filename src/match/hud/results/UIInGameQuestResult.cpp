/*
 * Runs the closing sequence of a quest stage as one coroutine. Play swaps in the new user record,
 * keeps the old and new figures in m_Param, fills the header and hides the parts that PlayRoutine
 * then reveals step by step. LevelUp and CountUp hand IsSkip to their helpers; it compares two
 * counters that SetPhase makes equal and a press of skip pulls apart. OK appears last and passes
 * the closing step, which ends in the caller's callback, to the reward dialog.
 */
#include "src/match/hud/results/UIInGameQuestResult.h"

#include <optional>

#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/results/ResultCountUp.h"
#include "src/match/hud/results/ResultLevelUp.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"
#include "src/ui/widgets/rewards/UIIncentiveDialog.h"

namespace Korvex {

REGISTER(UIInGameQuestResult)

namespace {

using ExtensionMethod::SetActive;

constexpr Color kReachedColor{0.91f, 0.35f, 0.05f};
constexpr Color kNotReachedColor{0.54f, 0.58f, 0.65f};

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

std::string UIInGameQuestResult::RankText(int rank) {
    if (rank < static_cast<int>(QuestScoreRank::C) || rank > static_cast<int>(QuestScoreRank::SS)) return "-";
    return EnumName(static_cast<QuestScoreRank>(rank));
}

void UIInGameQuestResult::Play(std::shared_ptr<QuestEndResponse> response, Action onComplete) {
    m_OnComplete = std::move(onComplete);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Read before SetUser below, because afterwards the manager holds the new user and the old
    // experience and money could no longer be taken from it.
    const std::shared_ptr<UserModel> before = global ? global->User() : nullptr;
    m_Param = {};
    if (before) {
        m_Param.OldExperience = before->experience;
        m_Param.OldMoney = before->money;
    }
    // The user as the server now has him; an answer without one leaves the user as he was.
    if (global && response && response->user) global->SetUser(response->user);
    // Read back from the manager, so that an answer without a user yields the same record twice
    // and both gains come out as 0.
    const std::shared_ptr<UserModel> after = global ? global->User() : nullptr;
    m_Param.NewExperience = after ? after->experience : m_Param.OldExperience;
    m_Param.NewMoney = after ? after->money : m_Param.OldMoney;
    if (response) m_Param.Incentives = response->firstClearIncentives;

    if (SoundManager::IsValid()) SoundManager::I()->StopLive(2);
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->CompletyStopVoice();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::ButtonChat);

    ShowRecord(response ? response->userClearedQuest.get() : nullptr);
    // Everything hidden from here on is switched on again by PlayRoutine or CountUp; a part added
    // to one side needs its counterpart on the other.
    SetActive(m_Header, false);
    SetActive(m_ExpWidget, false);
    if (m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Object().SetActive(false);
    for (const Ref<Engine::Widget>& widget : m_TotalWidgets) SetActive(widget, false);
    for (const Ref<SceneObject>& root : m_TotalRoots) SetActive(root, false);
    SetActive(m_OKButton, false);
    StartRoutine(PlayRoutine());
}

void UIInGameQuestResult::ShowRecord(const UserClearedQuestModel* record) {
    SetLabel(m_ScoreLabel, record ? std::to_string(record->score) : "-");
    SetLabel(m_RankLabel, RankText(record ? record->scoreRank : 0));
    const std::optional<int> flags[] = {record ? std::optional(record->subMission1ClearFlag) : std::nullopt,
                                        record ? std::optional(record->subMission2ClearFlag) : std::nullopt,
                                        record ? std::optional(record->subMission3ClearFlag) : std::nullopt};
    // Only the stage's own extra goals have a row: a stage with two leaves the third row out.
    const Ref<IMatchQuest> quest = MatchQuest::Manager();
    const std::shared_ptr<QuestStageModel> stage = quest ? quest->GetSelectStage() : nullptr;
    // Without a selected stage all three rows are shown.
    const size_t goals = stage ? stage->subMission.size() : std::size(flags);
    for (size_t i = 0; i < m_SubMissionLabels.size() && i < std::size(flags); ++i) {
        const Ref<Engine::Label>& label = m_SubMissionLabels[i];
        if (!label) continue;
        if (const Ref<SceneObject> row = label->Object().Parent()) row->SetActive(i < goals);
        const bool reached = flags[i] && *flags[i] != 0;
        label->SetText(reached ? "達成" : "未達成");
        label->SetColor(reached ? kReachedColor : kNotReachedColor);
    }
}

void UIInGameQuestResult::ActiveSkip(bool isActive) {
    if (m_SkipButton) m_SkipButton->SetInteractable(isActive);
}

// Equal counters mean that no skip is pending, so presses made so far are dropped. After
// SetPhase(LevelUp) both are 1; one press makes m_PlaySkipPhase 2, and IsSkip then stays true
// until the next SetPhase.
void UIInGameQuestResult::SetPhase(SkipPhase phase) {
    ActiveSkip(false);
    m_PlayPhase = m_PlaySkipPhase = static_cast<int>(phase);
}

Routine UIInGameQuestResult::PlayRoutine() {
    if (m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Setup(m_Param.OldExperience, m_Param.NewExperience);
    // This turns the skip button off until LevelUp turns it on, so the entrance of the header and
    // the bar cannot be cut short.
    SetPhase(SkipPhase::Begin);
    co_await Seconds(0.4f);
    SetActive(m_Header, true);
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->Play(false, {});
    co_await Seconds(0.25f);
    if (m_ExpWidget) {
        m_ExpWidget->Object().SetActive(true);
        UISlideAnimationHelper::PlaySimpleAnimation(m_ExpWidget, UISlideAnimationHelper::Type::Bottom);
    }
    if (m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Object().SetActive(true);
    co_await Seconds(0.25f);
    co_await LevelUp(m_Param.OldExperience, m_Param.NewExperience);
    for (const Ref<Engine::Widget>& widget : m_TotalWidgets) {
        if (!widget) continue;
        widget->Object().SetActive(true);
        UISlideAnimationHelper::PlaySimpleAnimation(widget, UISlideAnimationHelper::Type::Bottom);
        co_await UISlideAnimationHelper::SimpleAnimationWait();
    }
    // Taken as a 32-bit number, as the label counts it.
    const auto gold = static_cast<int32_t>(m_Param.NewMoney - m_Param.OldMoney);
    co_await CountUp(gold);
    co_await Seconds(0.2f);
    SetActive(m_OKButton, true);
}

Routine UIInGameQuestResult::LevelUp(int oldExperience, int newExperience) {
    ActiveSkip(true);
    // The condition handed on checks this Ref first, so it answers "no skip" once the screen is
    // gone instead of reading its counters.
    const Ref<UIInGameQuestResult> self(this);
    co_await PlayResultLevelUp(
        Ref<SceneObject>(Object()), m_UIExperienceSliderHelper, [self] { return self && self->IsSkip(); },
        oldExperience, newExperience);
    // A press in this extra frame still falls before SetPhase and is dropped with the rest.
    co_await NextFrame();
    SetPhase(SkipPhase::LevelUp);
}

Routine UIInGameQuestResult::CountUp(int gold) {
    ActiveSkip(true);
    for (const Ref<SceneObject>& root : m_TotalRoots) SetActive(root, true);
    // The handle is a member so that OnDestroyed can stop the loop if the screen goes during the
    // count. A gain of 0 counts without sound. The figure at t is cut to a whole number: for 450
    // gold, t = 0.5 shows 225.
    co_await CountUpResultFigures(
        m_loopAudioObject, {.sounding = gold > 0, .cut = [this] { return IsSkip(); }, .showsFirstFrame = true},
        [this, gold](float t) {
            SetLabel(m_TotalGoldLabel, std::to_string(static_cast<int>(t * static_cast<float>(gold))));
        });
    // Writes the total from the integer itself. A float holds every whole number exactly only up
    // to 16,777,216, so 16,777,217 would read one too low through the callback above.
    SetLabel(m_TotalGoldLabel, std::to_string(gold));
}

void UIInGameQuestResult::OnPushOK() {
    const Ref<UIInGameQuestResult> self(this);
    // The caller's callback waits for the closing animation where there is one and runs at once
    // otherwise. Without a reward dialog this whole step runs directly from the press.
    const Action close = [self] {
        if (!self) return;
        SetActive(self->m_Header, false);
        if (self->m_SkipButton) self->m_SkipButton->Object().SetActive(false);
        if (self->m_DialogAnimationHelper) {
            self->m_DialogAnimationHelper->PlayBack(false, self->m_OnComplete);
        } else if (self->m_OnComplete) {
            self->m_OnComplete();
        }
    };
    const Ref<UIIncentiveDialog> dialog = UIIncentiveDialog::InstantiateIncentiveDialog(Ref<SceneObject>(Object()));
    if (!dialog) {
        close();
        return;
    }
    // The list is passed by address and belongs to m_Param, which Play resets.
    dialog->Open(UIIncentiveDialogHelper::IncentiveType::Once, &m_Param.Incentives, close);
}

void UIInGameQuestResult::OnDestroyed() {
    if (m_loopAudioObject) m_loopAudioObject.Stop(0);
    m_loopAudioObject = {};
    Component::OnDestroyed();
}

}  // namespace Korvex
