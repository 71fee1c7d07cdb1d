/*
 * Counts up experience and then money, driven frame by frame through a small state machine. Open
 * compares the earlier user with the current one, works out start and end values and picks the
 * first state; OnUpdate advances the state that runs. Experience leads to Money directly or, when
 * the rank rose, through LevelUp and BuildingDialog; Money ends in Idle. OK stays disabled until
 * the money has finished, and every change of state restarts the shared clock m_time.
 */
#include "src/match/hud/results/UIInGameTrainingResult.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/InGameUI.h"

namespace Korvex {

REGISTER(UIInGameTrainingResult)

namespace {

/// Eases out along a quarter sine from `from` to `to` as t runs from 0 to 1.
float EaseOutSine(float from, float to, float t) {
    return from + (to - from) * std::sin(t * std::numbers::pi_v<float> / 2.0f);
}

template <class Id>
void PlaySound(Id id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

}  // namespace

void UIInGameTrainingResult::Open(std::shared_ptr<UserModel> prevUser, Action onClose) {
    Show();
    m_onClose = std::move(onClose);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserModel> nowUser = global ? global->User() : nullptr;
    m_nowUser = nowUser ? QuestResultUserInfo(*nowUser) : QuestResultUserInfo();
    m_prevUser = prevUser ? QuestResultUserInfo(*prevUser) : QuestResultUserInfo();

    // Rank and bar share one number: rank 3 with a quarter of the bar filled is 3.25.
    // UpdateExperience splits it again into whole part and fraction.
    m_experienceRateStart = static_cast<float>(m_prevUser.level) + m_prevUser.experienceRate;
    m_experienceRateEnd = static_cast<float>(m_nowUser.level) + m_nowUser.experienceRate;
    m_moneyEnd = static_cast<float>(m_nowUser.money - m_prevUser.money);

    // The coin stands left of the money as it will read at the end.
    if (m_moneyLabel) {
        // The final text is set only to be measured and is cleared again below. Placing the icon
        // once here keeps it still while the number grows.
        m_moneyLabel->SetText(std::to_string(m_nowUser.money - m_prevUser.money));
        if (m_moneyIcon) {
            const float y = m_moneyIcon->Object().LocalPosition().y;
            m_moneyIcon->Object().SetLocalPosition(Vector3(-m_moneyLabel->PrintedSize().x, y, 0));
        }
        m_moneyLabel->SetText("");
    }
    if (m_moneyIcon) m_moneyIcon->Object().SetActive(false);

    m_levelExpDic = CreateLevelExpDictionary(m_prevUser, m_nowUser);

    SetOkEnabled(false);
    if (m_expNumLabel) m_expNumLabel->SetText("0");
    if (m_moneyLabel) m_moneyLabel->SetText("");
    if (m_expSlider) {
        if (const Ref<Engine::Panel> panel = m_expSlider->Object().GetComponent<Engine::Panel>()) {
            panel->SetDepth(Depth() + 1);
        }
    }

    // At the top rank there is no next rank to fill the bar towards, so the screen starts with the
    // money.
    if (nowUser && nowUser->isLevelMax()) {
        if (m_rankLabel) m_rankLabel->SetText("Max");
        ChangeState(State::Money);
    } else {
        ChangeState(State::Experience);
        PlaySound(SoundId::UISE::Bar);
    }
}

void UIInGameTrainingResult::OnPushOk() {
    if (m_onClose) m_onClose();
}

void UIInGameTrainingResult::ChangeState(State next) {
    // Asking for the current state again leaves its clock running.
    if (next == m_state) return;
    m_time = 0;
    m_state = next;
}

std::map<uint32_t, uint32_t> UIInGameTrainingResult::CreateLevelExpDictionary(const QuestResultUserInfo& prevUser,
                                                                              const QuestResultUserInfo& nowUser) {
    std::map<uint32_t, uint32_t> spans;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return spans;
    // Compared as unsigned numbers, as the levels are: one below rank 0 is the largest level there is.
    const uint32_t low = prevUser.level - 1u;
    const uint32_t high = nowUser.level + 1u;
    std::vector<const LevelUpExperienceModel*> rows;
    for (const LevelUpExperienceModel& row : global->LevelUpExperienceList()) {
        if (row.level >= low && row.level <= high) rows.push_back(&row);
    }
    // A span is the distance to the next row, so the last row gets none, and the list has to be in
    // rank order. From rank 3 to 4, rows 2 to 5 with 100, 250, 450 and 700 give 150, 200 and 250
    // for ranks 2, 3 and 4.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        spans[rows[i]->level] = rows[i + 1]->experience - rows[i]->experience;
    }
    return spans;
}

void UIInGameTrainingResult::OnUpdate() {
    KuiPanel::OnUpdate();
    switch (m_state) {
        case State::Money:
            if (UpdateMoney()) {
                SetOkEnabled(true);
                ChangeState(State::Idle);
            }
            break;
        case State::Experience:
            if (UpdateExperience()) {
                if (m_prevUser.level < m_nowUser.level) {
                    PlaySound(SoundId::Jingle::Common_UserLevelUp);
                    // Set before the effect starts, so that a callback that runs at once, as in
                    // the branch without InGameUI, can move on from LevelUp without being
                    // overwritten. LevelUp has no case of its own in this switch, so the screen
                    // rests until onEffect is called.
                    ChangeState(State::LevelUp);
                    const Ref<UIInGameTrainingResult> self(this);
                    const auto onEffect = [self] {
                        if (!self || self->m_state == State::BuildingDialog) return;
                        self->ChangeState(State::BuildingDialog);
                        self->StartMoneyState();
                    };
                    // Without the match's screens there is no effect to wait for.
                    if (const Ref<InGameUI> ui = InGameUI::I()) {
                        ui->PlayOwnerLevelUpEffect(onEffect);
                    } else {
                        onEffect();
                    }
                } else {
                    StartMoneyState();
                }
            }
            break;
        default: break;
    }
    // Cleared in every update, so one skip ends at most one count-up and the money still runs
    // after a skipped bar.
    m_isSkip = false;
}

bool UIInGameTrainingResult::UpdateExperience() {
    // This also keeps equal rates away from the division by duration, which would then be 0.
    if (m_nowUser.experience == m_prevUser.experience) return true;
    m_time += TimeManager::DeltaTime3D();
    // One second for each rank that the bar runs through, a part of one counting whole.
    const float duration = std::ceil(m_experienceRateEnd - m_experienceRateStart);
    const float t = std::min(1.0f, m_isSkip ? 1.0f : m_time / duration);
    // From 3.25 to 5.5 the duration is 3 seconds. After 1.5 seconds t is 0.5 and the value about
    // 4.84: rank 4, the bar at 0.84 and, with a span of 200, 31 left to the next rank.
    const float value = EaseOutSine(m_experienceRateStart, m_experienceRateEnd, t);
    const auto rank = static_cast<uint32_t>(value);
    const float frac = value - static_cast<float>(rank);
    const auto span = m_levelExpDic.find(rank);
    const float spanExperience = span != m_levelExpDic.end() ? static_cast<float>(span->second) : 0.0f;
    if (m_rankLabel) m_rankLabel->SetText(std::to_string(rank));
    if (m_expNumLabel) {
        const float gained = static_cast<float>(static_cast<int64_t>(m_nowUser.experience) -
                                                static_cast<int64_t>(m_prevUser.experience));
        // Uses t itself, so the gained number rises evenly while the bar eases out.
        m_expNumLabel->SetText(std::to_string(static_cast<int64_t>(t * gained)));
    }
    if (m_nextRankExpLabel) {
        m_nextRankExpLabel->SetText(std::to_string(static_cast<uint32_t>((1.0f - frac) * spanExperience)));
    }
    if (m_expSlider) m_expSlider->SetValue(frac);
    return t >= 1.0f;
}

bool UIInGameTrainingResult::UpdateMoney() {
    if (m_moneyIcon) m_moneyIcon->Object().SetActive(true);
    if (m_nowUser.money == m_prevUser.money) return true;
    m_time += TimeManager::DeltaTime3D();
    // The money takes one second whatever the amount.
    const float t = std::min(1.0f, m_isSkip ? 1.0f : m_time);
    if (m_moneyLabel) {
        // Rounded up: with 300 gained, the eased value at t = 0.5 is about 212.1 and shows as 213.
        m_moneyLabel->SetText(std::to_string(static_cast<int64_t>(std::ceil(EaseOutSine(0, m_moneyEnd, t)))));
    }
    return t >= 1.0f;
}

void UIInGameTrainingResult::StartMoneyState() {
    PlaySound(SoundId::UISE::CountUp);
    ChangeState(State::Money);
}

void UIInGameTrainingResult::SetOkEnabled(bool enabled) {
    if (m_okButton) m_okButton->SetInteractable(enabled);
}

}  // namespace Korvex
