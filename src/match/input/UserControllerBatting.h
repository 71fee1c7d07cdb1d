#pragma once

#include "src/match/input/UserControlInterface.h"

namespace Korvex {

class BatterControllerSkelton;

/// Turns the player's touches into batting: the drag moves the bat cursor over the strike area, the cursor locks when
/// the pitch comes close, an upward flick swings (or a finger put down while the ball is close swings at once), a fast
/// drag before the pitch makes the practice swing, and the bunt is aimed and feinted.
class UserControllerBatting final : public UserControlInterface {
public:
    /// Depth of the pitched ball at or below which a release in bunt mode feints the bunt.
    static constexpr float BuntLookBallPos = 5.0F;
    /// The depth taken when no pitched ball is in flight.
    static constexpr float kNoBallDepth = 18.0F;
    /// How far, in virtual units (1/160 inch), a finger held down for a press may wander from where it went down; one
    /// that strays further has dragged the bat, and its release is no press.
    static constexpr float kPressSlack = 8.0F;

    UserControllerBatting();

    void OnSet(bool isTouch, Vector2 touchPos) override;
    /// A tap that went down while the pitch was still short of the lock zone, and so swung nothing, shows the early
    /// word of a swing timed too soon, where the player would otherwise see no sign of his press. A touch that moved
    /// the bat is a drag, however short or quick, and shows nothing.
    void OnTap(Vector2 pos) override;
    void OnTouchDown(Vector2 pos) override;
    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void OnSwipeStart(const Engine::SwipeInfo& /*swipe*/) override {}
    void OnSwipe(const Engine::SwipeInfo& /*swipe*/) override {}
    void OnSwipeEnd(const Engine::SwipeInfo& /*swipe*/) override {}
    void ClearTouchParam() override;

    /// Adds to the cursor offset kept between touches, clamped to the bat cursor's strike area.
    void SetTouchUpPosition(Vector2 pos);
    void SwingCheck(Ref<BatterControllerSkelton> batter);
    void OnBasicSwingAction();
    void OnBuntSwingAction();
    void OnPreSwing();
    void OnSwing(Vector2 direction);
    /// Whether the direction lies within half the flick sector of straight up on the screen.
    bool CheckFlickDirection(Vector2 dir) const;
    void OnFlickAction(Vector2 dir);
    void OnPowerfulSwingAction(Vector2 dir);
    void Lock() { m_Lock = true; }
    void Unlock() { m_Lock = false; }

    /// The squared per-event speed a flick must exceed, for the current sensitivity.
    float FlickThreshold() const;
    Vector2 LastTouchUpPosition() const { return m_LastTouchUpPosition; }
    bool IsTouch() const { return m_Touch; }
    bool IsLocked() const { return m_Lock; }
    bool EnableSwing() const { return m_EnableSwing; }
    void SetSwipeAngleRange(float degrees) { m_SwipeAngleRange = degrees; }

private:
    static Ref<BatterControllerSkelton> CurrentBatter();
    static bool IsUmpireJudging();
    static bool IsSetupBatting(const Ref<BatterControllerSkelton>& batter);
    /// The touch-down steps, with the stick vector measured from the origin of this touch.
    void StartTouch(Vector2 pos);

    bool m_IsTapBattingMode = false;
    bool m_Touch = false;
    bool m_Lock = false;
    Vector2 m_LockPosition;
    float m_SwipeLength = 0;
    float m_SwipeAngleRange = 0;
    Vector2 m_OldTouchPosition;
    float m_FlickSqrSpeedMin = 0;
    float m_FlickSqfSpeedMax = 100;
    float m_FlickSensitivity = 0.5F;
    float m_SwingCursorSensitivity = 1;
    bool m_EnableSwing = false;
    bool m_LockSwing = false;
    Vector2 m_LastTouchUpPosition;
    /// The stick vector already folded into the offset when this controller took over a held touch; the stick's
    /// later vectors of that touch are measured from it.
    Vector2 m_StickOrigin;
    float m_BuntDirectionRange = 0;
    float m_BuntSensitivity = 1;
    /// The touch went down while a pitch was in flight short of the lock zone, outside bunt mode: its press could not
    /// swing. Kept until its tap, or the next touch.
    bool m_PressBeforeReach = false;
    /// The farthest the finger has strayed from where it went down in this touch, in virtual units, at any of its
    /// events and at its release.
    float m_TouchTravel = 0;
};

}  // namespace Korvex
