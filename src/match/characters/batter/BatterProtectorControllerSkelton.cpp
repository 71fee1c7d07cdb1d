/*
 * Switches the four guard pieces by batting hand, and on lock-in runs the base class's step before
 * the locker takes this controller back.
 */
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"

#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/match/teams/characters/ShareLocker.h"

namespace Korvex {

REGISTER(BatterProtectorControllerSkelton)

void BatterProtectorControllerSkelton::Setup(bool isRightHand, bool, bool) {
    const std::vector<Ref<Engine::SkinnedMeshRenderer>>& pieces = ProtectorRenderers();
    const auto show = [&](ProtectorIndex index, bool active) {
        const auto i = static_cast<size_t>(index);
        // A slot beyond the list or holding null is skipped, so a partly loaded set still shows
        // the pieces it has.
        if (i < pieces.size() && pieces[i]) pieces[i]->Object().SetActive(active);
    };
    show(ProtectorIndex::ElbowGuardL, isRightHand);
    show(ProtectorIndex::FootGuardL, isRightHand);
    show(ProtectorIndex::ElbowGuardR, !isRightHand);
    show(ProtectorIndex::FootGuardR, !isRightHand);
}

void BatterProtectorControllerSkelton::Lockin() {
    ProtectorControllerSkelton::Lockin();
    if (MyLocker()) MyLocker()->ReturnBatterProtector(this);
}

}  // namespace Korvex
