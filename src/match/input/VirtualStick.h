#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The finger's displacement from where it went down, in a virtual screen 1280 units high, centred, y up.
class VirtualStick final : public Component {
public:
    static constexpr float stickMaxRadius = 500;
    static constexpr float kVirtualHeight = 1280;

    /// The stick's centre in virtual units.
    Vector2 Center() const { return miniStickTexturePosition; }
    Vector2 StickDirection() const { return m_StickDirection; }

    /// Ignored while more than one finger is down.
    void OnTouchDown(Vector2 pos);
    void OnTouch(Vector2 pos);
    void OnTouchUp(Vector2 pos);
    /// Makes `pos` the centre; the stick vector stays until the next move.
    void ResetCenterPosition(Vector2 pos);

    void SetVirtualStickDisp(bool shown) { m_IsDispVirtualStick = shown; }
    bool IsDispVirtualStick() const { return m_IsDispVirtualStick; }
    bool IsCharging() const { return m_IsCharging; }
    void SetIsCharging(bool charging) { m_IsCharging = charging; }
    bool IsPressing() const { return isPressing; }
    void StartTouchpadAnime() { touchpadChargeT = 0; }
    int SkillIconCount() const { return 0; }

    // Nothing draws the stick, so these have no effect.
    void OnShortTap(Vector2 /*pos*/) {}
    void OnLongTap(Vector2 /*pos*/) {}
    void OnSwipeStart() {}
    void UpdatePowerStick() {}
    void OnTouchUpArrowAction() {}
    void HideMoveCircleForced() {}

    /// A pixel position in virtual units, for the screen's aspect taken when the stick started.
    Vector2 ToVirtual(Vector2 pixel) const;
    /// The same for a screen of the given pixel size.
    static Vector2 ToVirtual(Vector2 pixel, Vector2 screen);

    void OnStarted() override;
    void OnEnabled() override;

    Vector2 stickTexturePosition;
    Vector2 miniStickTexturePosition;
    Vector2 miniStickTextureMovedPosition;
    bool isPressing = false;
    float touchpadChargeT = 0;

private:
    /// Whether more than one finger is on the screen.
    static bool IsMultiTouch();
    void TakeScreen();

    Vector2 m_StickDirection;
    float m_Aspect = 0;
    float m_VirtualScreenWidth = 0;
    float m_VirtualScreenHeight = 0;
    bool m_IsDispVirtualStick = false;
    bool m_IsCharging = false;

    REFLECT(VirtualStick, Component)
};

}  // namespace Korvex
