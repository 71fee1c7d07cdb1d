#include "app/SceneDetour.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/tools/DebugTopMenuScene.h"

namespace Korvex::App {

namespace {

/// The interface root of the menu, with the solo-match set-up.
constexpr const char* kMenuTemplate = "Prefabs/UI/DebugTopMenu";

}  // namespace

/// The developers' menu, which stands in for the game's scenes that are not built yet.
class StandInTopScene final : public DebugTopMenuScene {
protected:
    void Initialize() override {
        if (const Ref<SceneObject> menu = Engine::Resources::Load<SceneObject>(kMenuTemplate)) {
            const Ref<SceneObject> copy = Engine::Instantiate(menu, Ref<SceneObject>(Object()));
            copy->SetName("DebugTopMenu");
            m_UI = copy->GetComponentInChildren<UISoloModeTop>(Inactive::Include);
        } else {
            Engine::Log::Error(std::string("the menu's template is missing: ") + kMenuTemplate);
        }
        DebugTopMenuScene::Initialize();
    }

    REFLECT(StandInTopScene, DebugTopMenuScene)
};

REGISTER(StandInTopScene)

std::string SceneDetour(const std::string& name) {
    // Only the game's own scenes are stood in for: any other unknown name stays an error.
    const std::optional<GameSceneType> type = Engine::ParseEnum<GameSceneType>(name);
    if (!type || *type == GameSceneType::Unknown || name == kStandInScene || Engine::Scenes::Exists(name)) {
        return name;
    }
    return kStandInScene;
}

void DefineStandInScene() {
    const Ref<Engine::SceneObject> roots = Engine::SceneObject::CreateInert(kStandInScene);
    const Ref<Engine::SceneObject> scene = Engine::SceneObject::CreateInert(std::string(kStandInScene) + "Scene");
    scene->AddComponent<StandInTopScene>();
    scene->SetParent(roots);
    Engine::Scenes::Define(kStandInScene, roots);
}

void InstallSceneDetour() {
    Engine::Scenes::SetRedirect([](const std::string& name) {
        std::string loaded = SceneDetour(name);
        if (loaded != name) {
            Engine::Log::Info("the scene '" + name + "' is not built yet; opening " + loaded + " instead");
        }
        return loaded;
    });
}

}  // namespace Korvex::App
