/*
 * Adds the career menu's reporter to the scene: one call loads the bundles she needs, the other
 * builds her figure and hangs it under her place.
 */
#include "src/outgame/career/stage/CareerMenuCharaManager.h"

#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"

namespace Korvex {

REGISTER(CareerMenuCharaManager)
REGISTER(CareerMenuCameraManager)

void CareerMenuCharaManager::Setup() {
    CharacterBuilder builder{Ref<SceneObject>(Object())};
    const Ref<SceneObject> reporter = builder.CreateCareerReporterAvatar();
    if (reporter && m_reporterRoot) reporter->SetParent(m_reporterRoot, Keep::LocalValues);
}

void CareerMenuCharaManager::LoadNpcAssetBundle(Action onComplete) {
    // The loader is a component of this object; both bundles are requested before the one load
    // that takes over the callback.
    const Ref<AvatarNpcLoader> loader = Object().AddComponent<AvatarNpcLoader>();
    loader->RequestReporterBundle(kReporterId);
    loader->RequestAnimatorBundle(std::string(kReporterAnimator));
    loader->LoadAssetBundle(std::move(onComplete), false);
}

}  // namespace Korvex
