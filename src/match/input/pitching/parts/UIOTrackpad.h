#pragma once

#include "src/data/baseball/PitchType.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The small pad beside the strike area that mirrors the aim: a cursor dot on a picture of the zone, the name of the
/// chosen pitch, its break, and a guide on how to drag that shows itself when the player hesitates.
///
/// Rates are the pitcher's: -1 to +1 between the picture's edges.
class UIOTrackpad final : public KuiObject {
public:
    /// Seconds after a pitch is chosen without a touch before the guide shows.
    static constexpr float GuidAutoShowTime = 2.0F;

    void Initialize() override;
    /// Names the pitch and restarts the guide's timer.
    void PlayTrackpad(PitchType type);
    void SetCursorPositionRate(const Vector2& rate);
    Vector3 GetPosition(const Vector2& rate) const;
    Vector3 GetCursorPosition() const;
    void ShowPrediction();
    void HidePrediction();
    /// The trackpad's preview stays where the layout put it.
    void SetPredictionIconPosition(const Vector2& /*rate*/) {}
    void ShowGuid();
    void HideGuid();
    /// Every frame while the pad waits for its first touch.
    void UpdateGuid();

    const Vector3& CursorPosition() const { return m_CursorPosition; }
    float GuidTimer() const { return m_GuidTimer; }

private:
    Ref<SceneObject> m_TrackPadCursor;
    Ref<Engine::Sprite> m_VirtualStrikeArea;
    Ref<Engine::Label> m_LbPitchName;
    Ref<Engine::Sprite> m_SprPredictionTargetIcon;
    Ref<Engine::Sprite> m_SprPredictionTargetLine;
    Ref<SceneObject> m_ObjControlGuid;
    Ref<Engine::Label> m_LbNoticeText;
    float m_StrikeAreaWidth = 0;
    float m_StrikeAreaHeight = 0;
    Vector3 m_CursorPosition{0, 0, 0};
    float m_GuidTimer = 0;

    REFLECT(UIOTrackpad, KuiObject, m_TrackPadCursor, m_VirtualStrikeArea, m_LbPitchName, m_SprPredictionTargetIcon,
            m_SprPredictionTargetLine, m_ObjControlGuid, m_LbNoticeText)
};

}  // namespace Korvex
