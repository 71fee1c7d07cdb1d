#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"

namespace Engine {
class BoxCollider2D;
class CircleCollider2D;
class Sprite;
}  // namespace Engine

namespace Korvex {

class InGameBallShotManager;
class MitManager;
class WidgetSpriteAnimation;
struct GameParameterConfigData;

/// Foretells, from the frames whose pictures reached the screen so far, when the next one will: counted in frames,
/// which the time scale leaves as they are. Where frames are shown at a rate that does not divide the frame rate, the
/// intervals alternate; each frame shown is then taken as the first at or after a moment on an even beat, the mean of
/// the last intervals, and how far it came after its moment tells when the next one comes.
class ShownFrameBeat {
public:
    /// Notes one frame, and whether it was shown.
    void Note(bool shown);
    /// Frames from the last frame noted, shown, to the next one shown; 1 until two have been shown.
    int FramesToNext() const;

private:
    float m_Interval = 0;
    int m_SinceShown = 0;
    std::array<int, 28> m_Intervals{};
    size_t m_Count = 0;
    bool m_IsShownOnce = false;
    /// How far, in frames, the last frame shown came after its beat: less than one.
    float m_Lag = 0;
};

/// The batter's picture of the coming pitch on the batting panel. Before the release a timing circle fades in where
/// the pitch is aimed; at the release a spinning ball icon appears there, sized by the pitcher's timing and the zone
/// area it goes to; while the ball flies the icon slides from the aimed point to where the pitch really crosses the
/// zone and the circle closes onto it in the last frame shown on the screen in which a press still meets the ball, at
/// whatever rate the screen is drawn; after the call it shows a strike or ball mark. The bat cursor measures contact
/// against the icon's circle collider.
///
/// A press counts at its own moment, made as any frame runs, shown or not (a slow phone, or a window that falls behind,
/// leaves out the pictures of some frames): it is read in the next frame, and its swing is judged at the end of the
/// frame after that, with the ball one frame of flight beyond where the reading frame draws it. Such a press meets the
/// ball if its swing is judged inside the swing zone before the pitch's flight ends. The moment to press is that of
/// the last press that finds the ball short of the zone's centre, or, where no later press meets the ball (the flight
/// of a fast pitch ends at the catcher's hand just past the centre), a frame before it, so that a press a frame late
/// still meets it; the circle narrows toward it, so that its pace over the frames shown tells it, and closes in the
/// frame shown whose picture stands as it comes, and never before the ball is in the zone that locks the bat, before
/// which a press does nothing. Where every frame is shown, that is the moment's own frame.
///
/// Positions are world positions of the interface; the cursor always sits at the depth of the batting strike area.
class BattingBallCursor final : public Component {
public:
    /// The base ball size and the fall-back auto-aim size, in interface units.
    static constexpr float BallDefaultSize = 32;
    static constexpr float kTimingCircleSizeMin = 32;
    static constexpr float kTimingCircleSizeMax = 96;

    /// The collider's radius times the cursor's scale: the icon's hit size.
    float Size() const;
    /// The icon sprite's width, or 32 without a sprite.
    float BallAutoAimSize() const;
    const Vector3& FinalMitPosition() const { return m_FinalMitPosition; }
    const Vector3& InitMitPosition() const { return m_InitMitPosition; }
    Ref<Engine::CircleCollider2D> MyCollider() const { return m_MyCollider; }
    Ref<Engine::Sprite> strikeBall() const { return m_strikeBall; }
    Ref<Engine::Sprite> Circle() const { return m_Circle; }
    bool MySpriteEnable() const;
    void SetMySpriteEnable(bool enable);
    /// The z of the batting strike area.
    float BehindBatZ() const;
    bool IsCircleShow() const;
    bool IsPlaying() const { return m_Playing; }
    float AutoaimAdjustRate() const { return m_AutoaimAdjustRate; }
    float BaseBallSize() const { return m_BaseBallSize; }
    Vector3 BallSpin() const { return {m_BallSpeedX, m_BallSpeedY, m_BallSpeedZ}; }

    void Initialize();
    void Show() {}
    void Hide();
    void ShowBall();
    void HideBall();
    void ShowGuid();
    void HideGuid();
    void ShowStrikeBall();
    void HideStrikeBall();
    void SetPos(const Vector3& vPos);
    void ResetCursorPosition();
    void SetCursorPosition(const Vector3& pos);
    void SetAnimationCursorPosition(const Vector3& finPos);
    Vector2 GetCursorPositionRate(const Ref<Engine::Sprite>& strikeArea) const;
    void SetCursorPositionRate(const Ref<Engine::Sprite>& strikeArea, const Vector2& rate);
    void PlayPreAnimation(float animTime);
    void StopPreAnimation() { m_CircleTimingPlaying = false; }
    void SetBallAnimation(PitchType type, const Vector3& angularVelocity);
    void PlayBallIconAnimation(PitchingTimingResult timing, StrikezoneAreaAttribute areaAttr);
    float GetScaleAdjustForArea(StrikezoneAreaAttribute attr) const;
    void Stop();
    void PlayStrikeBall();

    /// The pitcher's progress through the opening of his throw, 0 before the pitch's opening timing.
    float GetTimingValue() const;
    /// Where the line from the box's centre towards the icon leaves the box.
    Vector2 GetMaxHitPosition(const Ref<Engine::BoxCollider2D>& box) const;
    void SetupBallGuid();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

    /// How many frames shown after this one the circle closes in, at `interval` seconds from one to the next: the one
    /// whose picture stands as the moment to press comes; 0 for this frame, and for every frame once no press can meet
    /// the ball any more.
    static int ShownFramesToClose(const InGameBallShotManager& shots, const MitManager& mit, float interval);
    /// Seconds from this frame to the frame as which a press best meets the ball: the last whose press finds it short
    /// of the swing zone's centre; 0 once no press can meet it any more.
    static float SecondsToPress(const InGameBallShotManager& shots, const MitManager& mit);

private:
    void StopBallSpin();

    Ref<Engine::Sprite> m_MySprite;
    Ref<Engine::Sprite> m_Circle;
    Ref<SceneObject> m_3DBall;
    Ref<SceneObject> m_3DBallBG;
    Ref<Engine::Sprite> m_SprGuidBeginPoint;
    Ref<Engine::Sprite> m_SprGuidEndPoint;
    Ref<Engine::Sprite> m_SprGuidLine;
    Ref<Engine::Sprite> m_strikeBall;
    bool m_Playing = false;
    bool m_IsEndTimingAnimation = false;
    bool m_CircleTimingPlaying = false;
    Vector3 m_InitMitPosition;
    Vector3 m_FinalMitPosition;
    bool m_SettedAnimationPosition = false;
    Ref<WidgetSpriteAnimation> m_SpriteAnim;
    bool m_IsInitialized = false;
    float m_TimingCircleSizeMin = kTimingCircleSizeMin;
    float m_TimingCircleSizeMax = kTimingCircleSizeMax;
    float m_PreAnimationTimeCount = 0;
    float m_PreAnimationTimer = 0;
    /// The circle has been drawn closed onto the icon for this pitch: from the next frame on it is hidden.
    bool m_CircleClosed = false;
    /// When the frames whose pictures reach the screen come.
    ShownFrameBeat m_Shown;
    Ref<Engine::CircleCollider2D> m_MyCollider;
    std::array<const GameParameterConfigData*, 5> m_ConfigTimingParams{};
    float m_AutoaimAdjustRate = 1;
    Vector3 m_LastBallIconPosition;
    PitchingTimingResult m_AnimationPlayMode = PitchingTimingResult::Perfect;
    const GameParameterConfigData* m_ConfigStrikezoneAttribute = nullptr;
    float m_BaseBallSize = BallDefaultSize;
    float m_BallSpeedX = 720;
    float m_BallSpeedY = 720;
    float m_BallSpeedZ = 720;
    Engine::TweenHandle m_Spin;

    REFLECT(BattingBallCursor, Component, m_Circle, m_3DBall, m_3DBallBG, m_SprGuidBeginPoint, m_SprGuidEndPoint,
            m_SprGuidLine, m_strikeBall)
};

}  // namespace Korvex
