/*
 * Takes pitching input from pushes on the pitch icons and from touches, on top of
 * TouchpadListener. Twelve handlers without arguments funnel the icon pushes into one private
 * OnPushSelect, which receives a course index from 0 to 11. OnTouch and OnTouchUp have their own
 * overrides, while touch down, tap and swipe pass straight to the base. Two flags, one for an icon
 * push and one for a ball swipe, are raised and ended separately and together decide what
 * IsVisibleSelect reports.
 */
#pragma once

#include "src/data/baseball/PitchType.h"
#include "src/data/storage/FileManager.h"
#include "src/match/input/TouchpadListener.h"

namespace Engine {
// Declared by name only, since the members here hold it through Ref. Code that calls the sprite's
// own methods has to include its header.
class Sprite;
}

namespace Korvex {

class UIOPitchingSelect;

/// Pitching with the ring of pitch icons: push and hold an icon until the lock ring closes and the camera zooms in,
/// drag to aim, and lift the finger to pitch.
class UIPitchingZere final : public TouchpadListener {
public:
    /// Seconds of holding that close the lock ring.
    float ChargeTime = 0.25F;

    void Initialize();
    void Show();
    void Hide();
    void Reset();
    void ResetCursor();
    void ClearToggle();
    void SetCursorPosition(const Vector3& touchpadInput);
    void ClampCursorPosition();
    Rect GetClippingRect() const;
    Vector3 GetPredictionPoint(PitchType type) const;
    Vector2 GetAreaCursorRate(bool xReverse) const;
    void PlayLock(float v);
    void StopLock();
    void BeginIconPush();
    // Clears the icon flag alone. If a ball swipe is still marked as playing, IsVisibleSelect
    // stays true.
    void EndIconPush() { m_IsPlayIconPush = false; }
    void BeginBallSwipe();
    void EndBallSwipe();
    void PlayPitching();
    void SetCameraFOV(float t);
    void ResetCameraFOV();
    void PlayCameraResetTween();
    void SetToggleFromDirection(const Vector3& vDirs);
    void SetPredictionArrow(Ref<SceneObject> player, PitchType type, const Vector2& rate);
    void ClearPredictionArrow();

    // These wrappers take no argument and are listed in REFLECT under their own names, so a new or
    // renamed one has to be changed there too.
    void OnPushSelect1() { OnPushSelect(1); }
    void OnPushSelect2() { OnPushSelect(2); }
    void OnPushSelect3() { OnPushSelect(3); }
    void OnPushSelect4() { OnPushSelect(4); }
    void OnPushSelect5() { OnPushSelect(5); }
    void OnPushSelect6() { OnPushSelect(6); }
    void OnPushSelect7() { OnPushSelect(7); }
    void OnPushSelect8() { OnPushSelect(8); }
    void OnPushSelect9() { OnPushSelect(9); }
    void OnPushSelect10() { OnPushSelect(10); }
    void OnPushSelect11() { OnPushSelect(11); }
    // Wraps round like a clock face: handlers 1 to 11 pass their own number and 12 passes 0, which
    // keeps the index within 0 to 11.
    void OnPushSelect12() { OnPushSelect(0); }
    void OnPushDeselect();
    /// Taps and swipes drive nothing here.
    void OnTapOne() {}
    void OnSwipeOne() {}
    void OnSwipeTwo() {}

    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void OnTouchDown(Vector2 pos) override { TouchpadListener::OnTouchDown(pos); }
    void OnTap(Vector2 pos) override { TouchpadListener::OnTap(pos); }
    void OnSwipe(const Engine::SwipeInfo& swipe) override { TouchpadListener::OnSwipe(swipe); }

    Ref<Engine::Sprite> MySprite() const { return m_PitchingBallIcon; }
    bool IsPitching() const;
    // Either flag is enough: with an icon push ended and a swipe still playing the result is true,
    // and it is false once both are cleared.
    bool IsVisibleSelect() const { return m_IsPlayIconPush || m_IsPlayBallSwipe; }
    bool IsLocking() const { return m_Locking; }
    bool IsPlayBallSwipe() const { return m_IsPlayBallSwipe; }
    // Returns a reference to the member, so a caller that needs the position of this moment must
    // copy it.
    const Vector3& LockingBallIconPosition() const { return m_LockingBallIconPosition; }

    void OnCreated() override;
    void OnFrame() override;

private:
    void OnPushSelect(int course);
    void UpdateMitFromAim();
    void PlaceIcon();
    static bool IsFlyView();

    Ref<UIOPitchingSelect> m_PitchingSelecter;
    Ref<Engine::Sprite> m_PitchingBallIcon;
    Ref<Engine::Sprite> m_PitchingStrikeArea;
    float m_Sensitivity = 1;
    Ref<Engine::Sprite> m_LockCircle;
    Ref<Engine::Sprite> m_LockAnimation;
    FileManager::PitcherInputMode m_KeyType = FileManager::PitcherInputMode::PitchingOneStep;
    Vector2 m_CurrentPosition{0, 0};
    float m_FixZ = 0;
    Vector3 m_TouchBasePosition{0, 0, 0};
    float m_BallSwipeCheckTime = 0;
    float m_OneStepCharge = 0;
    bool m_ReadyPitching = false;
    bool m_Locking = false;
    Vector2 m_Old{0, 0};
    Vector3 m_LockingBallIconPosition{0, 0, 0};
    bool m_IsPlayBallControl = false;
    Ref<Engine::Sprite> m_SprArrow;
    bool m_IsPlayIconPush = false;
    bool m_IsPlayBallSwipe = false;

    // The touch and lock state above is left out of this list; it holds the widgets, the tuning
    // values and the push handlers.
    REFLECT(UIPitchingZere, TouchpadListener, m_PitchingSelecter, m_PitchingBallIcon, m_PitchingStrikeArea,
            m_Sensitivity, m_LockCircle, m_LockAnimation, m_SprArrow, ChargeTime, OnPushSelect1, OnPushSelect2,
            OnPushSelect3, OnPushSelect4, OnPushSelect5, OnPushSelect6, OnPushSelect7, OnPushSelect8, OnPushSelect9,
            OnPushSelect10, OnPushSelect11, OnPushSelect12, OnPushDeselect)
};

}  // namespace Korvex
