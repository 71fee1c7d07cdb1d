#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Korvex {

/// The map screen. Not built yet.
class UIHomeMap : public UIHomePanel {
public:
    void Close() { Engine::Unimplemented(); }
};

}  // namespace Korvex
