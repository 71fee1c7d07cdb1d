/*
 * Keeps the size of the virtual screen in two process-wide integers, which SetSize holds at 1 or
 * more so that Aspect never divides by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/base/Reset.h"

namespace Engine {
namespace {

int s_Width = Screen::kDefaultWidth;
int s_Height = Screen::kDefaultHeight;
OnReset s_Reset{[] { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }};

}  // namespace

int Screen::Width() {
    return s_Width;
}

int Screen::Height() {
    return s_Height;
}

void Screen::SetSize(int width, int height) {
    s_Width = std::max(width, 1);
    s_Height = std::max(height, 1);
}

}  // namespace Engine
