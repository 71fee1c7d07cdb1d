#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The batting screen of a normal match.
class UINormalBatting final : public Component {
public:
    /// The batter swung.
    void OnSwing() { Engine::Unimplemented(); }
};

}  // namespace Korvex
