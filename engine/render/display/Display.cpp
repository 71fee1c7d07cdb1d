#include "engine/render/display/Display.h"

#include "engine/render/Graphics.h"
#include "engine/render/display/Window.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct OpenDisplay {
    explicit OpenDisplay(const DisplayOptions& options)
        : kind(options.kind),
          window(options.title, kind == DisplayKind::Offscreen),
          device(options.antialias.value_or(kind == DisplayKind::Offscreen || !Gl::Device::IsSoftware())) {}

    DisplayKind kind;
    Window window;
    Gl::Device device;
};

std::unique_ptr<OpenDisplay> s_Display;

// Set while the window system is being called. When its connection is lost, the X library ends the process from inside
// such a call; closing the window from the exit handlers would then call into the dead connection and never return,
// so the display is left to the end of the process instead.
bool s_InWindowSystem = false;

struct WindowSystemCall {
    WindowSystemCall() { s_InWindowSystem = true; }
    ~WindowSystemCall() { s_InWindowSystem = false; }
};

// Before Input's own step, so that events count in the frame that they precede.
FrameStep s_Poll{FramePhase::Input, Display::PollEvents, -100};

bool HasWindow() {
    return Display::Kind() == DisplayKind::Window;
}

}  // namespace

void Display::Open(const DisplayOptions& options) {
    Close();
    if (options.kind != DisplayKind::None) {
        s_Display = std::make_unique<OpenDisplay>(options);
        PendingWork::SetReturnsFreedPages(false);
        // The driver's own exit handlers are registered by now, and must run after the context is closed.
        [[maybe_unused]] static const int closesAtExit = std::atexit(Close);
    }
}

void Display::Close() {
    if (s_InWindowSystem) {
        [[maybe_unused]] OpenDisplay* left = s_Display.release();
        return;
    }
    s_Display.reset();
    PendingWork::SetReturnsFreedPages(true);
}

DisplayKind Display::Kind() {
    return s_Display ? s_Display->kind : DisplayKind::None;
}

void Display::PollEvents() {
    if (HasWindow()) {
        const WindowSystemCall call;
        s_Display->window.PollEvents();
        const Gl::PixelBox area = Letterbox(s_Display->window.DrawableSize());
        s_Display->device.SetScreenPixels({area.width, area.height});
    }
}

Image Display::Capture() {
    if (!s_Display) {
        throw DisplayError("there is no display to take a picture of");
    }
    Graphics::CatchUp();
    Image image = s_Display->device.Read(s_Display->device.ScreenTexture());
    for (Color32& pixel : image.Pixels()) {
        if (pixel.a != 255) {  // what no camera covered shows as black
            pixel = (Color(pixel) * (pixel.a / 255.0f)).WithAlpha(1);
        }
    }
    return image;
}

void Display::Present() {
    if (HasWindow()) {
        const WindowSystemCall call;
        const Image::Size size = s_Display->window.DrawableSize();
        s_Display->device.Present(Letterbox(size), size);
        s_Display->window.Swap();
    }
}

}  // namespace Engine
