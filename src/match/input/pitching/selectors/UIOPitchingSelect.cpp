/*
 * Keeps the ring's icons and the chosen hour in step with the pitcher's course table, a
 * twelve-entry array where a positive entry means a pitch exists at that hour. Show refreshes the
 * table; SetToggleFromCourse (an hour given directly) or SetToggleFromDirection (a drag) then
 * picks an hour and reports its pitch to the shot manager. SetToggle and ClearToggle handle the
 * look: tint, fading, hint text and the owner's prediction arrow. Num stands for no choice.
 */
#include "src/match/input/pitching/selectors/UIOPitchingSelect.h"

#include <cmath>

#include "engine/render/renderers/LineRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/input/pitching/selectors/UIPitchingZere.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UIOPitchingSelect)

namespace {

/// The tint of the chosen icon.
constexpr Color kToggleColor{1, 0.6F, 0.2F, 1};
/// A drag no longer than this (squared) chooses nothing.
constexpr float kMinDragSqr = 2500;

void SetSelectedPitch(PitchType type) {
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) shot->SetCurrentSelectPitchType(type);
}

}  // namespace

void UIOPitchingSelect::Show() {
    Object().SetActive(true);
    SetupHaveIcons();
    KuiObject::Show();
}

void UIOPitchingSelect::Hide() {
    Object().SetActive(false);
    if (m_Line) m_Line->Object().SetActive(false);
    KuiObject::Hide();
}

void UIOPitchingSelect::OnUpdate() {
    if (m_ToggleOnDirection == CourseDirection::Num && m_Line) m_Line->Object().SetActive(false);
    KuiObject::OnUpdate();
}

void UIOPitchingSelect::Reset() {
    m_ToggleOnDirection = CourseDirection::Num;
    ClearToggle();
}

void UIOPitchingSelect::SetupHaveIcons() {
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
        pitcher && pitcher->MyData()) {
        // With no pitcher at hand the last table is kept; it starts as all zeros, which hides the
        // icons.
        m_PitcherCourses = pitcher->MyData()->CoursesLegacy();
    }
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    for (size_t i = 0; i < m_HavePitchIcon.size() && i < m_PitcherCourses.size(); ++i) {
        if (!m_HavePitchIcon[i]) continue;
        // The label list may be shorter than the icon list; an icon without a label is still shown
        // or hidden.
        const Ref<Engine::Label> label =
            !m_HavePitchLabels.empty() && i < m_HavePitchLabels.size() ? m_HavePitchLabels[i] : Ref<Engine::Label>();
        if (m_PitcherCourses[i] < 1) {
            if (label) label->Object().SetActive(false);
            m_HavePitchIcon[i]->Object().SetActive(false);
            continue;
        }
        if (label) {
            label->Object().SetActive(true);
            if (data && data->PitchData()) {
                label->SetText(
                    data->PitchData()->GetPitchParameter(ConvertCourseToPitch(static_cast<CourseDirection>(i))).Name);
            }
        }
        m_HavePitchIcon[i]->Object().SetActive(true);
    }
}

void UIOPitchingSelect::SetToggleFromCourse(CourseDirection course) {
    // Clearing first leaves the ring with no choice when the hour is out of range or holds no
    // pitch, so IsPitchingOK then answers false.
    ClearToggle();
    const size_t index = static_cast<size_t>(course);
    if (index >= m_PitcherCourses.size() || m_PitcherCourses[index] < 1) return;
    SetToggle(course);
    SetSelectedPitch(ConvertCourseToPitch(course));
}

void UIOPitchingSelect::SetToggleFromDirection(const Vector3& vDirs) {
    if (vDirs.x * vDirs.x + vDirs.y * vDirs.y <= kMinDragSqr) {
        ClearToggle();
        return;
    }
    float theta = std::atan2(vDirs.y, vDirs.x) * Math::Rad2Deg;
    if (theta < 0) theta += 360;
    // Angles run anticlockwise from the right and hours clockwise from the top; the 15 degrees
    // centre each hour on its direction. Straight up, 90 degrees, gives (15 - 90) / 30 + 3 = 0.5,
    // hour 0; straight left, 180, gives -2.5, which wraps to 9.5, hour 9.
    const float hours = (15 - theta) / 30 + 3;
    // floor rounds towards minus infinity, so negative hours gain 12; truncation would leave -2.5
    // as it is.
    const float wrapped = hours - std::floor(hours / 12) * 12;
    const auto dir = static_cast<CourseDirection>(static_cast<int>(wrapped));
    if (m_PitcherCourses[static_cast<size_t>(dir)] >= 1) {
        // The look is refreshed just on a change of hour, while the pitch is reported on each call
        // that points at an hour with a pitch.
        if (dir != m_ToggleOnDirection) SetToggle(dir);
        SetSelectedPitch(ConvertCourseToPitch(dir));
    } else {
        ClearToggle();
    }
}

void UIOPitchingSelect::SetToggle(CourseDirection dir) {
    if (dir == CourseDirection::Num) {
        ClearToggle();
        return;
    }
    const size_t index = static_cast<size_t>(dir);
    if (index < m_HavePitchIconSprites.size() && m_HavePitchIconSprites[index]) {
        m_HavePitchIconSprites[index]->SetColor(kToggleColor);
    }
    SetDescribeText(Phase::WaitForPlay);
    if (ConvertCourseToPitch(dir) == PitchType::Straight && m_Owner) m_Owner->ClearPredictionArrow();
    for (size_t i = 0; i < m_HavePitchIcon.size(); ++i) SetIconAlpha(i, i == index ? 1 : TransparentValue);
    m_ToggleOnDirection = dir;
}

void UIOPitchingSelect::ClearToggle() {
    // The sprites are recoloured only if something was chosen, but hint, arrow and alpha are reset
    // on each call. The pitch last reported to the shot manager is not withdrawn.
    if (m_ToggleOnDirection != CourseDirection::Num) {
        for (const Ref<Engine::Sprite>& sprite : m_HavePitchIconSprites) {
            if (sprite) sprite->SetColor(Color(1, 1, 1, 1));
        }
    }
    m_ToggleOnDirection = CourseDirection::Num;
    SetDescribeText(Phase::SelectPitch);
    if (m_Owner) m_Owner->ClearPredictionArrow();
    ClearAlpha();
}

void UIOPitchingSelect::ClearAlpha() {
    for (size_t i = 0; i < m_HavePitchIcon.size(); ++i) SetIconAlpha(i, 1);
}

void UIOPitchingSelect::SetIconAlpha(size_t index, float alpha) {
    if (index < m_HavePitchIcon.size() && m_HavePitchIcon[index]) m_HavePitchIcon[index]->SetAlpha(alpha);
}

std::string UIOPitchingSelect::DescribeText(Phase phase) {
    switch (phase) {
        case Phase::SelectPitch: return "タップで球種を選択";
        case Phase::WaitForPlay: return "長押しで球種を決定";
        case Phase::Playing: return "スワイプで投げる位置を選択";
        default: return "";
    }
}

void UIOPitchingSelect::SetDescribeText(Phase phase) {
    if (m_LbDescribe) m_LbDescribe->SetText(DescribeText(phase));
}

PitchType UIOPitchingSelect::ConvertCourseToPitch(CourseDirection dir) const {
    const size_t index = static_cast<size_t>(dir);
    // Num is 12 and falls out of range here, so GetCurrentPitch answers Unknown while nothing is
    // chosen.
    if (index >= m_PitcherCourses.size()) return PitchType::Unknown;
    // Only the low byte names the pitch type: an entry of 0x0203 gives type 3.
    return static_cast<PitchType>(m_PitcherCourses[index] & 0xFF);
}

bool UIOPitchingSelect::IsPitching() const {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    return pitcher && pitcher->IsPitching();
}

}  // namespace Korvex
