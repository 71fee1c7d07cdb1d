#include "app/SceneDetour.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/tools/menu/DebugTopMenuScene.h"

namespace Korvex::App {

namespace {

/// The interface root of the menu, with the solo-match set-up.
constexpr const char* kMenuTemplate = "Prefabs/UI/DebugTopMenu";

/// A game scene that the code still jumps to, and the scene that serves in its place.
struct Detour {
    GameSceneType asked;
    const char* loaded;
};

constexpr Detour kDetours[] = {
    // The drop-down menu's town button: the game has no town, so it opens the developers' menu.
    {GameSceneType::Town, kStandInScene},
    // The matching of an opponent is the real-time lobby's.
    {GameSceneType::Matching, "Pvp"},
    // The server setting stands at the foot of the developers' launcher.
    {GameSceneType::ServerConnectSetting, "DeveloperLauncher"},
};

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
    if (Engine::Scenes::Exists(name)) {
        return name;
    }
    const std::optional<GameSceneType> type = Engine::ParseEnum<GameSceneType>(name);
    if (!type) {
        return name;
    }
    for (const Detour& detour : kDetours) {
        if (detour.asked == *type) {
            return detour.loaded;
        }
    }
    // Any other name, of a game scene or not, stays an error.
    return name;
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
            Engine::Log::Info("the scene '" + name + "' is served by " + loaded);
        }
        return loaded;
    });
}

}  // namespace Korvex::App
