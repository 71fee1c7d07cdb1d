#pragma once

#include <vector>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;
class UIOStrikezoneAreaAttribute;

/// The strike area on which the pitcher aims. It lives in the 3D scene at the match's strike zone, sized to it and
/// turned towards the pitching camera, and is drawn by a camera of its own that copies the pitching camera, so that
/// it covers the real zone on screen.
///
/// Positions on the area are local positions in the zone frame's space; a rate is -1 to +1 between the frame's edges.
/// The pitcher's frame mirrors x: `ConvertMitPositionRateToPos` takes such a rate, `ConvertMitPisitonToRate` with
/// `xReverse` gives one back.
class UIOPitchingStrikeArea final : public KuiObject {
public:
    /// The rendering layer of the area and of its camera.
    static constexpr int kStrikeZoneLayer = 12;

    Ref<Engine::Sprite> BallIcon() const { return m_PitchingBallIcon; }
    Ref<Engine::Sprite> PitcherStrikeArea() const { return m_PitcherStrikeArea; }
    Ref<Engine::Sprite> PitchingUserSelectBallIcon() const { return m_PitchingUserSelectBallIcon; }
    Ref<Engine::Sprite> PredictionArrow() const { return m_SprPredictionArrow; }
    Ref<Engine::Sprite> PredictionLine() const { return m_SprPredictionLine; }
    Ref<UIOStrikezoneAreaAttribute> StrikeZoneArea() const { return m_StrikeZoneArea; }
    bool IsShowSwipeCursorIcon() const { return m_IsShowSwipeCursorIcon; }
    int ReservedCountMax() const { return static_cast<int>(m_SwipeCursorIcons.size()); }
    bool IsTutorialMode() const { return m_IsTutorialMode; }
    void SetIsTutorialMode(bool value) { m_IsTutorialMode = value; }
    const Vector3& LockingBallIconPosition() const { return m_LockingBallIconPosition; }
    void SetLockingBallIconPosition(const Vector3& value) { m_LockingBallIconPosition = value; }
    bool IsDecidedBallHitPoint() const { return m_IsDecidedBallHitPoint; }
    void SetIsDecidedBallHitPoint(bool value) { m_IsDecidedBallHitPoint = value; }

    void Show() override;
    void Hide() override;
    void OnOwnerShow() override;
    void OnOwnerHide() override;
    void Initialize() override;
    /// Fits the area to the match's strike zone and its camera to the pitching camera.
    void SetupStrikeArea();
    void SetActive(bool value);

    /// The rectangle the aim is clamped to: the zone scaled by the cursor area rates, centred on the frame.
    Rect GetClippingRect() const;
    float StrikeZoneWidth() const;
    float StrikeZoneHeight() const;
    Vector2 ConvertMitPisitonToRate(const Vector3& position, bool xReverse) const;
    Vector3 ConvertMitPositionRateToPos(const Vector2& rate) const;
    Vector2 GetAreaCursorRate(bool xReverse) const {
        return ConvertMitPisitonToRate(m_LockingBallIconPosition, xReverse);
    }
    /// The fixed range that the mitt manager gives as its pitching mitt cursor range.
    static Rect GetPitchingMitCursorRange() { return Rect::MinMax(-16, -20, 16, 20); }

    void SetBallIconCursorPosition(const Vector3& world, const Vector3& local);
    void SetBallIconPosition(const Vector3& world);
    void SetUserSelectIcon(const Vector3& world);
    /// The user-select icon stays where it was put.
    void UpdateUserSelectIcon() {}
    void ShowUserSelect();
    void HideUserSelect();
    void ShowPrediction();
    void HidePrediction();
    /// The arrow goes to the point and the line stretches from the user-select icon to it.
    void SetPredictionIconPosition(const Vector3& world);
    void ShowResult();
    void HideResult();
    /// Places the result mark once per pitch.
    void DecideBallHitResultPosition(const Vector3& world);
    Vector3 PitchingCourseHitResultPosition() const;
    void ResetOnePlay();
    void ShowAreaAttributes();
    void HideAreaAttributes();

    void PlayZoomIn();
    void PlayZoomOut();
    void PlayArrowIn();
    void PlayArrowOut();
    void PlayArrowIdle();

    // The swipe trail.

    void ResetSwipeCursorPosition();
    void SetDisplaySwipeCursor(bool value);
    void SetSwipeCursorPosition(const Vector3& position);
    void UpdateSwipeCursor();
    void PlaySwipeActionAnimation(const Vector3& dir);

protected:
    void OnUpdate() override;

private:
    void SetCameraActive(bool value);

    Ref<KuiAnimationPlayer> m_MyPlayer;
    Ref<Engine::Sprite> m_PitcherStrikeArea;
    Vector3 m_LockingBallIconPosition{0, 0, 0};
    Ref<Engine::Sprite> m_PitchingBallIcon;
    Ref<Engine::Sprite> m_PitchingUserSelectBallIcon;
    Ref<Engine::Sprite> m_PitchingCourseHitResultBallIcon;
    Ref<SceneObject> m_RootPrediction;
    Ref<Engine::Sprite> m_SprPredictionArrow;
    Ref<Engine::Sprite> m_SprPredictionLine;
    float m_SwipeSensitivity = 1;
    float m_SwipeAnimationWidth = 80;
    std::vector<Ref<Engine::Sprite>> m_SwipeCursorIcons;
    Ref<UIOStrikezoneAreaAttribute> m_StrikeZoneArea;
    std::vector<Vector3> m_ReservedSwipePos;
    int m_ReservedCount = 0;
    int m_ReservedStartIndex = 0;
    bool m_IsShowSwipeCursorIcon = false;
    bool m_IsPlayingSwipeAnimation = false;
    bool m_IsPlayingSwipeOut = false;
    Vector3 m_SwipeAnimationTarget{0, 0, 0};
    float m_SwipeAnimationTimer = 0;
    float m_AnimationTime = 0.2F;
    float m_WidthCursorAreaRate = 1.5F;
    float m_HeightCursorAreaRate = 1.5F;
    bool m_IsTutorialMode = false;
    bool m_IsDecidedBallHitPoint = false;
    Ref<Engine::Camera> m_strikeZoneCamera;
    bool m_IsShow = false;
    bool m_IsOwnerShow = false;

    REFLECT(UIOPitchingStrikeArea, KuiObject, m_PitcherStrikeArea, m_PitchingBallIcon, m_PitchingUserSelectBallIcon,
            m_PitchingCourseHitResultBallIcon, m_RootPrediction, m_SprPredictionArrow, m_SprPredictionLine,
            m_SwipeSensitivity, m_SwipeAnimationWidth, m_SwipeCursorIcons, m_StrikeZoneArea, m_AnimationTime,
            m_strikeZoneCamera)
};

}  // namespace Korvex
