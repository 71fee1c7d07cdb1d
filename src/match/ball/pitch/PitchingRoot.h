#pragma once

#include "src/game/director/RootBase.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

NAMED_ENUM(PitchingDirectorState, int, Num)

/// The director of a pitching mode scene. It has no states of its own.
class PitchingDirector final : public TypedDirector<PitchingDirectorState> {
public:
    using PitchingState = PitchingDirectorState;

    REFLECT(PitchingDirector, DirectorBase)
};

/// The root of a pitching mode scene: puts the match in its pitching phase and starts the director.
class PitchingRoot final : public RootBase {
public:
    void Initialize() override;
    void Run() override;

    REFLECT(PitchingRoot, RootBase)
};

}  // namespace Korvex
