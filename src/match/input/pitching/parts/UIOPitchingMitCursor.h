#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Korvex {

/// A part that layouts may carry in place of a mitt cursor; it does nothing.
class UIOPitchingMitCursor final : public KuiObject {
protected:
    void Initialize() override {}

    REFLECT(UIOPitchingMitCursor, KuiObject)
};

}  // namespace Korvex
