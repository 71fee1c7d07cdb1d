#pragma once

#include "src/game/director/RootBase.h"

namespace Korvex {

/// The match scene's normal mode root, which runs the match director.
class NormalGameRoot final : public RootBase {
public:
    /// Starts the match from its first state, or from the resume set-up when an interrupted match is continued.
    void Run() override;

    REFLECT(NormalGameRoot, RootBase)
};

}  // namespace Korvex
