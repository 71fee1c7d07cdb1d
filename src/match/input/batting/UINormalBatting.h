#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class CircleCollider2D;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

class BatCursor;
class BattingBallCursor;
class GameCharacterController;
class UIOBattingTutorialObject;
class UIOStrikezoneAreaAttribute;

/// The batting side's layer over the 3D view during an at-bat: the strike area that frames the strike zone as the
/// batting camera sees it, the bat cursor dragged inside it, the ball cursor that announces and follows the pitch, and
/// the weak and strong zone cells.
///
/// It has no input of its own: the batting controls reach it through the strike-zone manager. It projects the zone
/// into the interface whenever the batting view is set up and converts between world points, positions in the strike
/// area (its own units from its centre) and rates (-1 to +1 between its edges, not clamped here). It times the
/// circle that announces the release, the ball icon at the release and the follow after a hit that pins both cursors
/// to the zone while the camera moves away. An at-bat that ends in a walk or a strikeout before the player has acted
/// hands the side back to automatic play.
class UINormalBatting final : public KuiPanel {
public:
    NESTED_ENUM(State, int, Init, Bunt, Powerful, PitchingStart, Result, NextInit)

    Ref<Engine::Sprite> BattingStrikeArea() const { return m_BattingStrikeArea; }
    Ref<BattingBallCursor> BatterMittCursor() const { return m_BatterMitCursor; }
    Ref<BatCursor> BatterBatCursor() const { return m_MainBatCursor; }
    Ref<UIOStrikezoneAreaAttribute> ZoneArea() const { return m_ZoneArea; }
    Ref<UIOBattingTutorialObject> TutorialObject() const { return m_TutorialObject; }
    float HitReverberationTime() const { return m_HitReverberationTime; }
    bool IsPlayinReverberation() const { return m_IsPlayinReverberation; }
    /// Whether the player has acted during this at-bat.
    bool IsTouchScreen() const { return m_IsTouchScreen; }

    void Setup() override;
    void Show() override;
    void Hide() override;
    void Draw() override;
    /// The ball objects of the batting lesson.
    void SetupTutorial();

    // The bat cursor.

    /// The offset bounded so that, multiplied by the sensitivity, it stays inside the strike area.
    Vector2 ClampBatRange(const Vector2& pos, float swingCursorSensitivity) const;
    void SetBatPosition(const Vector2& pos);
    void SetBatPositionRate(const Vector2& rate);
    Vector2 GetBatPositionRate() const;
    Vector3 GetWorldPositionFromRate(const Vector2& rate) const;
    void ApplyBatAutoAim();
    void ResetBatCursor();
    void BeginPowerful();
    void EndPowerful();
    void BeginBunt();
    void EndBunt();
    void OnSwing();
    void OnSetupSwing();
    bool OverlapMitCursor() const;
    /// The ball cursor's offset from the bat's core, along and across the bat, in rates of half the core; zero when
    /// no contact line joins the two cursors.
    Vector3 GetSubLengthMitCusor() const;
    Vector2 GetSubMeetBatLength() const;
    void WarpBatOnMitCursor();

    // The ball cursor.

    Vector2 GetMitPositionRate() const;
    /// The world point where the pitch crosses the strike zone becomes the ball icon's final place.
    void SetMittIntersect(const Vector3& pos);
    void SetPitchingMitPositionRate(const Vector2& rate);
    void PlayPreCircleAnimation(float delay, float time, Ref<GameCharacterController> pitcher);
    void PlayBatterBallIconAnimation();
    void StopMitAnimation();
    void StopMitCursorAnimation();

    // Views.

    void SetupStrikezone();
    void SetVisibleMittArea(bool v);
    void DrawState(State state);
    void PlayReverberationAnimation();
    void KillReverberationAnimation();

protected:
    void Initialize() override;

private:
    Routine ProcPreCircleAnimation(float delay, float time, Ref<GameCharacterController> pitcher);
    Routine Co_ReverberationAnimation();
    void SetTouchScreenUnlessFirstPitch();

    Ref<Engine::Sprite> m_BattingStrikeArea;
    Ref<BattingBallCursor> m_BatterMitCursor;
    Ref<Engine::CircleCollider2D> m_MittCollider;
    Ref<BatCursor> m_MainBatCursor;
    Ref<UIOStrikezoneAreaAttribute> m_ZoneArea;
    Ref<Engine::Panel> m_MyPanel;
    float m_HitReverberationTime = 1;
    bool m_IsPlayinReverberation = false;
    Ref<SceneObject> m_TutorialTemplate;
    Ref<UIOBattingTutorialObject> m_TutorialObject;
    bool m_IsTouchScreen = false;
    RoutineHandle m_Routine;

    REFLECT(UINormalBatting, KuiPanel, m_BattingStrikeArea, m_BatterMitCursor, m_MainBatCursor, m_ZoneArea,
            m_HitReverberationTime, SetupStrikezone, PlayReverberationAnimation, KillReverberationAnimation)
};

}  // namespace Korvex
