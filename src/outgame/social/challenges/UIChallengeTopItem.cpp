/*
 * Draws a row of the current list: title, progress or clear mark, reward, time limit and effects.
 * Draw looks up the entry at the row's index and passes it on to SetChallengeData and SetEffect,
 * while OnUpdate keeps the time label running from the end time stored there. Presses select the
 * row's entry in the shared data, and the reward button then asks the manager for the popup state.
 */
#include "src/outgame/social/challenges/UIChallengeTopItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIChallengeTopItem)

namespace {

using State = ChallengeDirector::State;
using Status = UserChallengeModel::Status;

std::string Text(std::string_view key) {
    return MessageOr(key, key);
}

}  // namespace

void UIChallengeTopItem::Initialize() {
    CHALLENGE_TIMESTAMP = Text("CHALLENGE_TIMESTAMP");
    // Built once from the same pattern as the running time, so OnUpdate can show it without
    // formatting it anew.
    EXPIRED_CHALLENGE_TEXT = Format(CHALLENGE_TIMESTAMP, "1" + Text("UNIT_SECOND"));
    if (m_incentiveRoot && !m_incentiveIcon) {
        m_incentiveIcon = UIUserIncentiveItem::Instantiate(Ref<SceneObject>(&m_incentiveRoot->Object()),
                                                           UIUserIncentiveItem::Size::Medium);
    }
}

void UIChallengeTopItem::SetParentWidget(Ref<Engine::Widget> parent) {
    UIChallengeItemBase::SetParentWidget(parent);
    // The icon takes the depth of its own root, not the parent's, so it must come after the base
    // call, which may have moved that root.
    if (m_incentiveIcon && m_incentiveRoot) m_incentiveIcon->SetDepth(m_incentiveRoot->Depth());
}

void UIChallengeTopItem::OnUpdate() {
    // Does nothing while the label is hidden, which spares the work for rows without a running
    // limit.
    if (!m_limitLabel || !m_limitLabel->Object().ActiveInHierarchy() || !TimeManager::IsValid()) return;
    const int64_t now = TimeManager::I()->unixTimestamp();
    // The text stops at one second and doesn't reach zero or below: with an end at 1000, a time of
    // 998 shows 2 seconds, while 999 and anything later show the fixed text.
    const std::string text =
        m_dialyEndAt > now + 1
            ? Format(CHALLENGE_TIMESTAMP, MessageManager::FormatTime(static_cast<int>(m_dialyEndAt - now)))
            : EXPIRED_CHALLENGE_TEXT;
    KuiTools::SetLabelText(m_limitLabel, text);
}

void UIChallengeTopItem::Draw() {
    const auto cache = ChallengeManager::CurrentChallengeData();
    if (!cache || m_index >= cache->activeChallengeCount()) return;
    const UserChallengeDataModel& entry = cache->GetUserChallengeDataModel(m_index);
    SetChallengeData(entry);
    SetEffect(entry);
}

// Rows are reused for other challenges, so each branch sets both the part it shows and the part it
// hides.
void UIChallengeTopItem::SetChallengeData(const UserChallengeDataModel& data) {
    if (!data.c || !data.uc) return;
    if (m_mainRoot && !m_mainRoot->ActiveSelf()) m_mainRoot->SetActive(true);
    KuiTools::SetLabelText(m_titleLabel, data.c->name);
    if (data.uc->currentValue < data.c->targetValue) {
        KuiTools::SetActive(m_clearRoot, false);
        KuiTools::SetActive(m_progressRoot, true);
        KuiTools::SetLabelText(
            m_progressLabel, Text("CHALLENGE_PROGRESS_TEXT") + " " +
                                 Format(Text("CHALLENGE_PROGRESS_VALUE"), data.uc->currentValue, data.c->targetValue));
        if (m_slider) {
            // The target is above the current value here, so with progress counted from 0 the
            // divisor isn't 0: 3 of 12 gives 0.25.
            m_slider->SetValue(static_cast<float>(data.uc->currentValue) / static_cast<float>(data.c->targetValue));
        }
    } else {
        KuiTools::SetActive(m_progressRoot, false);
        KuiTools::SetActive(m_clearRoot, true);
        if (m_clearButton) m_clearButton->SetEnabled(true);
    }
    if (m_button) m_button->SetEnabled(false);
    ShowIncentive(m_incentiveIcon, m_incentiveCountLabel, data.uc->clearIncentives);
    // Only a daily challenge shows its limit, and only until it is cleared. Any other type hides
    // the label, which may still be on from the row's previous entry.
    if (data.c->type == ChallengeModel::Type::Daily) {
        m_dialyEndAt = data.uc->endAt;
        KuiTools::SetActive(m_limitLabel, data.uc->status != Status::Cleared);
    } else if (m_limitLabel && m_limitLabel->Object().ActiveSelf()) {
        KuiTools::SetActive(m_limitLabel, false);
    }
}

void UIChallengeTopItem::SetEffect(const UserChallengeDataModel& data) {
    const bool isNew = data.uc && data.uc->status == Status::New;
    if (m_newRoot && m_newRoot->ActiveSelf() != isNew) m_newRoot->SetActive(isNew);
}

// Called by the top panel once the left tab has arrived. The status is applied after the effects,
// so it has the last word on the new mark even if that is one of them.
void UIChallengeTopItem::SetEffect() {
    for (const Ref<SceneObject>& effect : m_effectObjs) KuiTools::SetActive(effect, true);
    const auto cache = ChallengeManager::CurrentChallengeData();
    if (cache && m_index < cache->activeChallengeCount()) SetEffect(cache->GetUserChallengeDataModel(m_index));
}

// The counterpart for the change to the right tab; the effects stay off until the argument-free
// SetEffect runs again.
void UIChallengeTopItem::HideAllEffect() {
    for (const Ref<SceneObject>& effect : m_effectObjs) KuiTools::SetActive(effect, false);
}

void UIChallengeTopItem::OnClick() {
    if (!ChallengeManager::TopAllowsPress()) return;
    if (const auto cache = ChallengeManager::CurrentChallengeData()) cache->SelectUserChallenge(m_index);
}

void UIChallengeTopItem::OnClickGet() {
    if (!ChallengeManager::TopAllowsPress()) return;
    const auto cache = ChallengeManager::CurrentChallengeData();
    // The data may have shrunk since the row was drawn, so the index is checked again before the
    // sound and the selection.
    if (!cache || m_index >= cache->activeChallengeCount()) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Popup2);
    // Selected before the state is requested, so the popup's state begins with this row's
    // challenge chosen.
    cache->SelectUserChallenge(m_index);
    ChallengeManager::I()->RequestChangeState(State::ChallengeAcceptIncentivePopup);
}

}  // namespace Korvex
