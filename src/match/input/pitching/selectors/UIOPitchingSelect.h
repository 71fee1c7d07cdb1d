#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/data/baseball/PitchType.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class LineRenderer;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIPitchingZere;

/// A ring of twelve pitch icons laid out like a clock face: it shows which of the current pitcher's pitches sits at
/// each hour, highlights the chosen one, shows a hint for the step of the choice and tells the delivery which pitch
/// is chosen. Hour 0 is straight up; the hours run clockwise, 30 degrees apart.
class UIOPitchingSelect final : public KuiObject {
public:
    static constexpr float TransparentValue = 0.35F;
    NESTED_ENUM(CourseDirection, int, Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven, Num)
    static constexpr CourseDirection Unknwon = CourseDirection::Num;
    NESTED_ENUM(Phase, int, SelectPitch, WaitForPlay, Playing)

    void SetOwner(Ref<UIPitchingZere> zere) { m_Owner = zere; }
    void Show() override;
    void Hide() override;
    void Reset();
    void SetupHaveIcons();
    void SetToggleFromCourse(CourseDirection course);
    /// A drag longer than 50 units chooses the hour it points at.
    void SetToggleFromDirection(const Vector3& vDirs);
    void SetToggle(CourseDirection dir);
    void ClearToggle();
    void ClearAlpha();
    void SetDescribeText(Phase phase);
    static std::string DescribeText(Phase phase);
    PitchType ConvertCourseToPitch(CourseDirection dir) const;
    PitchType GetCurrentPitch() const { return ConvertCourseToPitch(m_ToggleOnDirection); }
    bool IsPitching() const;
    bool IsPitchingOK() const { return m_ToggleOnDirection != CourseDirection::Num; }
    /// The ring draws no predicted line.
    void DrawPredictLine() {}

    CourseDirection ToggleOnDirection() const { return m_ToggleOnDirection; }

protected:
    /// The icons are read when the ring shows.
    void Initialize() override {}
    void OnUpdate() override;

private:
    void SetIconAlpha(size_t index, float alpha);

    std::vector<Ref<Engine::Widget>> m_HavePitchIcon;
    std::vector<Ref<Engine::Sprite>> m_HavePitchIconSprites;
    std::vector<Ref<Engine::Label>> m_HavePitchLabels;
    std::vector<Ref<Engine::Label>> m_HavePitchiLevelLabels;
    Ref<Engine::Label> m_LbDescribe;
    CourseDirection m_ToggleOnDirection = CourseDirection::Num;
    std::array<int, 12> m_PitcherCourses{};
    Ref<UIPitchingZere> m_Owner;
    Ref<Engine::LineRenderer> m_Line;

    REFLECT(UIOPitchingSelect, KuiObject, m_HavePitchIcon, m_HavePitchIconSprites, m_HavePitchLabels,
            m_HavePitchiLevelLabels, m_LbDescribe, m_Line)
};

}  // namespace Korvex
