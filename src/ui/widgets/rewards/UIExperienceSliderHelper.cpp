/*
 * Shows a total experience as a place within one rank and moves that place from one total to
 * another. Setup finds the two neighbouring table rows that hold the total and fills the sliders
 * and labels from them. Play calls Setup for the old total, then starts a routine that copies the
 * crossed rows into m_levelExpList and runs a tween, whose updates look up their rank in that
 * list. The routine watches for a skip, writes the end state from the whole-number totals and then
 * reports through the callback.
 */
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIExperienceSliderHelper)

namespace {

/// The loop sound fades out over this many frames.
constexpr int kLoopFadeFrames = 3;

int64_t ExperienceOf(const LevelUpExperienceModel& row) {
    return static_cast<int64_t>(row.experience);
}

}  // namespace

// The static empty list gives callers a valid reference without a data manager, so they need to
// handle only an empty table.
const std::vector<LevelUpExperienceModel>& UIExperienceSliderHelper::Table() {
    static const std::vector<LevelUpExperienceModel> kEmpty;
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->LevelUpExperienceList() : kEmpty;
}

// Copies the last row on first success, so the pointer leads into this component and later changes
// to the table are not seen. An empty table is not remembered; the next call looks again.
const LevelUpExperienceModel* UIExperienceSliderHelper::MaxExperienceModel() {
    if (!m_maxExperience) {
        const std::vector<LevelUpExperienceModel>& table = Table();
        if (table.empty()) return nullptr;
        m_maxExperience = table.back();
    }
    return &*m_maxExperience;
}

bool UIExperienceSliderHelper::IsMax(int experience) {
    const LevelUpExperienceModel* max = MaxExperienceModel();
    return max && experience >= 0 && static_cast<int64_t>(experience) == ExperienceOf(*max);
}

void UIExperienceSliderHelper::SetSlider(const Ref<Engine::ProgressBar>& slider, float value) {
    if (slider) slider->SetValue(value);
}

void UIExperienceSliderHelper::Setup(int experience) {
    if (IsMax(experience)) {
        SetSlider(m_sliderBefore, 1);
        SetSlider(m_sliderAfter, 1);
        SetRequiredLabel(0);
        SetRankLabel("Max");
        return;
    }
    const std::vector<LevelUpExperienceModel>& table = Table();
    // A total belongs to the row it has reached while the next row is still above it. With rows at
    // 0, 100 and 300, a total of 150 falls in the second: the fill is 0.25 and 150 more is needed.
    for (size_t b = 0; b + 1 < table.size(); ++b) {
        if (experience < 0) break;
        if (ExperienceOf(table[b]) <= experience && experience < ExperienceOf(table[b + 1])) {
            // Set before SetRankLabel, which would otherwise empty the before slider that was just
            // filled.
            m_startRank = static_cast<int>(table[b].level);
            const float rate = GetLevelRate(table[b], table[b + 1], static_cast<float>(experience));
            SetSlider(m_sliderBefore, rate);
            SetSlider(m_sliderAfter, rate);
            SetRequiredLabel(static_cast<int>(ExperienceOf(table[b + 1]) - experience));
            SetRankLabel(static_cast<int>(table[b].level));
            return;
        }
    }
    // No pair of rows holds the total, as with an empty table or a negative total.
    m_startRank = 0;
    SetSlider(m_sliderBefore, 0);
    SetSlider(m_sliderAfter, 0);
    SetRequiredLabel(0);
    SetRankLabel(0);
}

void UIExperienceSliderHelper::Setup(const UserModel& user) {
    Setup(user.experience);
}

void UIExperienceSliderHelper::Setup(const UserModel& prev, const UserModel& /*now*/) {
    Setup(prev.experience);
    SetExpLabel(0);
}

void UIExperienceSliderHelper::Setup(int prevExperience, int /*nowExperience*/) {
    Setup(prevExperience);
    SetExpLabel(0);
}

void UIExperienceSliderHelper::SetRequiredLabel(int required) {
    if (m_required) m_required->SetText(Format("{0}", required));
}

void UIExperienceSliderHelper::SetRankLabel(int rank) {
    // The before slider marks a place in the starting rank, so it is emptied once another rank is
    // shown. The text overload leaves it alone.
    if (rank != m_startRank) SetSlider(m_sliderBefore, 0);
    SetRankLabel(Format("{0}", rank));
}

void UIExperienceSliderHelper::SetRankLabel(const std::string& rank) {
    if (m_rank) m_rank->SetText(rank);
}

void UIExperienceSliderHelper::SetExpLabel(int exp) {
    if (m_expNum) m_expNum->SetText(Format("+{0}", exp));
}

float UIExperienceSliderHelper::GetLevelRate(const LevelUpExperienceModel& prev, const LevelUpExperienceModel& next,
                                             float experience) {
    return (experience - static_cast<float>(prev.experience)) /
           (static_cast<float>(next.experience) - static_cast<float>(prev.experience));
}

std::optional<size_t> UIExperienceSliderHelper::FindCrossed(float experience) const {
    for (size_t i = 1; i < m_levelExpList.size(); ++i) {
        if (static_cast<float>(m_levelExpList[i - 1].experience) < experience &&
            experience < static_cast<float>(m_levelExpList[i].experience)) {
            return i;
        }
    }
    return std::nullopt;
}

// A total exactly on a row finds no pair and gives 0, which is also the fill at the start of a
// rank. An existing list is used as it stands, so it must cover the total asked for.
float UIExperienceSliderHelper::GetLevelRate(float experience) {
    if (!m_listMade) CreateLevelExpList(static_cast<int>(experience), static_cast<int>(experience));
    const std::optional<size_t> i = FindCrossed(experience);
    return i ? GetLevelRate(m_levelExpList[*i - 1], m_levelExpList[*i], experience) : 0.0F;
}

// Lists the row holding the old total and the rows after it, up to the first one above the new
// total. With rows at 0, 100, 300 and 600, a gain from 50 to 350 lists all four: the last is the
// next goal, the one before it the rank reached. The list stays empty when no pair of rows holds
// the old total.
void UIExperienceSliderHelper::CreateLevelExpList(int prevExperience, int nowExperience) {
    if (!m_listMade) m_levelExpList.reserve(kListCapacity);
    m_listMade = true;
    m_levelExpList.clear();
    const std::vector<LevelUpExperienceModel>& table = Table();
    bool matched = false;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!matched) {
            // The row that holds the experience before the gain starts the list.
            if (i + 1 < table.size() && ExperienceOf(table[i]) <= prevExperience &&
                prevExperience < ExperienceOf(table[i + 1])) {
                matched = true;
                m_levelExpList.push_back(table[i]);
            }
            continue;
        }
        m_levelExpList.push_back(table[i]);
        if (ExperienceOf(table[i]) > nowExperience) break;
    }
}

void UIExperienceSliderHelper::Play(int prevExperience, int nowExperience, LevelUpCallback onComplete) {
    Setup(prevExperience);
    if (IsMax(prevExperience)) {
        if (onComplete) onComplete(false);
        return;
    }
    SetExpLabel(nowExperience - prevExperience);
    StartRoutine(PlayRoutine(prevExperience, nowExperience, std::move(onComplete)));
}

Routine UIExperienceSliderHelper::PlayRoutine(int prevExperience, int nowExperience, LevelUpCallback onComplete) {
    // Cleared so that a skip left from an earlier run does not cut this one short.
    m_isSkip = false;
    CreateLevelExpList(prevExperience, nowExperience);
    if (m_levelExpList.size() < 2) {
        // No rank holds the experience: nothing can be shown moving.
        if (onComplete) onComplete(false);
        co_return;
    }
    const LevelUpExperienceModel start = m_levelExpList.front();
    const LevelUpExperienceModel nowRow = m_levelExpList[m_levelExpList.size() - 2];
    const LevelUpExperienceModel next = m_levelExpList.back();
    // A gain ending on the table's last row has no row above it, so nowRow is then the row below
    // the top and this can be false. The branch for the maximum sets it to true.
    bool isLevelUp = start.level < nowRow.level;
    const float rateStart = static_cast<float>(start.level) + GetLevelRate(static_cast<float>(prevExperience));
    const float rateEnd = static_cast<float>(nowRow.level) + GetLevelRate(static_cast<float>(nowExperience));
    // About one second per rank, rounded up and capped. From half of rank 1 to a quarter of rank 3
    // is 3.25 - 1.5 = 1.75, so 2 seconds.
    const float duration = std::min(std::ceil(rateEnd - rateStart), kMaxSeconds);

    if (SoundManager::IsValid()) m_loopAudioObject = SoundManager::I()->PlaySe(SoundId::UISE::Bar, 1, true);
    m_running = true;
    auto t = std::make_shared<float>(0.0F);
    const auto update = Bind(this, [this, t, prevExperience, nowExperience] {
        const float e = static_cast<float>(prevExperience) +
                        (static_cast<float>(nowExperience) - static_cast<float>(prevExperience)) * *t;
        const std::optional<size_t> i = FindCrossed(e);
        if (!i) return;  // exactly on a boundary
        SetSlider(m_sliderAfter, GetLevelRate(m_levelExpList[*i - 1], m_levelExpList[*i], e));
        SetRequiredLabel(static_cast<int>(ExperienceOf(m_levelExpList[*i]) - static_cast<int64_t>(e)));
        SetRankLabel(static_cast<int>(m_levelExpList[*i - 1].level));
        SetExpLabel(static_cast<int>(e) - prevExperience);
    });
    TweenUtils::OwnedBy(Engine::Tweens::FromTo<float>([t](float value) { *t = value; }, 0.0F, 1.0F, duration), this,
                        kTweenName)
        .SetEase(Engine::Ease::OutSine)
        .OnUpdate(update)
        .OnComplete(Bind(this, [this] { m_running = false; }));
    // The tween's completion clears m_running, which ends this wait.
    while (m_running) {
        if (m_isSkip) TweenUtils::Complete(*this, kTweenName, true);
        co_await NextFrame();
    }

    // The last update may have landed exactly on a row and changed nothing, so the end state is
    // set here without relying on it.
    if (!IsMax(nowExperience)) {
        SetSlider(m_sliderAfter, GetLevelRate(static_cast<float>(nowExperience)));
        SetRequiredLabel(static_cast<int>(ExperienceOf(next) - nowExperience));
        SetRankLabel(static_cast<int>(nowRow.level));
    } else {
        SetSlider(m_sliderAfter, 1);
        SetRequiredLabel(0);
        SetRankLabel("Max");
        isLevelUp = true;
    }
    SetExpLabel(nowExperience - prevExperience);
    m_loopAudioObject.Stop(kLoopFadeFrames);
    m_loopAudioObject = nullptr;
    co_await NextFrame();
    if (onComplete) onComplete(isLevelUp);
}

// If the component goes during a run, the routine's own stop may not be reached, so the looping
// sound is ended here.
void UIExperienceSliderHelper::OnDestroyed() {
    m_loopAudioObject.Stop(0);
    m_loopAudioObject = nullptr;
}

}  // namespace Korvex
