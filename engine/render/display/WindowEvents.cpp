// Hands the window's events on to Input and World.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/display/Window.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Back},     {SDLK_AC_BACK, Key::Back},  {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return}, {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},       {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_SPACE, Key::Space},
    };
    // Relies on Key's digits being consecutive, as SDL's are: SDLK_7 becomes Digit0 + 7.
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    }
    for (const auto& [known, key] : kKeys) {
        if (known == code) {
            return key;
        }
    }
    // A key without a counterpart is ignored by HandleKey.
    return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Pasting counts as typing and happens only while text is wanted. A held key pastes again with
    // each repeat, since only Back filters repeats out.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && Input::WantsText()) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        if (text && *text) {
            Input::Type(text.get());
        }
    } else if (const std::optional<Key> key = KeyOf(event.keysym.sym)) {
        // Holding Escape must not back out of one screen after another.
        if (!(event.repeat && key == Key::Back)) {
            (down ? Input::PressKey : Input::ReleaseKey)(*key);
        }
    }
}

}  // namespace

// Flips y, because window fractions run downward and the virtual screen upward, then removes the
// letterbox's offset. With a virtual screen of 400 by 200 in an 800 by 600 window, the box starts
// at y 100 and is 400 high, so a y of 0.5 gives (300 - 100) * 200 / 400 = 100. Positions on the
// bars are not clamped: a y of 0 gives 250, above the screen's top.
Vector2 Window::ToScreen(float x, float y) const {
    const Image::Size size = DrawableSize();
    const Gl::PixelBox area = Letterbox(size);
    return {(x * size.width - area.x) * Screen::Width() / area.width,
            ((1 - y) * size.height - area.y) * Screen::Height() / area.height};
}

// Mouse positions come in window units, which on a high-density display are not real pixels, so
// they are turned into fractions of SDL_GetWindowSize first. The added half aims at the middle of
// a unit rather than its corner.
Vector2 Window::MouseToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window.get(), &width, &height);
    return ToScreen((x + 0.5f) / width, (y + 0.5f) / height);
}

void Window::PollEvents() {
    if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (Input::WantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    // Each event is fed with the moment at which it happened, on the engine's clock, so that a frame that the loop
    // runs late reads only what had happened by its own moment. The window's stamps are whole milliseconds, and those
    // of the events that this call takes in are the moment of taking them.
    const double now = Time::Real();
    // Read right after the engine's clock, so that an event's age in ticks can be taken off `now`.
    const Uint32 ticks = SDL_GetTicks();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The unsigned difference survives the tick counter's wrap, and the signed cast turns an
        // event stamped after `ticks` into a negative age, which counts as 0. With ticks at 1000,
        // a stamp of 984 is fed as 0.016 seconds before `now`.
        const auto ago = static_cast<int32_t>(ticks - event.common.timestamp);
        Input::SetFeedMoment(now - static_cast<double>(std::max(ago, 0)) / 1000.0);
        Handle(event);
    }
    Input::SetFeedMoment(std::numeric_limits<double>::quiet_NaN());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The left button acts as finger 0, the number that HandleTouch gives to the first
            // touch as well.
            if (event.button.button == SDL_BUTTON_LEFT) {
                (event.type == SDL_MOUSEBUTTONDOWN ? Input::Press : Input::Release)(
                    MouseToScreen(event.button.x, event.button.y), 0);
            } else if (event.button.button == SDL_BUTTON_RIGHT || event.button.button == SDL_BUTTON_MIDDLE) {
                const MouseButton button =
                    event.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle;
                (event.type == SDL_MOUSEBUTTONDOWN ? Input::PressButton : Input::ReleaseButton)(
                    button, MouseToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION: Input::Move(MouseToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_TEXTEDITING: Input::Compose(event.edit.text); break;
        case SDL_WINDOWEVENT:
            // Asks the window for its state instead of reading the event's kind, and passes on
            // changes only, so that moving or resizing the window does not set the pause again.
            if (const bool minimised = SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_MINIMIZED;
                minimised != m_Minimised) {
                m_Minimised = minimised;
                World::SetPaused(minimised);
            }
            break;
        case SDL_QUIT: World::RequestQuit(); break;
        default: break;
    }
}

void Window::HandleTouch(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;  // a touchpad moves the mouse
    }
    const Vector2 pixel = ToScreen(event.tfinger.x, event.tfinger.y);
    const bool begins = event.type == SDL_FINGERDOWN;
    // A new touch looks for an empty slot, and a known one for the slot holding its id. The lowest
    // empty slot wins: if touches 40 and 41 hold fingers 0 and 1 and 40 lifts, the next touch
    // becomes finger 0 while 41 stays finger 1.
    const std::optional<int64_t> wanted = begins ? std::nullopt : std::optional<int64_t>(event.tfinger.fingerId);
    const auto finger = static_cast<int>(std::ranges::find(m_Fingers, wanted) - m_Fingers.begin());
    // With all ten slots taken a further touch is dropped, and its later motion and lift find no
    // slot either.
    if (finger == std::ssize(m_Fingers)) {
        return;
    }
    if (begins) {
        m_Fingers[finger] = event.tfinger.fingerId;
        Input::Press(pixel, finger);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Move(pixel, finger);
    } else {
        m_Fingers[finger].reset();
        Input::Release(pixel, finger);
    }
}

}  // namespace Engine
