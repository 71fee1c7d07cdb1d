#pragma once

#include <vector>

#include "src/match/input/TouchpadListener.h"

namespace Engine {
class TrailRenderer;
}

namespace Korvex {

/// A fading trail behind the finger on the batting screen. Once shown it hears the recogniser's plain touches; the
/// visible trail shortens from its tail, and the whole trail is cleared half a second after the finger lifts.
class UIOBattingTouchTrail final : public GestureListener {
public:
    static constexpr int PositionCountMax = 20;

    void Initialize() override;
    void Show();
    void Hide();
    void ClearTouch();
    void OnTouchDown(Vector2 pos) override;
    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void Draw();
    /// A pixel position as the trail's local position: 960 units wide whatever the screen, 1280 high.
    static Vector3 ConvertTouchPosToScreenPos(Vector2 pos);

    void AddTouch(Vector2 pos);
    /// Index -1 is the newest point; when the ring is full, 0 is the oldest.
    Vector3 GetPosition(int index) const;
    float GetLength() const;
    /// How far along the stored points the draw cursor has got, and the point it has reached there.
    std::pair<int, Vector3> GetLineDrawCursorPosition() const;

    int TouchCount() const { return m_TouchCount; }
    bool IsTouchStart() const { return m_TouchStart; }
    float LineCursor() const { return m_LineCursor; }

    void OnFrame() override;

private:
    void MoveTrailTo(Vector2 pos);

    Required<Engine::TrailRenderer> m_Line;
    std::vector<Vector2> m_TouchPositions;
    int m_Cursor = 0;
    int m_TouchCount = 0;
    float m_BaseDrawLineVelocity = 10;
    float m_LineCursor = 0;
    bool m_TouchStart = false;
    bool m_HideWaitFlag = false;
    float m_HideWaitTimer = 0;
    float m_HideWaitTime = 0.5F;
    float m_LineFadeSpeed = 0.2F;
    float m_LineDistance = 0;
    float m_AmountDisposeLength = 0;

    REFLECT(UIOBattingTouchTrail, GestureListener, m_Line)
};

}  // namespace Korvex
