#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"

#include "engine/scene/SceneObject.h"
#include "src/match/teams/ShareLocker.h"

namespace Korvex {

REGISTER(BatterProtectorControllerSkelton)

void BatterProtectorControllerSkelton::Setup(bool isRightHand, bool, bool) {
    const auto show = [&](ProtectorIndex index, bool active) {
        if (const Ref<SceneObject>& piece = m_Pieces[static_cast<size_t>(index)]) piece->SetActive(active);
    };
    show(ProtectorIndex::ElbowGuardL, isRightHand);
    show(ProtectorIndex::FootGuardL, isRightHand);
    show(ProtectorIndex::ElbowGuardR, !isRightHand);
    show(ProtectorIndex::FootGuardR, !isRightHand);
}

void BatterProtectorControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnBatterProtector(this);
}

}  // namespace Korvex
