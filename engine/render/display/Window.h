#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/gl/Device.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The largest box with the virtual screen's shape that fits in the middle of a window.
Gl::PixelBox Letterbox(const Image::Size& window);

/// An SDL window with its GL context. An offscreen one needs no display server.
class Window {
public:
    /// Throws DisplayError.
    Window(const std::string& title, bool offscreen);

    /// In real pixels.
    Image::Size DrawableSize() const;
    void Swap();
    void PollEvents();

private:
    /// Holds SDL's video subsystem open.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    /// From fractions of the window, measured from its top-left corner.
    Vector2 ToScreen(float x, float y) const;
    Vector2 MouseToScreen(int x, int y) const;

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    /// The touch that holds each finger number.
    std::array<std::optional<int64_t>, 10> m_Fingers;
    bool m_Minimised = false;
};

}  // namespace Engine
