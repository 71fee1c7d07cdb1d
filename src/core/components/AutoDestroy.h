#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Destroys its object as soon as it is created.
class AutoDestroy final : public Component {
public:
    void OnCreated() override;

    REFLECT(AutoDestroy, Component)
};

}  // namespace Korvex
