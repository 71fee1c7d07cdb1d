/*
 * Sets up a stage from the game's content for a test: one function makes the managers, the other
 * loads the scene, builds the stage on its root and hands it to the scene manager before the stage
 * manager loads it.
 */
#include "tests/support/ContentStage.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Testing {

using Engine::Ref;
using Engine::SceneObject;
using namespace Korvex;

Ref<InGameStageManager> AddStageManagers() {
    const Ref<SceneObject> managers = SceneObject::Create("Managers");
    managers->AddComponent<ResourceManager>();
    managers->AddComponent<AppSceneManager>();
    return managers->AddComponent<InGameStageManager>();
}

Ref<SceneObject> BuildContentStage(const Ref<InGameStageManager>& stage, const std::string& name, FieldType type) {
    const Ref<SceneObject> scene = Engine::Instantiate(Engine::Resources::Load<SceneObject>("Scenes/" + name));
    if (!scene) return nullptr;
    // The root has the scene's own name, so the scene "Scenes/X" must contain an object X.
    const Ref<SceneObject> root = scene->Find(name);
    if (!root) return nullptr;
    stage->Builder().LoadController();
    stage->Builder().SetupStage(root, type, SkyType::Day_Sunny);
    // A stage that the scene manager already holds is taken over as it stands.
    AppSceneManager::I()->SetActiveStage(root, stage->Builder().CommonFieldController());
    stage->Load(type, SkyType::Day_Sunny);
    return scene;
}

}  // namespace Testing
