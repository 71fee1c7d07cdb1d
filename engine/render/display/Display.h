#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/Image.h"

namespace Engine {

enum class DisplayKind { None, Offscreen, Window };

/// Says in one line why a display could not be opened.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    DisplayKind kind = DisplayKind::None;
    std::string title = "Korvex";
    /// Unset: on, except in a window that the processor has to draw.
    std::optional<bool> antialias;
};

/// Where the virtual screen is shown. There is no display until one is opened, and resetting the engine leaves it
/// open. It draws the frames for which World::IsDrawing holds.
class Display {
public:
    /// Closes the present display first. Throws DisplayError.
    static void Open(const DisplayOptions& options);
    static void Open(DisplayKind kind) { Open(DisplayOptions{.kind = kind}); }
    static void Close();
    static DisplayKind Kind();

    /// Hands what has happened to the window on to Input and World. Every frame starts with it.
    static void PollEvents();

    /// The virtual screen as of the last frame, drawn now if that frame was skipped. Throws without a display.
    static Image Capture();
    static void SaveScreenshot(const std::filesystem::path& path) { Capture().SavePng(path); }

    /// Shows the frame that was just drawn.
    static void Present();
};

}  // namespace Engine
