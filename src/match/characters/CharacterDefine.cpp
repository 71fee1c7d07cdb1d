#include "src/match/characters/CharacterDefine.h"

#include "src/Prelude.h"

namespace Korvex {

float CharacterDefine::BestCatchFlyHeight() {
    // Comes from the fielders' catchable height, which is not loaded yet.
    Engine::Unimplemented();
    return 0.0f;
}

}  // namespace Korvex
