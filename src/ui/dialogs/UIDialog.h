#pragma once

#include "engine/base/Callback.h"

namespace Korvex {

/// The standard message dialog.
class UIDialog {
public:
    enum class Type { Ok, YesNo };
    enum class Result { Yes, No };

    using ResultCallback = Engine::Callback<void(Result)>;
};

}  // namespace Korvex
