/*
 * Serves the story scenes' characters through static-style lookups and requests that keep no state
 * between calls. A bundle request reports back through its callback, while the body's animator is
 * read straight from the avatar that the caller passes in.
 */
#include "src/outgame/title/ScenarioCharaManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "src/avatar/CharacterBuilder.h"
#include "src/outgame/title/AdventureCharaAvatar.h"

namespace Korvex {

REGISTER(ScenarioCharaManager)

ScenarioCharaManager::ScenarioCharaManager() = default;
ScenarioCharaManager::~ScenarioCharaManager() = default;

void ScenarioCharaManager::DownloadCharaMotionAssetBundle() {
    Engine::Unimplemented();  // the story characters' motion bundles
}

// The callback is optional: an empty one is skipped. A given one runs inside this call, before it
// returns, so whatever the callback touches must be ready before the request is made.
void ScenarioCharaManager::DownloadCharaAssetBundle(const std::vector<int>& /*modelNumList*/, Action onComplete) {
    Engine::Unimplemented();  // the story character models' bundles
    if (onComplete) onComplete();
}

Ref<AdventureCharaAvatar> ScenarioCharaManager::LoadCharaModel(Adventure::CHARA_MODEL_TYPE /*modelType*/,
                                                               Ref<SceneObject> /*charaRoot*/) {
    Engine::Unimplemented();
    return nullptr;
}

std::string ScenarioCharaManager::GetHeadPath(Adventure::CHARA_MODEL_TYPE /*type*/, int /*profileId*/, int /*bundle*/) {
    Engine::Unimplemented();
    return {};
}

Ref<Engine::Animator> ScenarioCharaManager::GetHeadAnim(Ref<SceneObject> /*avatar*/,
                                                        Adventure::CHARA_MODEL_TYPE /*type*/, int /*profileId*/,
                                                        int /*bundle*/) {
    Engine::Unimplemented();
    return nullptr;
}

// A null avatar gives a null animator instead of a call through an empty reference, so an avatar
// that failed to load can be passed straight in. The caller has to test the result before it plays
// a motion on it.
Ref<Engine::Animator> ScenarioCharaManager::GetBodyAnim(Ref<SceneObject> avatar) {
    return avatar ? avatar->GetComponent<Engine::Animator>() : nullptr;
}

void ScenarioCharaManager::SetupInstructionCamera() {
    Engine::Unimplemented();
}

void ScenarioCharaManager::SetCameraEnabled(bool /*enabled*/) {
    Engine::Unimplemented();
}

std::string ScenarioCharaManager::GetHierarchyPath(Ref<SceneObject> /*self*/) {
    Engine::Unimplemented();
    return {};
}

void ScenarioCharaManager::End() {
    Engine::Unimplemented();
}

}  // namespace Korvex
