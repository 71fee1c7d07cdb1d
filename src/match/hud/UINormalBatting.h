#pragma once

#include "src/Prelude.h"

namespace Korvex {

class GameCharacterController;

/// The batting screen of a normal match.
class UINormalBatting final : public Component {
public:
    NESTED_ENUM(State, int, Init, Bunt, Powerful, PitchingStart, Result, NextInit)

    /// The batter swung.
    void OnSwing() { Engine::Unimplemented(); }

    // The bat cursor and the ball cursor, which decide contact.

    /// The ball cursor's offset from the bat cursor's core in the bat's own frame, as rates of half the core's width
    /// (x, along the bat) and height (y); zero when no contact line joins the two cursors.
    Vector3 GetSubLengthMitCusor() const {
        Engine::Unimplemented();
        return {};
    }
    /// The bat cursor's core touches the ball cursor.
    bool OverlapMitCursor() const {
        Engine::Unimplemented();
        return false;
    }
    Vector2 ClampBatRange(const Vector2& pos, float) const {
        Engine::Unimplemented();
        return pos;
    }
    void SetBatPosition(const Vector2&) { Engine::Unimplemented(); }
    void SetBatPositionRate(const Vector2&) { Engine::Unimplemented(); }
    Vector2 GetBatPositionRate() const {
        Engine::Unimplemented();
        return {};
    }
    Vector2 GetMitPositionRate() const {
        Engine::Unimplemented();
        return {};
    }
    void ApplyBatAutoAim() { Engine::Unimplemented(); }
    Vector3 GetWorldPositionFromRate(const Vector2&) const {
        Engine::Unimplemented();
        return {};
    }
    void SetPitchingMitPositionRate(const Vector2&) { Engine::Unimplemented(); }
    void SetMittIntersect(const Vector3&) { Engine::Unimplemented(); }
    void SetVisibleMittArea(bool) { Engine::Unimplemented(); }
    void BeginPowerful() { Engine::Unimplemented(); }
    void EndPowerful() { Engine::Unimplemented(); }
    void BeginBunt() { Engine::Unimplemented(); }
    void EndBunt() { Engine::Unimplemented(); }
    void PlayPreCircleAnimation(float, float, Ref<GameCharacterController>) { Engine::Unimplemented(); }
    void PlayBatterBallIconAnimation() { Engine::Unimplemented(); }
    void StopMitAnimation() { Engine::Unimplemented(); }
    void SetupStrikezone() { Engine::Unimplemented(); }
    void DrawState(State) { Engine::Unimplemented(); }
};

}  // namespace Korvex
