#pragma once

namespace Engine {

/// The virtual screen. It is the same for every display, whatever the size of the window; pixels start bottom-left.
class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    static int Width();
    static int Height();
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static constexpr float Dpi() { return 160.0f; }

    /// Stands for another device. Resizing the window never calls this.
    static void SetSize(int width, int height);
};

}  // namespace Engine
