#pragma once

#include "src/data/baseball/PitchType.h"
#include "src/match/input/TouchpadListener.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class PitcherControllerSkelton;

/// A touch area on which a drag both chooses a pitch by its direction and grades its power by its length. It reacts
/// to the pad by itself wherever a layout places it.
class UIPitcherTouchStrikeArea final : public TouchpadListener {
public:
    NESTED_ENUM(CourseDirection, int, Up, Right, Left, Down, DownLeft, DownRight, Num)

    /// Set, and the match camera shows the pitcher's view.
    bool TouchEnable() const;
    void SetTouchEnable(bool value) { m_TouchEnable = value; }
    CourseDirection ToggleOnDirection() const { return m_ToggleOnDirection; }
    PitchType ToggleOnPitchType() const { return ConvertCourseToPitch(m_ToggleOnDirection); }
    Ref<SceneObject> Cursor() const { return m_Cursor; }
    Ref<Engine::Sprite> MySprite() const { return m_MySprite; }
    int PowerLevel() const { return m_PowerLevel; }

    void Reset();
    static PitchType ConvertCourseToPitch(CourseDirection direction);
    void SetToggleFromDirection(const Vector2& v);
    static int GetToggleLevel(const Vector2& v);
    void SetToggle(CourseDirection dir, bool toggleon);
    /// 0 to 1 across the zone, 0.5 at its centre.
    Vector2 GetAreaCursorRate(bool xReverse) const;
    Rect GetAreaRect() const;
    void ExecAction();

    void OnEnableTouchpad() override;
    void OnDisableTouchpad() override;
    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void OnTouchDown(Vector2 pos) override;

    void OnStarted() override;

private:
    void OnSkillUse(Vector2 v) { SetToggleFromDirection(v); }

    float m_SwipePowerLowLimit = 120;
    Ref<Engine::Label> m_CourseName;
    Ref<SceneObject> m_Cursor;
    Ref<Engine::Sprite> m_MySprite;
    Ref<PitcherControllerSkelton> m_Pitcher;
    int m_PowerLevel = 0;
    bool m_TouchEnable = false;
    bool m_PlayTouch = false;
    CourseDirection m_ToggleOnDirection = CourseDirection::Up;

    REFLECT(UIPitcherTouchStrikeArea, TouchpadListener, m_SwipePowerLowLimit, m_CourseName, m_Cursor, m_TouchEnable)
};

}  // namespace Korvex
