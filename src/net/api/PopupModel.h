#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Korvex {

/// A dialog that the server wants shown.
struct PopupModel {
    NESTED_ENUM(ViewType, int, OK = 1, YES_NO = 2)
    /// Right after the response, at the next suitable moment, or before the login bonus.
    NESTED_ENUM(TimingType, int, Networking, Suitable, BeforeLoginBunus)

    ViewType vt{};
    std::string tm;  ///< title
    std::string m;   ///< message
    std::string yu;  ///< link for OK or Yes; empty goes on to the next popup
    std::string nu;  ///< link for No
    TimingType tt{};
    int fs = 0;       ///< font size; 0 keeps the dialog's
    bool r = false;   ///< ask for a store review instead, and drop the rest of the queue
    bool fw = false;  ///< white text

    REFLECT_RECORD(PopupModel, void, vt, tm, m, yu, nu, tt, fs, r, fw)
};

}  // namespace Korvex
