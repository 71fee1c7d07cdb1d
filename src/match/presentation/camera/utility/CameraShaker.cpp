/*
 * Runs one position shake in x and y per call, ignoring the z of the configured amount.
 */
#include "src/match/presentation/camera/utility/CameraShaker.h"

#include "engine/tween/ObjectTweens.h"

namespace Korvex {

REGISTER(CameraShaker)
REGISTER(CameraEffectComponent)

void CameraShaker::PlayShake() {
    Engine::Tweens::ShakePosition(Ref<SceneObject>(Object()), {vShaleAmount.x, vShaleAmount.y, 0}, fTime).SetUnscaled();
}

}  // namespace Korvex
