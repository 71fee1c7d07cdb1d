/*
 * Turns one finger's pixel positions into a stick vector in virtual units. A touch-down fixes the
 * centre, each move stores the offset from it, and a release zeroes it. Moves count only while
 * isPressing is set, by OnTouchDown or ResetCenterPosition.
 */
#include "src/match/input/VirtualStick.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Korvex {

REGISTER(VirtualStick)

Vector2 VirtualStick::ToVirtual(Vector2 pixel, Vector2 screen) {
    // Width follows the aspect, so units stay square. On a 1920x1080 screen it is about 2275.6, so
    // pixel (960, 540) maps to (0, 0) and (1920, 1080) to about (1137.8, 640).
    const float width = kVirtualHeight * (screen.x / screen.y);
    return {width * (pixel.x / screen.x) - width / 2, kVirtualHeight * (pixel.y / screen.y) - kVirtualHeight / 2};
}

Vector2 VirtualStick::ToVirtual(Vector2 pixel) const {
    // The size is read on each call, so the result follows a resolution change.
    const Vector2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    return ToVirtual(pixel, screen);
}

bool VirtualStick::IsMultiTouch() {
    return Engine::Input::TouchCount() > 1;
}

void VirtualStick::TakeScreen() {
    m_Aspect = Engine::Screen::Aspect();
    m_VirtualScreenWidth = kVirtualHeight * m_Aspect;
    m_VirtualScreenHeight = kVirtualHeight;
}

void VirtualStick::OnStarted() {
    m_IsDispVirtualStick = false;
    m_IsCharging = false;
    m_StickDirection = Vector2();
    TakeScreen();
}

void VirtualStick::OnEnabled() {
    stickTexturePosition = Vector2();
    miniStickTexturePosition = Vector2();
    m_StickDirection = Vector2();
}

void VirtualStick::OnTouchDown(Vector2 pos) {
    if (IsMultiTouch()) return;
    m_StickDirection = Vector2();
    stickTexturePosition = ToVirtual(pos);
    miniStickTexturePosition = stickTexturePosition;
    isPressing = true;
}

void VirtualStick::OnTouch(Vector2 pos) {
    if (IsMultiTouch() || !isPressing) return;
    const Vector2 moved = ToVirtual(pos);
    miniStickTextureMovedPosition = moved;
    const Vector2 centre = miniStickTexturePosition;
    // Beyond stickMaxRadius only the direction is kept: from centre (0, 0), a move to (600, 800)
    // is 1000 long and gives (300, 400).
    const Vector2 target = Vector2::Distance(centre, moved) < stickMaxRadius
                               ? moved
                               : centre + (moved - centre).Normalized() * stickMaxRadius;
    m_StickDirection = target - centre;
}

void VirtualStick::OnTouchUp(Vector2 /*pos*/) {
    if (IsMultiTouch()) return;
    m_StickDirection = Vector2();
    m_IsCharging = false;
    isPressing = false;
}

void VirtualStick::ResetCenterPosition(Vector2 pos) {
    stickTexturePosition = ToVirtual(pos);
    miniStickTexturePosition = stickTexturePosition;
    isPressing = true;
}

}  // namespace Korvex
