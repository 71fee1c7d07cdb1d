#include "app/SceneDetour.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "src/core/scene/GameSceneType.h"

namespace Korvex::App {

std::string SceneDetour(const std::string& name) {
    // Only the game's own scenes are stood in for: any other unknown name stays an error.
    const std::optional<GameSceneType> type = Engine::ParseEnum<GameSceneType>(name);
    if (!type || *type == GameSceneType::Unknown || name == kStandInScene || Engine::Scenes::Exists(name)) {
        return name;
    }
    return kStandInScene;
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
