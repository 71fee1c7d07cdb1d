#pragma once

#include "engine/render/Image.h"

namespace Engine {

class Camera;
class Material;
class RenderTexture;
class Texture;

/// The frame's rendering, and operations on whole render targets. A target of none is the screen. Without a display
/// everything here but the cameras' hooks does nothing.
class Graphics {
public:
    static constexpr int kAllPasses = -1;

    /// Whether the frame being rendered is drawn, or only runs its hooks.
    static bool IsDrawing();
    /// Has the next rendered frame drawn even if it would be skipped, for a picture that is about to be kept.
    static void RequestDraw();
    /// Draw calls since the start of the last drawn frame.
    static int DrawCalls();
    /// Wall time spent inside the graphics driver since the start: its calls, and the swaps of a window. What else
    /// a frame takes is the game's own work.
    static double DriverSeconds();
    /// Processor time of the game's thread spent inside the driver while `CountDriverProcessorTime` was on. With a
    /// thread that waits for a processor, this and the thread's own processor time tell the game's work apart from
    /// the wait, which wall time cannot.
    static double DriverProcessorSeconds();
    static void CountDriverProcessorTime(bool on);
    /// The processor time that the calling thread has run since it started.
    static double ThreadProcessorSeconds();

    /// Stretches `source` over `target`. Both are skipped when the target is transient and the frame is not drawn.
    static void Blit(const Texture& source, RenderTexture* target);
    static void Blit(const Texture& source, RenderTexture* target, const Material& material, int pass = kAllPasses);
    /// What the texture holds; black without a display. Like a blit, it first draws what the source is behind with.
    static Image ReadPixels(const RenderTexture& source);

    /// Sends a picture to the display now, so that the frame that first shows it only draws it. Render textures
    /// are left alone.
    static void Upload(const Texture& texture);

    /// One camera's turn: its hooks, and its picture unless that is skipped.
    static void Render(Camera& camera, bool neverSkip);
    /// Draws the last frame without its hooks, if it was skipped.
    static void CatchUp();
};

}  // namespace Engine
