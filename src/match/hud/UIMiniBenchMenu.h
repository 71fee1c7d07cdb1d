#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The match's bench menu.
class UIMiniBenchMenu : public KuiPanel {};

}  // namespace Korvex
