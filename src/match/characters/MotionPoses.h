#pragma once

#include "engine/animation/ClipDefinition.h"

namespace Korvex {

/// Keyed poses of the player's skeleton (a figure facing +z with its arms out along x) that give the generated clips
/// their look. Each adds rotation tracks to a clip of the given length; bones the body lacks are skipped.
struct MotionPoses {
    /// Standing, arms at the sides.
    static void Stand(Engine::ClipDefinition& clip);
    /// Legs and arms swinging in turn; `stride` in degrees.
    static void Run(Engine::ClipDefinition& clip, float stride);
    /// The glove arm reaching forward at a height from -1 (low) to 1 (high), caught at `catchTime`.
    static void Catch(Engine::ClipDefinition& clip, float height, float catchTime);
    /// The throwing arm back, over the top at `releaseTime` and through, with a turn of the trunk.
    static void Throw(Engine::ClipDefinition& clip, float releaseTime);
    /// The leg lift and stride of a wind-up in place, released at `releaseTime`, the arm swinging down across the
    /// body over the rest of the clip.
    static void WindUp(Engine::ClipDefinition& clip, float releaseTime);
    /// The match pitcher's delivery toward the plate, released at `releaseTime`: the hips turn side on for the leg
    /// lift, so that it reads from home, then drop and drive forward with the stride, and the arm whips through the
    /// release, moving fastest as the ball leaves the hand. The `quick` one, with runners on, lifts the knee lower.
    static void Delivery(Engine::ClipDefinition& clip, float releaseTime, bool quick);
    /// The batter's stance.
    static void BattingStance(Engine::ClipDefinition& clip);
    /// A level swing through the ball at `contactTime`.
    static void Swing(Engine::ClipDefinition& clip, float contactTime);
    /// The bat squared in front.
    static void Bunt(Engine::ClipDefinition& clip);
    /// Leaning back with the legs out in front.
    static void Slide(Engine::ClipDefinition& clip);
    /// A diving stretch toward the glove side.
    static void Dive(Engine::ClipDefinition& clip);
    /// The right arm raised, as an umpire signals.
    static void Signal(Engine::ClipDefinition& clip);
    /// Both arms spread, as an umpire signals safe.
    static void SafeSign(Engine::ClipDefinition& clip);
    /// The catcher's crouch.
    static void Crouch(Engine::ClipDefinition& clip);
    /// Up from the catcher's crouch to standing over the clip.
    static void Rise(Engine::ClipDefinition& clip);

    /// The same motion for the other hand: left and right bones trade tracks and every pose is mirrored across the
    /// body's middle, turns going the other way. Times and events stay as they are.
    static void Mirror(Engine::ClipDefinition& clip);
};

}  // namespace Korvex
