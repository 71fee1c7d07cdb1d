/*
 * Shows a user's level and progress as one moving number, level plus rate. SetUser stores the
 * target and the experience needed at that level; OnFrame raises the displayed number towards it
 * and Draw turns it into gauge, experience count and level text. The level text comes from a
 * cached string that changes on first setup, on arrival or on a skip, so it can lag behind the
 * gauge. Draw leaves the widgets alone until SetUser has recorded a requirement.
 */
#include "src/outgame/common/profile/UIUserLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(UIUserLevel)

namespace {

/// The display counts as arrived this close to its target.
constexpr float kArrival = 0.01F;

const UserModel* AppUser() {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->User().get() : nullptr;
}

}  // namespace

void UIUserLevel::OnCreated() {
    // The flag starts out true and holds OnFrame back; clearing it lets the display run.
    m_isParseExperienceShow = false;
}

void UIUserLevel::SetUser(const UserModel& user) {
    m_didSetup = true;
    m_isParseExperienceShow = false;
    m_level = user.level;
    // The first requirement recorded for a level is kept, and later calls at that level don't
    // replace it.
    if (!m_requiredExperiences.contains(m_level)) {
        // Every caller passes the app's user; its requirement is the one of its level.
        const UserModel* appUser = AppUser();
        m_requiredExperiences[m_level] = appUser ? appUser->levelRequiredExperience : user.levelRequiredExperience;
    }
    m_experience = user.levelExperience;
    // Level 7 at a rate of 0.25 gives 7.25: level 7 with the gauge a quarter full.
    m_experienceShow = static_cast<float>(m_level) + user.experienceRate();
    // Zero marks a display that has not been set yet, so the first user appears without an
    // animation.
    if (m_currentExperienceShow == 0) {
        m_currentExperienceShow = m_experienceShow;
        const int shown = static_cast<int>(m_experienceShow);
        m_currentExperienceStr = Format("{0}", shown);
        m_beforeShowLevel = shown;
        Draw();
    }
    m_requiredExperience = user.levelRequiredExperience;
}

void UIUserLevel::SkipAnimation() {
    // Making both numbers equal also ends IsAnimation. The text must be set before the redraw,
    // which writes it out.
    m_currentExperienceShow = m_experienceShow;
    m_currentExperienceStr = Format("{0}", static_cast<int>(m_experienceShow));
    DrawExperienceShow();
}

void UIUserLevel::DrawExperienceShow() {
    Draw();
}

void UIUserLevel::RefreshExp() {
    if (const UserModel* user = AppUser()) m_experience = user->levelExperience;
}

void UIUserLevel::CollectExp(int exp, Vector3 /*collectPosition*/, Ref<Engine::Camera> /*camera*/, int /*expSe*/) {
    if (exp == 0 || !Object().ActiveInHierarchy()) return;
    m_isParseExperienceShow = true;
    StartRoutine(CollectRoutine());
}

Routine UIUserLevel::CollectRoutine() {
    m_isParseExperienceShow = false;
    co_await EndOfFrame();
}

void UIUserLevel::OnFrame() {
    if (m_isParseExperienceShow) return;
    if (m_currentExperienceShow < m_experienceShow) {
        m_currentExperienceShow += Time::Delta() * kLevelsPerSecond;
        // Snapping to the exact target matters, since IsAnimation and Draw compare the two floats
        // for equality. From 7.25 to 8.1 takes about 2.8 seconds, and the level text reads 7 until
        // this point.
        if (std::abs(m_experienceShow - m_currentExperienceShow) < kArrival ||
            m_currentExperienceShow > m_experienceShow) {
            m_currentExperienceShow = m_experienceShow;
            m_currentExperienceStr = Format("{0}", static_cast<int>(m_experienceShow));
        }
    }
    Draw();
}

void UIUserLevel::Draw() {
    const int shown = static_cast<int>(m_currentExperienceShow);
    int required = 0;
    if (const auto found = m_requiredExperiences.find(shown); found != m_requiredExperiences.end()) {
        required = found->second;
    } else {
        const auto current = m_requiredExperiences.find(m_level);
        if (current == m_requiredExperiences.end()) return;
        const int top = current->second;
        required = top;
        for (int level = shown; level >= 2; --level) {
            const auto lower = m_requiredExperiences.find(level);
            if (lower == m_requiredExperiences.end()) continue;
            // Between two known levels the requirement is read off a straight line.
            const float t =
                std::clamp(static_cast<float>(m_level - shown) / static_cast<float>(m_level - level), 0.0F, 1.0F);
            required = lower->second + static_cast<int>(static_cast<float>(top - lower->second) * t);
            break;
        }
    }
    // The fraction starts again from zero at each whole level, so the gauge refills once per level
    // gained.
    const float fraction = m_currentExperienceShow - static_cast<float>(shown);
    if (m_spriteExpGauge) m_spriteExpGauge->SetValue(fraction);
    int experience = static_cast<int>(static_cast<float>(required) * fraction);
    if (shown == m_level) {
        // On the user's own level the running count may not pass the real experience.
        experience = std::min(m_experience, experience);
        m_beforeShowLevel = m_level;
    }
    if (m_objExperienceText) {
        // On arrival the stored experience replaces the computed one, which truncation can leave
        // one short: at 7.1 with 300 required, the float product falls just under 30 and would
        // read 29.
        m_objExperienceText->SetText(
            Format("{0}", m_currentExperienceShow == m_experienceShow ? m_experience : experience));
    }
    if (m_objLevelText) m_objLevelText->SetText(m_currentExperienceStr);
}

}  // namespace Korvex
