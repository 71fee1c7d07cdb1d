/*
 * Opens SDL's video subsystem, a window and an OpenGL ES 3.0 context, in that order, and fits the
 * virtual screen's shape into whatever size the window has. Each step is held by its own member,
 * so a constructor that throws part-way releases what it had made, and destruction ends the
 * context, then the window, then the subsystem. Presenting a frame and mapping the pointer both go
 * through Letterbox, so what is seen and what is touched stay in line.
 */
#include "engine/render/display/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/display/Display.h"

namespace Engine {
namespace {

/// Of the desktop's free height.
constexpr float kOpeningHeight = 0.9f;
constexpr int kSmallestSide = 160;

[[noreturn]] void Fail(const std::string& what) {
    throw DisplayError(what + " (" + SDL_GetError() + ")");
}

Image::Size OpeningSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return {Screen::Width(), Screen::Height()};
    }
    // Rounded down to a multiple of 16: a free height of 1000 gives 900, then 896. The virtual
    // screen's own height is the upper limit and is not rounded.
    const int height = std::min(Screen::Height(), static_cast<int>(desktop.h * kOpeningHeight) / 16 * 16);
    return {height * Screen::Width() / Screen::Height(), height};
}

}  // namespace

Gl::PixelBox Letterbox(const Image::Size& window) {
    // Only the side that is too long gets cut. At an aspect of 2, a window of 800 by 600 gives a
    // box of 800 by 400 at (0, 100). The floor of 1 keeps callers from dividing by zero.
    const int width = std::max(std::min(window.width, Math::RoundToInt(window.height * Screen::Aspect())), 1);
    const int height = std::max(std::min(window.height, Math::RoundToInt(window.width / Screen::Aspect())), 1);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Window::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // HandleTouch already feeds touches to Input; mouse events made from them would press a second
    // time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops an override left by an earlier offscreen display; a driver named in the
        // environment applies again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot open a display");
    }
    // Left to itself, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // closed by hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("cannot open a window: no X11 or Wayland display was found");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, bool offscreen)
    : m_Video(offscreen), m_Window(nullptr, SDL_DestroyWindow), m_Context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Image::Size size = offscreen ? Image::Size{kSmallestSide, kSmallestSide} : OpeningSize();
    m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    m_Context.reset(m_Window ? SDL_GL_CreateContext(m_Window.get()) : nullptr);
    if (!m_Context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestSide, kSmallestSide);
    // The frame loop keeps the pace, so a late frame must not wait for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(0);
    }
    SDL_StopTextInput();
}

Image::Size Window::DrawableSize() const {
    Image::Size size;
    SDL_GL_GetDrawableSize(m_Window.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void Window::Swap() {
    const Gl::DriverScope inDriver(true);
    SDL_GL_SwapWindow(m_Window.get());
}

}  // namespace Engine
