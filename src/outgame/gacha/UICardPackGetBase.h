#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The base of the screens that hand out the card packs and scout points that a match or an event earned.
class UICardPackGetBase : public Component {
    REFLECT(UICardPackGetBase, Component)
};

}  // namespace Korvex
