#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Korvex {

/// Shared looks of screens: button colours, sizes and the sprites of button texts.
class UIHelper {
public:
    NESTED_ENUM(ButtonColor, int, Normal, Bold, Yes, No, DialogTitle, Close = No)
    NESTED_ENUM(ButtonSize, int, Small, Middle, Learge)
    NESTED_ENUM(ButtonLabel, int, Ok, Yes, No, Close)

    /// The sprite of a button's text; empty for a value without one.
    static std::string ButtonLabelString(ButtonLabel label);
};

}  // namespace Korvex
